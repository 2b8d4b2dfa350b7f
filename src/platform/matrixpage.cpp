/*
 * Lays out texts on dot-matrix pages, turns them into ESC/P bytes or a painted preview, and sends
 * bytes to a raw printer queue. Texts pass through transliterate() to ASCII plus the kept box
 * characters; place() then clips them to the grid and appends an Item to the last page. escp() and
 * paint() read those items back: the first sorts each line by position and tracks the printer's
 * state, the second draws each letter in its cell. RawPrinter keeps a replaceable sender and
 * program path in function-local statics; with no sender it runs lp in the background and reports
 * through a callback.
 */
#include "matrixpage.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPrinterInfo>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

constexpr char ESC = '\x1b';

// Box-drawing characters the page keeps, with their code page 437 bytes.
const QHash<char32_t, char> &boxBytes()
{
    // Besides ASCII, transliteration lets through only these characters; printerBytes() takes
    // their byte from here and writes ? for any other code above 0x7F.
    static const QHash<char32_t, char> map = {
        {U'═', char(0xCD)}, {U'║', char(0xBA)}, {U'╔', char(0xC9)}, {U'╗', char(0xBB)},
        {U'╚', char(0xC8)}, {U'╝', char(0xBC)}, {U'─', char(0xC4)}, {U'│', char(0xB3)},
        {U'┌', char(0xDA)}, {U'┐', char(0xBF)}, {U'└', char(0xC0)}, {U'┘', char(0xD9)},
    };
    return map;
}

bool isBox(QChar c)
{
    return boxBytes().contains(c.unicode());
}

// Letters that do not decompose into an ASCII letter plus accents.
const QHash<char32_t, const char *> &specialLetters()
{
    static const QHash<char32_t, const char *> map = {
        {U'º', "o"},   {U'ª', "a"},   {U'°', "o"},   {U'ß', "ss"},  {U'Æ', "AE"},  {U'æ', "ae"},
        {U'Ø', "O"},   {U'ø', "o"},   {U'Œ', "OE"},  {U'œ', "oe"},  {U'Ð', "D"},   {U'ð', "d"},
        {U'Þ', "TH"},  {U'þ', "th"},  {U'Ł', "L"},   {U'ł', "l"},   {U'Đ', "D"},   {U'đ', "d"},
        {U'ı', "i"},   {U'\u00a0', " "}, {U'‘', "'"}, {U'’', "'"},  {U'‚', "'"},   {U'′', "'"},
        {U'“', "\""},  {U'”', "\""},  {U'„', "\""},  {U'«', "\""},  {U'»', "\""},  {U'″', "\""},
        {U'–', "-"},   {U'—', "-"},   {U'−', "-"},   {U'…', "..."}, {U'•', "*"},   {U'·', "."},
        {U'×', "x"},   {U'÷', "/"},   {U'€', "EUR"}, {U'§', "S"},   {U'⁄', "/"},   {U'¢', "c"},
    };
    return map;
}

QString transliterateOne(char32_t c)
{
    // C0 and C1 control codes and DEL become a blank, so they print as a space instead of reaching
    // the printer as control bytes.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return QStringLiteral(" ");
    if (c < 0x80)
        return QString(QChar(char16_t(c)));
    // Box characters all fit in one QChar, so larger code points skip the check instead of being
    // truncated into one.
    if (c <= 0xFFFF && isBox(QChar(char16_t(c))))
        return QString(QChar(char16_t(c)));
    // The table comes first, since these letters have no decomposition or decompose into something
    // other than ASCII plus marks.
    if (const auto it = specialLetters().constFind(c); it != specialLetters().constEnd())
        return QString::fromLatin1(it.value());
    // A letter with accents: its compatibility decomposition is ASCII plus combining marks.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const QChar d : decomposed) {
        if (d.unicode() >= 0x20 && d.unicode() < 0x7F)
            plain += d;
        else if (d.category() == QChar::Mark_NonSpacing)
            continue;
        else if (const auto it = specialLetters().constFind(d.unicode()); it != specialLetters().constEnd())
            plain += QString::fromLatin1(it.value());
        else
            return QStringLiteral("?");
    }
    // A character made only of marks leaves nothing, which also prints as ?.
    return plain.isEmpty() ? QStringLiteral("?") : plain;
}

