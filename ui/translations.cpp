#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumero {

QTranslator* installQtTranslation(const QLocale& locale, QObject* owner) {
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first() == QLatin1String("C") ||
        languages.first().startsWith(QLatin1String("en")))
        return nullptr;
    auto* translator = new QTranslator(owner);
    const QString installed = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), installed) ||
        translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/translations"))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

}  // namespace lumero
