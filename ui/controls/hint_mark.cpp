#include "ui/controls/hint_mark.h"

#include <QEvent>

#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace lumero::controls {

namespace {

// A word without the punctuation that closes a phrase: "K):" is "K".
QStringView bare(QStringView word) {
    while (!word.isEmpty() && QStringView(u",;:.)").contains(word.back())) word.chop(1);
    return word;
}

bool isUnit(QStringView word) {
    static constexpr std::array<QStringView, 13> kUnits{u"%",  u"K",  u"°C", u"m³/h", u"m³",  u"h",         u"kWh",
                                                        u"kW", u"MWh", u"GJ", u"Gcal", u"bar", u"kWh/(m³·K)"};
    const QStringView w = bare(word);
    return std::find(kUnits.begin(), kUnits.end(), w) != kUnits.end();
}

bool isOperator(QStringView word) {
    static constexpr std::array<QStringView, 10> kOperators{u"≤", u"≥", u"<", u">", u"=",
                                                            u"−", u"+", u"×", u"-", u"≈"};
    return std::find(kOperators.begin(), kOperators.end(), word) != kOperators.end();
}

bool isFigure(QStringView word) {
    if (word.startsWith(u'±') || word.startsWith(u'-') || word.startsWith(u'−')) word = word.mid(1);
    return !word.isEmpty() && word.front().isDigit();
}

// A name a figure follows: a short word such as "qp", "Δθmin", "L/U", "klass".
constexpr qsizetype kLongestName = 6;

// Whether a line may break at the space between `before` and `after`.
bool mayBreak(QStringView before, QStringView after) {
    if (isUnit(after) || isOperator(after) || isOperator(before)) return false;
    // A factor and its bracket: "2 (Ef + Ec)".
    if (after.startsWith(u'(') && isFigure(before) && bare(before) == before) return false;
    if (isFigure(after) && before.size() <= kLongestName && !before.endsWith(u',') && !before.endsWith(u';') &&
        !before.endsWith(u':'))
        return false;
    return true;
}

// One line of the hint, wrapped.
void wrapLine(const QString& line, const QFontMetrics& metrics, int width, QStringList& out) {
    if (metrics.horizontalAdvance(line) <= width) {
        out << line;
        return;
    }
    // The groups that stay whole, in order.
    QStringList groups;
    const QStringList words = line.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0 && !mayBreak(words[i - 1], words[i]))
            groups.back() += u' ' + words[i];
        else
            groups << words[i];
    }
    QString current;
    for (const QString& group : groups) {
        const QString longer = current.isEmpty() ? group : current + u' ' + group;
        if (!current.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            out << current;
            current = group;
        } else {
            current = longer;
        }
    }
    out << current;
}

}  // namespace

QString wrappedHint(const QString& hint, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& line : hint.split(u'\n')) wrapLine(line, metrics, width, lines);
    return lines.join(u'\n');
}

QString tipText(const QString& wrapped) {
    static const QString meanFlow = QStringLiteral("q\u0304");
    if (!wrapped.contains(meanFlow)) return wrapped;
    QString html = wrapped.toHtmlEscaped();
    html.replace(meanFlow, QStringLiteral("<span style=\"text-decoration: overline\">q</span>"));
    return QStringLiteral("<p style=\"white-space: pre\">") + html + QStringLiteral("</p>");
}

HintMark::HintMark(int size, QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(size, size);
    hide();
}

void HintMark::SetHint(const QString& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    // The tip is wrapped when it is first shown: measuring it in the tip's face
    // here would load that face at start-up, where the window shows no tip.
    setToolTip(hint);
    tipWrapped_ = false;
    setAccessibleName(hint);  // also tells assistive technology that the name changed
    setVisible(!hint.isEmpty());
}

bool HintMark::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !tipWrapped_) {
        setToolTip(tipText(wrappedHint(hint_, QFontMetrics(QToolTip::font()), kTipWidth)));
        tipWrapped_ = true;
    }
    return QWidget::event(event);
}

}  // namespace lumero::controls
