#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QPainter;
class QPointF;

// Pages for a dot-matrix printer: a grid of N lines by M columns, with texts placed at a line and a
// column in one of four styles, and double-line frames. Pages are encoded as ESC/P bytes for a raw
// printer queue or a file, and painted for the preview exactly as they print.
//
// Geometry. Lines are 1/6 inch apart. Columns are those of the default pitch, 12 characters per
// inch (elite): column c starts (c - 1)/12 inch from the left margin. A text starts at its column
// and its letters take the width of its style, so a 10 cpi text is wider than the columns it
// starts on and an expanded one takes two columns per letter. Positions are kept in 1/60 inch (the
// ESC/P unit): one column is 5 units, one line 10.
//
// Styles:
//   Default  12 cpi, no emphasis (elite)
//   Normal   10 cpi (pica)
//   Bold     12 cpi, emphasized
//   Title    12 cpi, emphasized and expanded (double width: 6 letters per inch)
//
// Text is transliterated to plain ASCII when placed (ã -> a, ç -> c, É -> E, º -> o, “ -> ",
// control characters -> blank, anything else unknown -> ?), so a page holds what the printer will
// print. What runs past the last column is cut there; lines outside the page are ignored.
//
// Frames are drawn with the printer's double-line box characters of code page 437 (also those of
// code page 850): ╔ ═ ╗ ║ ╚ ╝ = C9 CD BB BA C8 BC. The job selects that table with ESC t 1; the
// preview draws them as continuous double lines. They are kept in the page as those Unicode
// characters (U+2554 ...), which text() also lets through.
//
// ESC/P job (escp()):
//   ESC @                reset
//   ESC t 1              character table: code page 437 graphics (box characters)
//   ESC 2                line spacing 1/6 inch
//   ESC C n              page length: n lines (only up to 127 lines)
//   ESC M                12 cpi
// then, per page, every line up to the last one that holds something: for each text in order of
// position, the style changes it needs against the current state (ESC M / ESC P pitch 12/10 cpi,
// ESC E / ESC F bold on/off, ESC W 1 / ESC W 0 expanded on/off, in that order), ESC $ nL nH (absolute
// position in 1/60 inch from the left margin) unless the print head already stands there, and the
// letters. Lines end with CR LF; the last one of the page ends with CR FF instead (an empty page is
// FF alone), so the next page starts at the top of the next form.
class MatrixPage
{
public:
    enum Style { Default, Normal, Bold, Title };

    // Units per inch of positions and widths.
    static constexpr int UnitsPerInch = 60;
    static constexpr int ColumnUnits = 5; // 12 cpi
    static constexpr int LineUnits = 10;  // 6 lines per inch

    struct Item
    {
        int line = 0;   // 1-based
        int x = 0;      // from the left margin, 1/60 inch
        QString text;   // as printed (transliterated, cut at the last column)
        Style style = Default;
        QColor colour;  // preview only; the printer prints in black

        int column() const { return x / ColumnUnits + 1; } // the column it starts in
        int width() const;                                   // 1/60 inch
    };

    explicit MatrixPage(int lines = 33, int columns = 96);

    int lines() const { return m_lines; }
    int columns() const { return m_columns; }

    // Pages: there is always at least one; texts go to the current (last) page.
    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return pageCount() - 1; }
    void newPage();

    // `text` at `line` (1..lines()) starting at `column` (1..columns()).
    void text(int line, int column, const QString &text, Style style = Default,
              const QColor &colour = Qt::black);
    // `text` centred between the left edge of `firstColumn` and the right edge of `lastColumn`
    // (rounded to 1/60 inch, never starting left of column 1).
    void centered(int line, int firstColumn, int lastColumn, const QString &text,
                  Style style = Default, const QColor &colour = Qt::black);
    // `text` centred on the middle of `column`.
    void centeredOn(int line, int column, const QString &text, Style style = Default,
                    const QColor &colour = Qt::black)
    {
        centered(line, column, column, text, style, colour);
    }
    // `text` wrapped at blanks within the columns firstColumn..lastColumn, from `line` downwards:
    // each line takes as many whole words as fit in the range at the style's letter width (a word
    // longer than the range is broken at its end). Writes at most `maxLines` lines (0: as many as
    // the text needs) and returns the number written.
    int wrapped(int line, int firstColumn, int lastColumn, const QString &text, Style style = Default,
                const QColor &colour = Qt::black, int maxLines = 0);
    // The lines wrapped() writes for `text` (transliterated), so that a caller can size a frame first.
    static QStringList wrap(const QString &text, int firstColumn, int lastColumn, Style style = Default);
    // A double-line box with its corners at (firstLine, firstColumn) and (lastLine, lastColumn).
    void frame(int firstLine, int firstColumn, int lastLine, int lastColumn,
               const QColor &colour = Qt::black);

    // The texts of a page (0-based index) in the order they were placed.
    const QList<Item> &items(int page) const { return m_pages.at(page); }
    // A line as plain text: each text's letters from its start column on, one per column (pitch and
    // width ignored), later texts over earlier ones; trailing blanks removed.
    QString lineText(int page, int line) const;

    // The whole job as ESC/P bytes (see above).
    QByteArray escp() const;

    // Size of a page's printable area (lines x columns) at `dpi` pixels per inch.
    QSizeF pageSize(qreal dpi) const;
    // Paints page `page` with its top-left corner at `origin`, at `dpi` pixels per inch: monospaced
    // letters at their exact positions and widths, bold and expanded as printed, each text in its
    // preview colour, frames as double lines. Paints no background.
    void paint(QPainter *painter, int page, qreal dpi, const QPointF &origin) const;

    // Width of one letter of `style`, in 1/60 inch.
    static int charWidth(Style style);
    static QString transliterate(const QString &text);

private:
    void place(int line, int x, const QString &text, Style style, const QColor &colour);

    int m_lines;
    int m_columns;
    QList<QList<Item>> m_pages;
};

// Sending bytes to a raw printer queue, without holding up the window: the default sender starts
// `lp -o raw` (with `-d QUEUE` when a queue is named; the system's default destination otherwise),
// feeds it the bytes in the background and reports the outcome from the event loop once lp has
// spooled the job or failed (lp not found, a refused queue, no answer within a minute). Tests and
// other platforms replace the sender.
namespace RawPrinter {

// A replacement sender: returns whether the job went through; on failure *error holds the reason.
using Sender = std::function<bool(const QString &queue, const QByteArray &data, QString *error)>;
// The outcome: whether the job went through and, when not, the reason.
using Done = std::function<void(bool ok, const QString &error)>;

// Sends through the current sender and returns at once; `done` is called later from the event loop
// (also for a replaced sender, which itself runs at once), unless `context` is destroyed first.
void send(const QString &queue, const QByteArray &data, QObject *context, Done done);
// Replaces the sender and returns the previous one; an empty function restores the default.
Sender setSender(Sender sender);
// The program the default sender runs: lp from the system's folders unless set; empty restores it.
void setProgram(const QString &program);
QString program();
// The printer queues known to the system, and the default one (empty when none).
QStringList queues();
QString defaultQueue();

}
