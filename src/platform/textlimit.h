#pragma once

class QPlainTextEdit;

// A multi-line text that stops at a number of characters, as QLineEdit::setMaxLength does for one line:
// typing or pasting past it keeps only what fits (the end of what was inserted is dropped), so a text
// never holds more than its column can store.
namespace TextLimit {

// 0 or less: no limit. Setting it again replaces the limit; the text already there is not cut.
void set(QPlainTextEdit *edit, int maxLength);
// The limit set (0: none).
int get(const QPlainTextEdit *edit);

}