// The printer's pitch and emphasis as escp() tracks them; the defaults match the state after the
// job's opening commands, which end with ESC M.
struct PrinterState
{
    bool elite = true; // 12 cpi, else 10 cpi
    bool bold = false;
    bool expanded = false;
};

PrinterState stateOf(MatrixPage::Style style)
{
    switch (style) {
    case MatrixPage::Default: return {true, false, false};
    case MatrixPage::Normal: return {false, false, false};
    case MatrixPage::Bold: return {true, true, false};
    case MatrixPage::Title: return {true, true, true};
    }
    // Reached only for a value outside the enum, which then counts as the default state.
    return {};
}

// Emits only the commands whose setting differs, pitch, then bold, then expanded, and records the
// wanted state so the next item is compared against it.
void switchState(QByteArray &out, PrinterState &current, const PrinterState &wanted)
{
    if (current.elite != wanted.elite)
        out += wanted.elite ? QByteArray("\x1bM") : QByteArray("\x1bP");
    if (current.bold != wanted.bold)
        out += wanted.bold ? QByteArray("\x1b" "E") : QByteArray("\x1b" "F");
    if (current.expanded != wanted.expanded) {
        out += ESC;
        out += 'W';
        // The argument goes out as the byte value 1 or 0, not as a digit character.
        out += char(wanted.expanded ? 1 : 0);
    }
    current = wanted;
}

QByteArray printerBytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        // Transliterated text holds nothing above 0x7F but box characters; the ? default covers
        // anything else.
        if (c.unicode() < 0x80)
            bytes += char(c.unicode());
        else
            bytes += boxBytes().value(c.unicode(), '?');
    }
    return bytes;
}

// Items of one line of a page in the order the print head meets them.
QList<MatrixPage::Item> lineItems(const QList<MatrixPage::Item> &items, int line)
{
    QList<MatrixPage::Item> result;
    for (const MatrixPage::Item &item : items)
        if (item.line == line)
            result << item;
    // stable_sort keeps the placing order of items starting at the same x, so the later one is
    // still sent after the earlier one.
    std::stable_sort(result.begin(), result.end(),
                     [](const MatrixPage::Item &a, const MatrixPage::Item &b) { return a.x < b.x; });
    return result;
}

// Draws a box character as double (or single) lines through the middle of its cell.
void drawBox(QPainter *p, QChar c, const QRectF &cell, qreal gap)
{
    const qreal l = cell.left(), r = cell.right(), t = cell.top(), b = cell.bottom();
    const qreal cx = cell.center().x(), cy = cell.center().y();
    // Each stroke of a double line runs g from the cell's centre; single lines run through the
    // centre itself.
    const qreal g = gap;
    QList<QLineF> lines;
    switch (c.unicode()) {
    case u'═': lines = {{l, cy - g, r, cy - g}, {l, cy + g, r, cy + g}}; break;
    case u'║': lines = {{cx - g, t, cx - g, b}, {cx + g, t, cx + g, b}}; break;
    case u'╔':
        // For a corner the outer stroke starts at the outer offset and the inner stroke at the
        // inner one, so the two strokes nest instead of crossing.
        lines = {{cx - g, cy - g, r, cy - g}, {cx - g, cy - g, cx - g, b},
                 {cx + g, cy + g, r, cy + g}, {cx + g, cy + g, cx + g, b}};
        break;
    case u'╗':
        lines = {{l, cy - g, cx + g, cy - g}, {cx + g, cy - g, cx + g, b},
                 {l, cy + g, cx - g, cy + g}, {cx - g, cy + g, cx - g, b}};
        break;
    case u'╚':
        lines = {{cx - g, cy + g, r, cy + g}, {cx - g, t, cx - g, cy + g},
                 {cx + g, cy - g, r, cy - g}, {cx + g, t, cx + g, cy - g}};
        break;
    case u'╝':
        lines = {{l, cy + g, cx + g, cy + g}, {cx + g, t, cx + g, cy + g},
                 {l, cy - g, cx - g, cy - g}, {cx - g, t, cx - g, cy - g}};
        break;
    case u'─': lines = {{l, cy, r, cy}}; break;
    case u'│': lines = {{cx, t, cx, b}}; break;
    case u'┌': lines = {{cx, cy, r, cy}, {cx, cy, cx, b}}; break;
    case u'┐': lines = {{l, cy, cx, cy}, {cx, cy, cx, b}}; break;
    case u'└': lines = {{cx, cy, r, cy}, {cx, t, cx, cy}}; break;
    case u'┘': lines = {{l, cy, cx, cy}, {cx, t, cx, cy}}; break;
    // Any other character leaves the list empty, so nothing is drawn.
    default: break;
    }
    p->drawLines(lines);
}

}

