#pragma once
// What a screen reader asks of a text that can only be read, as Qt's
// accessible text interface has it: the text itself, no caret and no
// selection. Where each character stands is the control's own to say.

#include <QAccessibleTextInterface>
#include <QString>

namespace lumero {

class ReadOnlyText : public QAccessibleTextInterface {
public:
    QString text(int startOffset, int endOffset) const override {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    // The text as the control shows it.
    virtual QString shownText() const = 0;
};

}  // namespace lumero
