#pragma once
// Qt's own texts (the input boxes' menu, the error box's button) in the
// desktop's language, as other Qt programs show them: Qt's translation for the
// user's languages where it is installed (Debian's qt6-translations-l10n), for
// Estonian the program's own. The window's own texts are Estonian whatever the
// language; where neither translation exists, Qt's English stays.

class QLocale;
class QObject;
class QTranslator;

namespace lumero {

// Installs the translation for `locale`'s languages, owned by `owner`, and
// returns it; none for English or C, or where there is none (nothing is even
// looked for in English, the start's usual case).
QTranslator* installQtTranslation(const QLocale& locale, QObject* owner);

}  // namespace lumero
