#include "ui/layout.h"

namespace lumero::layout {

QFont font(Face face, int pixels, bool bold) {
    QFont f;
    switch (face) {
    case Face::SansSerif: f.setFamily("Liberation Sans"); break;
    case Face::Gothic: f.setFamily("URW Gothic"); break;
    case Face::Courier: f.setFamily("Liberation Mono"); break;
    }
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

}  // namespace lumero::layout
