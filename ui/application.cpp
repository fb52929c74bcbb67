#include "ui/application.h"

#include <QApplication>

#include "ui/pictures.h"

namespace lumero {

void initApplication(QApplication& app) {
    app.setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(applicationIcon());
}

}  // namespace lumero
