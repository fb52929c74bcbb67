// A Qt generic plugin that the installed program loads at start when the test names it
// in QT_QPA_GENERIC_PLUGINS. The program itself has no test hook and no command line:
// the probe waits for the program's window to be shown, writes what the window shows
// to standard output, then presses the exit button as a user would, so the program
// must end by its own exit path. Before that it says whether Qt's print support is
// loaded, opens the report ("Protokoll", Ctrl+Shift+R) and presses its "Prindi…": the
// print module must load from the installed tree and show the print dialog, which the
// probe cancels; then it says again whether print support is loaded. deb_smoke.sh
// reads the report.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

void report(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Whether the process has Qt's print support mapped.
bool printSupportLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

// The print dialog, while it is open, is cancelled; an error box in its place is
// reported and closed.
void cancelPrintDialog() {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    if (qstrcmp(modal->metaObject()->className(), "QPrintDialog") == 0)
        report(QStringLiteral("print dialog shown"));
    else
        report(QStringLiteral("instead of the print dialog: %1").arg(modal->property("text").toString()));
    modal->reject();
}

// "Protokoll" from the window's shortcut, and its "Prindi…".
void printReport(QWidget* window) {
    for (QAction* action : window->actions()) {
        if (action->shortcut() != QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)) continue;
        action->trigger();
        auto* report = window->findChild<QWidget*>(QStringLiteral("Protokoll"));
        auto* print = report != nullptr ? report->findChild<QAbstractButton*>(QStringLiteral("Prindi")) : nullptr;
        if (print == nullptr) return;
        QTimer dialogWatch;
        dialogWatch.setInterval(50);
        QObject::connect(&dialogWatch, &QTimer::timeout, &cancelPrintDialog);
        dialogWatch.start();
        print->click();  // returns once the dialog is cancelled
        report->close();
        return;
    }
}

class SmokeProbe : public QObject {
public:
    SmokeProbe() {
        poll_.setInterval(50);
        connect(&poll_, &QTimer::timeout, this, &SmokeProbe::look);
        poll_.start();  // first fires once the program's event loop runs
    }

private:
    void look() {
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) {
                shown = w;
                break;
            }
        }
        if (!shown) return;  // not up yet: look again on the next tick
        poll_.stop();

        report(QStringLiteral("print support at start: %1").arg(printSupportLoaded() ? "loaded" : "not loaded"));
        report(QStringLiteral("title %1").arg(QGuiApplication::applicationDisplayName()));
        report(QStringLiteral("window %1x%2").arg(shown->width()).arg(shown->height()));
        QAbstractButton* exitButton = nullptr;
        for (QWidget* child : shown->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(shown)) continue;
            const QString text = child->property("text").toString();
            if (text.isEmpty()) continue;
            report(QStringLiteral("text %1").arg(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
            auto* button = qobject_cast<QAbstractButton*>(child);
            if (button && QString(text).remove(QLatin1Char('&')) == QStringLiteral("VÄLJU")) exitButton = button;
        }

        printReport(shown);
        report(QStringLiteral("print support after printing: %1").arg(printSupportLoaded() ? "loaded" : "not loaded"));

        if (exitButton) {
            report(QStringLiteral("exit clicked"));
            exitButton->click();
        } else {
            report(QStringLiteral("exit button not found; closing the window"));
            shown->close();
        }
    }

    QTimer poll_;
};

}  // namespace

class SmokeProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "smoke_probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new SmokeProbe; }
};

#include "smoke_probe.moc"
