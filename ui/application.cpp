#include "ui/application.h"

#include <QApplication>

#include "ui/error_picture.h"
#include "ui/meter_dialog.h"
#include "ui/pictures.h"
#include "ui/report_window.h"
#include "ui/system_look.h"

namespace lumero {

void initApplication(QApplication& app) {
    app.setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
    app.setWindowIcon(applicationIcon());
    useSystemLookForPopups(app, {MeterDialog::staticMetaObject.className(), ErrorPicture::staticMetaObject.className(),
                                 ReportWindow::staticMetaObject.className()});
}

}  // namespace lumero
