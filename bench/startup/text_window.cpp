// The second yardstick for start-up: the bare window with one line of text, so
// that the font system's first use (reading the font configuration, listing the
// installed fonts, loading a face) is paid as in any window that shows text.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(550, 210);
    QLabel text(QStringLiteral("Hs = 81,4649 kWh/t"), &window);
    text.move(272, 24);
    window.show();
    return app.exec();
}