int MatrixPage::Item::width() const
{
    // Five Normal letters take 5 × 6 = 30 units, half an inch.
    return int(text.size()) * charWidth(style);
}

MatrixPage::MatrixPage(int lines, int columns)
    : m_lines(qMax(1, lines)), m_columns(qMax(1, columns)), m_pages(1)
{
}

void MatrixPage::newPage()
{
    m_pages.append(QList<Item>());
}

int MatrixPage::charWidth(Style style)
{
    switch (style) {
    case Default:
    case Bold: return 5;
    case Normal: return 6;
    case Title: return 10;
    }
    return 5;
}

QString MatrixPage::transliterate(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        result += transliterateOne(c);
    return result;
}

void MatrixPage::place(int line, int x, const QString &printable, Style style, const QColor &colour)
{
    if (line < 1 || line > m_lines)
        return;
    // A start left of the margin is moved to the margin, not dropped.
    x = qMax(0, x);
    // room counts whole letters from x to the right edge: with 96 columns (480 units) and a Title
    // text at x 400, (480 - 400) / 10 = 8 letters fit and the rest is cut.
    const int room = (m_columns * ColumnUnits - x) / charWidth(style);
    if (room <= 0)
        return;
    const QString cut = printable.left(room);
    if (cut.isEmpty())
        return;
    // An invalid colour falls back to black for the preview.
    m_pages.last().append(Item{line, x, cut, style, colour.isValid() ? colour : QColor(Qt::black)});
}

void MatrixPage::text(int line, int column, const QString &text, Style style, const QColor &colour)
{
    // Column c starts (c - 1) × 5 units from the margin; columns below 1 count as column 1.
    place(line, (qMax(1, column) - 1) * ColumnUnits, transliterate(text), style, colour);
}

void MatrixPage::centered(int line, int firstColumn, int lastColumn, const QString &text, Style style,
                          const QColor &colour)
{
    const QString printable = transliterate(text);
    const int left = (qMax(1, firstColumn) - 1) * ColumnUnits;
    const int right = qMax(firstColumn, lastColumn) * ColumnUnits;
    const int width = int(printable.size()) * charWidth(style);
    // Keeping twice the start leaves a single rounding: columns 1 to 10 span 0..50 units, and a
    // 4-letter Default text (20 units) gives (0 + 50 - 20) / 2 = 15, column 4.
    const int start = left + right - width; // twice the start
    // A text wider than the range would start left of column 1, so a start at or below 0 is held
    // at the margin.
    place(line, start <= 0 ? 0 : start / 2, printable, style, colour);
}

