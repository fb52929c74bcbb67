// The program block: the application object with its title, the main form and
// the event loop, which ends when the main form closes.

#include <QApplication>

#include "ui/application.h"
#include "ui/font_configuration.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    lumero::FontConfigurationReading fonts;
    QApplication app(argc, argv);
    lumero::initApplication(app);
    fonts.wait();
    lumero::TForm1 form1;
    form1.show();
    return app.exec();
}
