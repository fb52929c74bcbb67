// Qt's own texts in the desktop's language: the input boxes' menu and the error
// box's button follow the user's locale where a translation exists (Qt's
// installed one, or for Estonian the program's own); the window's own entries
// ("Kopeeri tulemused", "Arvesti andmed…" ... "IAPWS-IF97") stay.

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

#include "tests/common/form_rows.h"
#include "ui/controls/edit_box.h"
#include "ui/form1.h"
#include "ui/meter_dialog.h"
#include "ui/translations.h"

namespace {

// The entries of Qsis's menu, without their shortcuts.
QStringList boxMenu() {
    lumero::TForm1 form;
    std::unique_ptr<QMenu> menu(boxNamed(form, "Qsis")->contextMenu());
    QStringList entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) entries << a->text().section(QLatin1Char('\t'), 0, 0);
    return entries;
}

// The meter data dialog's OK and Cancel, without their mnemonics: in the
// window's language whatever the locale.
QStringList dialogButtons() {
    lumero::MeterDialog dialog(std::nullopt);
    QStringList texts;
    for (const auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
        texts << dialog.Buttons->button(which)->text().remove(QLatin1Char('&'));
    return texts;
}

// The access letter of a menu entry: the character after its "&", in lower
// case; none without one.
QChar accessLetter(const QString& text) {
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

}  // namespace

// In each language of Qt's texts, every entry of the window's surface menu and
// of a box's menu has an access letter that no other entry of that menu has;
// only Qt's own "Delete" and "Select All" come without one, in every language.
TEST(QtTranslation, EveryMenuEntryHasAnAccessLetterOfItsOwn) {
    for (const char* locale : {"et_EE", "de_DE", "en_US"}) {
        SCOPED_TRACE(locale);
        QObject owner;
        lumero::installQtTranslation(QLocale(QString::fromLatin1(locale)), &owner);
        lumero::TForm1 form;
        const std::unique_ptr<QMenu> surface(form.checkMenu());
        const std::unique_ptr<QMenu> box(boxNamed(form, "Qsis")->contextMenu());
        for (const QMenu* menu : {surface.get(), box.get()}) {
            QString letters;
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                const QChar letter = accessLetter(action->text());
                const bool qtsWithout = action->text() == QCoreApplication::translate("QLineEdit", "Delete") ||
                                        action->text() == QCoreApplication::translate("QLineEdit", "Select All");
                EXPECT_EQ(letter.isNull(), qtsWithout) << action->text().toStdString();
                if (letter.isNull()) continue;
                EXPECT_FALSE(letters.contains(letter))
                    << action->text().toStdString() << ": its letter is taken (" << letters.toStdString() << ")";
                letters += letter;
            }
        }
    }
}

TEST(QtTranslation, BoxMenuFollowsTheLocaleWhereATranslationExistsAndTheDialogStaysEstonian) {
    const QStringList english{"&Undo",
                              "&Redo",
                              "Cu&t",
                              "&Copy",
                              "&Paste",
                              "Delete",
                              "Select All",
                              "K&opeeri tulemused",
                              "Arv&esti andmed…",
                              "Vea p&ilt",
                              "Perioo&di kontroll",
                              "IAPWS-I&F97"};
    struct Case {
        const char* locale;
        bool translated;
        QStringList menu;
        QStringList buttons;
    };
    const Case cases[] = {
        {"et_EE",
         true,
         {"&Võta tagasi", "&Tee uuesti", "&Lõika", "&Kopeeri", "&Aseta", "Kustuta", "Vali kõik", "K&opeeri tulemused",
          "Arv&esti andmed…", "Vea p&ilt", "Perioo&di kontroll", "IAPWS-I&F97"},
         {"OK", "Loobu"}},
        {"de_DE",  // Qt's own, installed by qt6-translations-l10n
         true,
         {"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen",
          "K&opeeri tulemused", "Arv&esti andmed…", "Vea p&ilt", "Perioo&di kontroll", "IAPWS-I&F97"},
         {"OK", "Loobu"}},
        {"en_US", false, english, {"OK", "Loobu"}},
        {"C", false, english, {"OK", "Loobu"}},
        {"sw_KE", false, english, {"OK", "Loobu"}},  // neither Qt nor the program has Swahili
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QObject owner;
        QTranslator* translator = lumero::installQtTranslation(QLocale(QString::fromLatin1(c.locale)), &owner);
        EXPECT_EQ(translator != nullptr, c.translated);
        EXPECT_EQ(boxMenu(), c.menu);
        EXPECT_EQ(dialogButtons(), c.buttons);
        if (translator != nullptr) {
            // The error box's OK and the dialog's OK and Cancel, in the
            // contexts Qt 6.4's themes ask them in.
            EXPECT_FALSE(translator->translate("QPlatformTheme", "OK").isEmpty());
            EXPECT_FALSE(translator->translate("QGnomeTheme", "&OK").isEmpty());
            EXPECT_FALSE(translator->translate("QPlatformTheme", "Cancel").isEmpty());
            EXPECT_FALSE(translator->translate("QGnomeTheme", "&Cancel").isEmpty());
        }
    }
    EXPECT_EQ(boxMenu(), english) << "a translation outlived its owner";
}