QStringList MatrixPage::wrap(const QString &text, int firstColumn, int lastColumn, Style style)
{
    const int first = qMax(1, firstColumn);
    const int last = qMax(first, lastColumn);
    // Letters per line: columns 1..20 in Normal give 20 × 5 / 6 = 16 (truncated), never fewer than
    // 1.
    const int room = qMax(1, (last - first + 1) * ColumnUnits / charWidth(style));
    QStringList lines;
    QString current;
    // After transliteration tabs and line breaks are blanks too, so they also separate words, and
    // runs of blanks collapse.
    for (QString word : transliterate(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() <= room) {
            current += QLatin1Char(' ') + word;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        // A word longer than the room goes out in room-sized pieces; its last piece starts the
        // next line and may take further words.
        while (word.size() > room) {
            lines << word.left(room);
            word.remove(0, room);
        }
        current = word;
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

int MatrixPage::wrapped(int line, int firstColumn, int lastColumn, const QString &text, Style style,
                        const QColor &colour, int maxLines)
{
    QStringList lines = wrap(text, firstColumn, lastColumn, style);
    if (maxLines > 0 && lines.size() > maxLines)
        lines = lines.mid(0, maxLines);
    for (int i = 0; i < lines.size(); ++i)
        place(line + i, (qMax(1, firstColumn) - 1) * ColumnUnits, lines.at(i), style, colour);
    return int(lines.size());
}

void MatrixPage::frame(int firstLine, int firstColumn, int lastLine, int lastColumn, const QColor &colour)
{
    // Corners may come in any order; swapping makes the first ones the top-left.
    if (firstLine > lastLine)
        std::swap(firstLine, lastLine);
    if (firstColumn > lastColumn)
        std::swap(firstColumn, lastColumn);
    // inner counts the columns between the two corner columns; it is -1 when both corners share
    // one column.
    const int inner = lastColumn - firstColumn - 1;
    // A frame one line high is a single row of ═ across its full width.
    if (firstLine == lastLine) {
        text(firstLine, firstColumn, QString(inner + 2, QChar(u'═')), Default, colour);
        return;
    }
    // A frame one column wide is a column of ║ with no corners.
    if (inner < 0) {
        for (int l = firstLine; l <= lastLine; ++l)
            text(l, firstColumn, QStringLiteral("║"), Default, colour);
        return;
    }
    text(firstLine, firstColumn, QString(QChar(u'╔')) + QString(inner, QChar(u'═')) + QChar(u'╗'), Default, colour);
    for (int l = firstLine + 1; l < lastLine; ++l) {
        text(l, firstColumn, QStringLiteral("║"), Default, colour);
        text(l, lastColumn, QStringLiteral("║"), Default, colour);
    }
    text(lastLine, firstColumn, QString(QChar(u'╚')) + QString(inner, QChar(u'═')) + QChar(u'╝'), Default, colour);
}

// Maps each item to its start column by x / 5, one letter per column whatever the style, so a
// Title text fills half the columns it prints across.
QString MatrixPage::lineText(int page, int line) const
{
    QString row(m_columns, QLatin1Char(' '));
    for (const Item &item : items(page)) {
        if (item.line != line)
            continue;
        // Letters beyond the last column are left out.
        for (qsizetype i = 0; i < item.text.size() && item.column() - 1 + i < m_columns; ++i)
            row[item.column() - 1 + i] = item.text.at(i);
    }
    while (row.endsWith(QLatin1Char(' ')))
        row.chop(1);
    return row;
}

QByteArray MatrixPage::escp() const
{
    QByteArray out;
    out += "\x1b@";
    out += "\x1bt";
    out += char(1);
    out += "\x1b" "2";
    if (m_lines <= 127) {
        out += "\x1b" "C";
        out += char(m_lines);
    }
    out += "\x1bM";
    // Matches the state the opening commands leave: 12 cpi, no bold, not expanded.
    PrinterState state;

    for (const QList<Item> &page : m_pages) {
        // Only lines up to the last one holding an item are sent; blank lines below it are skipped
        // by the form feed.
        int lastLine = 0;
        for (const Item &item : page)
            lastLine = qMax(lastLine, item.line);
        if (lastLine == 0) {
            out += '\f';
            continue;
        }
        for (int line = 1; line <= lastLine; ++line) {
            int head = 0;
            for (const Item &item : lineItems(page, line)) {
                switchState(out, state, stateOf(item.style));
                // head is where the print head stands after the previous text, in 1/60 inch. "AB"
                // in Default at x 0 leaves it at 10, so a text at x 10 follows with no ESC $.
                if (head != item.x) {
                    out += ESC;
                    out += '$';
                    // The position goes low byte first: x 300 is sent as 44 then 1, since 300 =
                    // 256 + 44.
                    out += char(item.x & 0xFF);
                    out += char(item.x >> 8);
                }
                out += printerBytes(item.text);
                head = item.x + item.width();
            }
            out += line < lastLine ? "\r\n" : "\r\f";
        }
    }
    return out;
}

QSizeF MatrixPage::pageSize(qreal dpi) const
{
    // unit is pixels per 1/60 inch: at 120 dpi it is 2, so 96 columns × 5 units give a page 960
    // pixels wide.
    const qreal unit = dpi / UnitsPerInch;
    return QSizeF(m_columns * ColumnUnits * unit, m_lines * LineUnits * unit);
}

void MatrixPage::paint(QPainter *painter, int page, qreal dpi, const QPointF &origin) const
{
    const qreal unit = dpi / UnitsPerInch;
    const qreal lineHeight = LineUnits * unit;
    // Offset of each stroke of a double line from the cell's centre: 2 pixels at 96 dpi.
    const qreal gap = dpi / 48.0;
    QFont regular(QStringLiteral("Liberation Mono"));
    regular.setStyleHint(QFont::TypeWriter);
    regular.setFixedPitch(true);
    regular.setPixelSize(qMax(1, qRound(lineHeight * 0.78)));
    QFont bold = regular;
    bold.setBold(true);
    const QFontMetricsF metrics(regular);
    // The font's own letter width; each letter is scaled horizontally by cellWidth over it, so it
    // fills its style's cell exactly, twice as wide for Title as for Default.
    const qreal naturalAdvance = metrics.horizontalAdvance(QLatin1Char('M'));
    // Puts the baseline so that ascent and descent are centred in the line.
    const qreal baseline = (lineHeight + metrics.ascent() - metrics.descent()) / 2.0;

    painter->save();
    painter->translate(origin);
    for (const Item &item : items(page)) {
        // Title is drawn bold here and wide through its cell width, as it prints emphasized and
        // expanded.
        const bool isBold = item.style == Bold || item.style == Title;
        const qreal cellWidth = charWidth(item.style) * unit;
        const qreal top = (item.line - 1) * lineHeight;
        const qreal stretch = cellWidth / naturalAdvance;
        painter->setFont(isBold ? bold : regular);
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            const QChar c = item.text.at(i);
            const qreal left = (item.x + i * charWidth(item.style)) * unit;
            // A blank draws nothing, but positions come from the letter's index, so later letters
            // keep their place.
            if (c == QLatin1Char(' '))
                continue;
            if (isBox(c)) {
                // Box lines reach the cell's edges, so neighbouring box characters join into
                // continuous lines; the pen is at least one pixel wide.
                painter->setRenderHint(QPainter::Antialiasing, false);
                painter->setPen(QPen(item.colour, qMax<qreal>(1.0, dpi / 96.0)));
                drawBox(painter, c, QRectF(left, top, cellWidth, lineHeight), gap);
                continue;
            }
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(item.colour);
            // The per-letter translate and scale are undone after each letter, so they do not
            // build up across the text.
            painter->save();
            painter->translate(left, top + baseline);
            painter->scale(stretch, 1.0);
            painter->drawText(QPointF(0, 0), QString(c));
            painter->restore();
        }
    }
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

namespace {

QString &programOverride()
{
    // Empty means no override; program() then searches the system for lp.
    static QString program;
    return program;
}

RawPrinter::Sender &currentSender()
{
    // An empty sender makes send() use lp.
    static RawPrinter::Sender sender;
    return sender;
}

// Calls `done` from the event loop, unless `context` is gone by then.
void reportLater(QObject *context, RawPrinter::Done done, bool ok, const QString &error)
{
    // Without a context the application object receives the queued call. Qt drops a queued call to
    // an object destroyed before it runs, so a context that is gone by then suppresses done.
    QObject *target = context ? context : QCoreApplication::instance();
    QMetaObject::invokeMethod(target, [done = std::move(done), ok, error] { done(ok, error); }, Qt::QueuedConnection);
}

// lp started in the background: the bytes are written once it runs, and the outcome is reported
// once it ends, fails to start, or does not answer within a minute.
void lpSend(const QString &queue, const QByteArray &data, QObject *context, RawPrinter::Done done)
{
    QStringList args;
    if (!queue.isEmpty())
        args << QStringLiteral("-d") << queue;
    args << QStringLiteral("-o") << QStringLiteral("raw");

    auto *lp = new QProcess; // not owned by the window: it ends on its own
    // The watchdog is a child of lp, so it is deleted together with lp.
    auto *watchdog = new QTimer(lp);
    watchdog->setSingleShot(true);
    // guard turns null once context is destroyed; hasContext separates that from no context given
    // at all, when done is always called.
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // Every handler holds a copy of report sharing this flag, so done runs at most once, even when
    // killing lp after the timeout also brings finished or errorOccurred.
    auto reported = std::make_shared<bool>(false);
    auto report = [lp, guard, hasContext, done, reported](bool ok, const QString &error) {
        if (*reported)
            return;
        *reported = true;
        lp->deleteLater();
        if (guard || !hasContext)
            done(ok, error);
    };

    // The data is written only once lp has started, and closing the write channel gives lp the end
    // of its input so it can spool the job.
    QObject::connect(lp, &QProcess::started, lp, [lp, data] {
        lp->write(data);
        lp->closeWriteChannel();
    });
    QObject::connect(lp, &QProcess::finished, lp, [lp, report](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && code == 0) {
            report(true, QString());
            return;
        }
        // lp's own error text is preferred; the exit code is used only when it printed nothing.
        const QString message = QString::fromLocal8Bit(lp->readAllStandardError()).trimmed();
        report(false, !message.isEmpty() ? message : QStringLiteral("O comando lp terminou com o código %1.").arg(code));
    });
    QObject::connect(lp, &QProcess::errorOccurred, lp, [lp, report](QProcess::ProcessError error) {
        // Only a failed start is reported here; other failures reach finished or the watchdog.
        if (error == QProcess::FailedToStart)
            report(false, QStringLiteral("Não foi possível executar o comando lp: %1").arg(lp->errorString()));
    });
    QObject::connect(watchdog, &QTimer::timeout, lp, [lp, report] {
        report(false, QStringLiteral("O comando lp não respondeu."));
        // Reporting before the kill makes the timeout message win over what finished reports
        // afterwards.
        lp->kill();
    });
    watchdog->start(60000);
    // lp's standard output is discarded; only standard error is read back for failures.
    lp->setStandardOutputFile(QProcess::nullDevice());
    lp->start(RawPrinter::program(), args);
}

}

void RawPrinter::send(const QString &queue, const QByteArray &data, QObject *context, Done done)
{
    // A replaced sender runs synchronously here, yet its outcome still goes through reportLater,
    // so done is never called from inside send().
    const Sender &sender = currentSender();
    if (!sender) {
        lpSend(queue, data, context, std::move(done));
        return;
    }
    QString error;
    const bool ok = sender(queue, data, &error);
    reportLater(context, std::move(done), ok, error);
}

RawPrinter::Sender RawPrinter::setSender(Sender sender)
{
    Sender previous = currentSender();
    currentSender() = std::move(sender);
    return previous;
}

void RawPrinter::setProgram(const QString &program)
{
    programOverride() = program;
}

QString RawPrinter::program()
{
    if (!programOverride().isEmpty())
        return programOverride();
    // Fixed system paths come first, then the search path; when nothing is found the bare name is
    // returned, and a missing program shows up as lp failing to start.
    for (const char *path : {"/usr/bin/lp", "/bin/lp"})
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    const QString found = QStandardPaths::findExecutable(QStringLiteral("lp"));
    return found.isEmpty() ? QStringLiteral("lp") : found;
}

QStringList RawPrinter::queues()
{
    return QPrinterInfo::availablePrinterNames();
}

QString RawPrinter::defaultQueue()
{
    return QPrinterInfo::defaultPrinterName();
}
