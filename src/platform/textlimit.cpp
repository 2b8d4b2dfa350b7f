/*
 * Limits the length of a QPlainTextEdit's text. The limit is stored as a dynamic property on the
 * edit, and one handler on its document, connected by the first set(), trims every insertion that
 * takes the text past the limit.
 */
#include "textlimit.h"
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {
const char *const LimitProperty = "vendralMaxLength";
}

void TextLimit::set(QPlainTextEdit *edit, int maxLength)
{
    // A valid property means the handler is already connected, so later calls only change the
    // limit. A limit of 0 or less is stored as 0 and turns the check off.
    const bool connected = edit->property(LimitProperty).isValid();
    edit->setProperty(LimitProperty, maxLength > 0 ? maxLength : 0);
    if (connected)
        return;
    QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [edit](int position, int, int added) {
        const int max = get(edit);
        QTextDocument *doc = edit->document();
        const int length = doc->characterCount() - 1; // without the closing paragraph separator
        if (max <= 0 || added <= 0 || length <= max)
            return;
        // Drop the excess from the end of what was just inserted.
        const int end = qMin(position + added, length);
        // Worked example with a limit of 10: inserting 5 characters at position 4 gives a length
        // of 12. end = min(9, 12) = 9 and start = max(4, 9 - 2) = 7, so the last 2 inserted
        // characters are removed and the length is 10 again.
        const int start = qMax(position, end - (length - max));
        QTextCursor cut(doc);
        cut.setPosition(start);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    });
}

int TextLimit::get(const QPlainTextEdit *edit)
{
    return edit->property(LimitProperty).toInt();
}
