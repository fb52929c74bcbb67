#include "ui/controls/palette.h"

#if defined(Q_OS_WIN)
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#endif

namespace lumero::controls {

void drawFromPalette([[maybe_unused]] QWidget& widget) {
#if defined(Q_OS_WIN)
    // One style object for every such control, living as long as the application.
    static QStyle* const fusion = [] {
        QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style) style->setParent(qApp);
        return style;
    }();
    if (fusion) widget.setStyle(fusion);
#endif
}

}  // namespace lumero::controls
