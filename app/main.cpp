// The program block: the application object with its title, the main form and
// the event loop, which ends when the main form closes. Without a display the
// program says so in one line and ends with status 1.

#include <QApplication>
#include <QLocale>

#include "app/display_connection.h"
#include "app/font_configuration.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/translations.h"

int main(int argc, char* argv[]) {
    lumero::FontConfigurationReading fonts;
    lumero::DisplayConnectionWatch display(argv[0]);
    QApplication app(argc, argv);
    display.connected();
    lumero::initApplication(app);
    lumero::installQtTranslation(QLocale::system(), &app);
    fonts.wait();
    lumero::TForm1 form1;
    form1.show();
    return app.exec();
}
