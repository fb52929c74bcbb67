#include "ui/layout.h"

#include <QStringList>

#include "ui/controls/static_text.h"

namespace lumero::layout {

namespace {

// The families of a face, the first that is installed taking the text.
QStringList families(Face face) {
#if defined(Q_OS_WIN)
    // Windows has the layout's own faces ("Century Gothic" comes with many
    // programs, not with the system); the close faces of the Linux build stand
    // in where one is missing.
    switch (face) {
        case Face::SansSerif:
            return {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")};
        case Face::Gothic:
            return {QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic")};
        case Face::Courier:
            return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    }
#else
    switch (face) {
        case Face::SansSerif:
            return {QStringLiteral("Liberation Sans")};
        case Face::Gothic:
            return {QStringLiteral("URW Gothic")};
        case Face::Courier:
            return {QStringLiteral("Liberation Mono")};
    }
#endif
    return {};
}

}  // namespace

QFont font(Face face, int pixels, bool bold) {
    QFont f;
    const QStringList names = families(face);
    if (names.size() == 1)
        f.setFamily(names.front());
    else
        f.setFamilies(names);
    f.setPixelSize(pixels);
    f.setBold(bold);
#if defined(Q_OS_WIN)
    // Full hinting keeps Qt on GDI's font engine at every scaling. At a scaling
    // other than 100 % it would otherwise draw with DirectWrite, which finds a
    // face by other rules: under wine the Gothic "e" became a plain sans at 150 %.
    f.setHintingPreference(QFont::PreferFullHinting);
#endif
    return f;
}

controls::StaticText* makeText(QWidget* form, const char* name, QRect place, const QString& caption, int colour,
                               int fontColour, int pixels, Face face) {
    auto* text = make<controls::StaticText>(form, name);
    text->setGeometry(place);
    text->SetColor(layoutColour(colour));
    text->SetFontColor(layoutColour(fontColour));
    text->setFont(font(face, pixels, true));
    text->SetCaption(caption);
    return text;
}

}  // namespace lumero::layout
