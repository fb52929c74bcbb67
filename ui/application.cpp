#include "ui/application.h"

#include <QApplication>

#include "ui/pictures.h"
#include "ui/system_look.h"

namespace lumero {

void initApplication(QApplication& app) {
    app.setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(applicationIcon());
    useSystemLookForPopups(app);
}

}  // namespace lumero
