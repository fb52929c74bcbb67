// The yardstick for start-up: a bare frameless Qt window of the program's size,
// built and started the same way as the program.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(550, 210);
    window.show();
    return app.exec();
}
