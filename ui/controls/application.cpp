#include "ui/controls/application.h"

#include <QApplication>

#include "ui/controls/pictures.h"

namespace lumero::controls {

void initApplication(QApplication& app) {
    app.setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(applicationIcon());
}

}  // namespace lumero::controls
