// Matrix-printer pages: ESC/P bytes, cutting and centring, the painted page and the preview window.
#include "modal.h"
#include "platform/formats.h"
#include "platform/matrixpage.h"
#include "platform/matrixpreview.h"
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Builds a byte string from integers so that zero and values above 127, such as the positioning
// bytes and box characters, can be written inline; each value is narrowed to one char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

// The ESC/P commands in the expected jobs are all this escape byte followed by a command letter
// and any parameter bytes.
const QByteArray ESC(1, '\x1b');
const QByteArray CRLF("\r\n");
// A line that ends its page is closed by carriage return plus form feed instead of carriage return
// plus line feed.
const QByteArray CRFF("\r\f");

// Pixels of `rect` that carry ink (clearly darker than the paper).
int ink(const QImage &image, const QRect &rect)
{
    int n = 0;
    // QRect's bottom() and right() are inclusive, so the loops visit exactly width by height
    // pixels.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++n;
    return n;
}

// Runs of inked pixels along a row or a column.
QList<QPair<int, int>> runs(const QImage &image, bool alongRow, int fixed, int from, int to)
{
    QList<QPair<int, int>> result;
    int start = -1;
    // Going one step past `to` closes a run that reaches the last pixel, so it is still appended.
    for (int i = from; i <= to + 1; ++i) {
        // At i == to + 1 the short-circuit leaves `dark` false without reading a pixel outside the
        // range.
        const bool dark = i <= to && qGray(alongRow ? image.pixel(i, fixed) : image.pixel(fixed, i)) < 160;
        if (dark && start < 0)
            start = i;
        if (!dark && start >= 0) {
            result.append({start, i - 1});
            start = -1;
        }
    }
    return result;
}

}

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name.
class TstMatrixPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fmt::installLocale(QCoreApplication::instance()); }
    // QtTest calls cleanup after every test function, so a sender or program hook set by one test
    // never reaches the next.
    void cleanup()
    {
        RawPrinter::setSender({});
        RawPrinter::setProgram({});
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    // Every piece of the encoding in one small job of two pages.
    void escpOfSmallJob()
    {
        // Five lines of twenty columns: the page length appears as the ESC C parameter below, and
        // columns are 5 units of 1/60 inch at 12 cpi.
        MatrixPage page(5, 20);
        page.text(1, 1, QStringLiteral("Ação nº 5"));
        page.text(2, 5, QStringLiteral("BOLD"), MatrixPage::Bold);
        page.text(2, 12, QStringLiteral("T"), MatrixPage::Title);
        page.frame(3, 1, 5, 6);
        page.text(4, 2, QStringLiteral("ok"), MatrixPage::Normal);
        page.newPage();
        page.text(1, 1, QStringLiteral("fim"));

        QByteArray expected;
        // Initialise the printer, select character table 1, set 1/6-inch line spacing, set a page
        // length of 5 lines, then select 12 cpi as the default pitch.
        expected += ESC + "@" + ESC + "t" + bytes({1}) + ESC + "2" + ESC + "C" + bytes({5}) + ESC + "M";
        // line 1: transliterated, at the left margin, no positioning needed
        expected += "Acao no 5" + CRLF;
        // line 2: bold at column 5 (20/60 inch), then expanded at column 12 (55/60 inch)
        expected += ESC + "E" + ESC + "$" + bytes({20, 0}) + "BOLD";
        // Title turns on expanded mode while bold is still on from the previous text, so the title
        // prints bold and expanded; column 12 gives (12 - 1) * 5 = 55 units.
        expected += ESC + "W" + bytes({1}) + ESC + "$" + bytes({55, 0}) + "T" + CRLF;
        // line 3: back to default, top of the frame in code page 437
        expected += ESC + "F" + ESC + "W" + bytes({0}) + bytes({0xC9, 0xCD, 0xCD, 0xCD, 0xCD, 0xBB}) + CRLF;
        // line 4: side, 10 cpi text right after it (no positioning), 12 cpi side at column 6
        expected += bytes({0xBA}) + ESC + "P" + "ok" + ESC + "M" + ESC + "$" + bytes({25, 0}) + bytes({0xBA}) + CRLF;
        // line 5: bottom of the frame ends the page
        expected += bytes({0xC8, 0xCD, 0xCD, 0xCD, 0xCD, 0xBC}) + CRFF;
        // second page
        expected += "fim" + CRFF;

        // newPage opened a second page, and escp ends each page with a form feed.
        QCOMPARE(page.pageCount(), 2);
        QCOMPARE(page.escp(), expected);
    }

    void escpLineAndPageEnds()
    {
        // Lines after the last text are left to the form feed; an empty page is a form feed alone;
        // positions past 255/60 inch take the high byte.
        MatrixPage page(33, 96);
        // Column 60 starts at (60 - 1) * 5 = 295 units, more than one byte can hold.
        page.text(3, 60, QStringLiteral("X"));
        page.newPage();
        const QByteArray job = page.escp();
        const QByteArray init = ESC + "@" + ESC + "t" + bytes({1}) + ESC + "2" + ESC + "C" + bytes({33}) + ESC + "M";
        QCOMPARE(job, init + CRLF + CRLF + ESC + "$" + bytes({295 - 256, 1}) + "X" + CRFF + "\f");
    }

    void transliteration_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("accents") << QStringLiteral("ÁÉÍÓÚ áéíóú ÂÊÔ âêô ÀàÃÕ ãõ Üü")
                                 << "AEIOU aeiou AEO aeo AaAO ao Uu";
        QTest::newRow("cedilla") << QStringLiteral("AÇÃO ação") << "ACAO acao";
        QTest::newRow("ordinals") << QStringLiteral("nº 1ª 30°") << "no 1a 30o";
        QTest::newRow("typographic") << QStringLiteral("“x” ‘y’ a–b…") << "\"x\" 'y' a-b...";
        // Escape, tab and newline each become a blank, so the text cannot inject a printer
        // command.
        QTest::newRow("control characters never reach the printer") << QStringLiteral("a\x1b@b\tc\nd")
                                                                    << "a @b c d";
        QTest::newRow("unknown") << QStringLiteral("日本") << "??";
    }
    void transliteration()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        // The same mapping is checked as a static call and as it is stored by text(), so items
        // never hold untransliterated text.
        QCOMPARE(MatrixPage::transliterate(text), printed);
        MatrixPage page(1, 80);
        page.text(1, 1, text);
        QCOMPARE(page.items(0).at(0).text, printed);
        // With the escape turned into a blank, the bytes ESC @ b never appear in the job even
        // though the source string had them.
        QVERIFY(!page.escp().contains(QByteArray("\x1b@b")));
    }

    void cutAtLastColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // The page is 10 columns = 50 units wide; column 8 starts at 35 units, leaving 15: three
        // 5-unit default letters, two 6-unit 10 cpi letters, or one 10-unit expanded letter.
        QTest::newRow("default") << 8 << int(MatrixPage::Default) << "ABCDEF" << "ABC";
        QTest::newRow("exactly fits") << 1 << int(MatrixPage::Bold) << "0123456789" << "0123456789";
        QTest::newRow("10 cpi letters are wider") << 8 << int(MatrixPage::Normal) << "ABCDEF" << "AB";
        QTest::newRow("expanded letters take two columns") << 8 << int(MatrixPage::Title) << "ABCDEF" << "A";
        // Column 10 starts at 45 units, leaving 5, fewer than one expanded letter needs, so no
        // item is made at all.
        QTest::newRow("expanded letter without room") << 10 << int(MatrixPage::Title) << "AB" << "";
        QTest::newRow("past the page") << 11 << int(MatrixPage::Default) << "AB" << "";
    }
    void cutAtLastColumn()
    {
        QFETCH(int, column);
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        MatrixPage page(2, 10);
        page.text(1, column, text, MatrixPage::Style(style));
        if (kept.isEmpty()) {
            QVERIFY(page.items(0).isEmpty());
            return;
        }
        QCOMPARE(page.items(0).size(), 1);
        const MatrixPage::Item &item = page.items(0).at(0);
        QCOMPARE(item.text, kept);
        // Whatever the style, the kept text ends at or before the right edge of the last column.
        QVERIFY(item.x + item.width() <= 10 * MatrixPage::ColumnUnits);
        // The kept text is the only one on the only page, so the page-ending CR FF follows it
        // directly.
        QVERIFY(page.escp().contains(kept.toLatin1() + "\r\f"));
        // The uncut text must not reach the printer unless it already fitted whole.
        QVERIFY(!page.escp().contains(text.toLatin1()) || text == kept);
    }

    void centred_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("x");
        // The range spans 400 units and four default letters take 20, so x = (400 - 20) / 2 = 190.
        QTest::newRow("whole 80-column line") << 80 << 1 << 80 << "ABCD" << int(MatrixPage::Default) << 190;
        // (400 - 15) / 2 = 192.5 is rounded down to 192.
        QTest::newRow("odd width rounds left") << 80 << 1 << 80 << "ABC" << int(MatrixPage::Default) << 192;
        QTest::newRow("on one column") << 80 << 5 << 5 << "X" << int(MatrixPage::Default) << 20;
        // A one-column range spans units 245 to 250, middle 247.5; 31 expanded letters take 310
        // units, so x = 247.5 - 155 = 92.5, rounded down to 92.
        QTest::newRow("title on column 50") << 96 << 50 << 50 << "RECIBO DE PAGAMENTO DE COMISSAO"
                                            << int(MatrixPage::Title) << 92;
        // Columns 11 to 20 span units 50 to 100, middle 75; five 6-unit letters take 30, so x = 75
        // - 15 = 60.
        QTest::newRow("10 cpi in a range") << 96 << 11 << 20 << "ABCDE" << int(MatrixPage::Normal) << 60;
        // Centring is done on the transliterated text, so "ÇÃO" counts as three letters, as "ABC"
        // does.
        QTest::newRow("accents count once") << 80 << 1 << 80 << QStringLiteral("ÇÃO") << int(MatrixPage::Default) << 192;
        // Twelve letters do not fit in ten columns, so the text starts at column 1 and is cut to
        // the first ten.
        QTest::newRow("wider than the page starts at column 1") << 10 << 1 << 10 << "ABCDEFGHIJKL"
                                                                << int(MatrixPage::Default) << 0;
    }
    void centred()
    {
        QFETCH(int, columns);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(int, x);
        MatrixPage page(3, columns);
        page.centered(2, first, last, text, MatrixPage::Style(style));
        QCOMPARE(page.items(0).size(), 1);
        const MatrixPage::Item &item = page.items(0).at(0);
        QCOMPARE(item.line, 2);
        QCOMPARE(item.x, x);
        if (item.x > 0) {
            // The middle of the text is within half a unit of the middle of the range.
            const int twiceMiddle = (first - 1) * MatrixPage::ColumnUnits + last * MatrixPage::ColumnUnits;
            // Twice the text's middle is 2x + width; rounding x down leaves a difference of at
            // most one unit.
            QVERIFY(qAbs(2 * item.x + item.width() - twiceMiddle) <= 1);
            // Any x above zero needs an explicit ESC $ move, with the position split into a low
            // and a high byte.
            QVERIFY(page.escp().contains(ESC + "$" + bytes({x & 0xFF, x >> 8})));
        } else {
            QCOMPARE(item.text, QString("ABCDEFGHIJ"));
        }
    }

    void lineText()
    {
        MatrixPage page(33, 80);
        page.text(9, 1, QStringLiteral("RECEBEMOS DO(A) SR(A): "), MatrixPage::Normal);
        page.text(10, 1, QStringLiteral("JOSÉ"), MatrixPage::Bold);
        page.text(10, 6, QStringLiteral("DA SILVA"));
        page.frame(17, 1, 20, 80);
        // The trailing blank of the source text is not kept in the line's text.
        QCOMPARE(page.lineText(0, 9), QString("RECEBEMOS DO(A) SR(A):"));
        // Two items on one line are merged into one string, with the empty column 5 filled by a
        // blank and "É" already transliterated.
        QCOMPARE(page.lineText(0, 10), QString("JOSE DA SILVA"));
        QCOMPARE(page.lineText(0, 17), QString("╔") + QString(78, QChar(u'═')) + QString("╗"));
        QCOMPARE(page.lineText(0, 18), QString("║") + QString(78, ' ') + QString("║"));
        QCOMPARE(page.lineText(0, 20), QString("╚") + QString(78, QChar(u'═')) + QString("╝"));
        // A line with no items gives a null string, not a string of blanks.
        QCOMPARE(page.lineText(0, 11), QString());
        // Lines outside the page are ignored.
        page.text(0, 1, "X");
        page.text(34, 1, "X");
        QCOMPARE(page.items(0).size(), 9);
    }

    // Long texts wrap at blanks inside a column range: whole words, never past the last column.
    void wrapped_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits on one line") << 2 << 20 << int(MatrixPage::Default) << "um dois tres"
                                          << QStringList{"um dois tres"};
        QTest::newRow("exactly the width") << 1 << 7 << int(MatrixPage::Default) << "abc def"
                                           << QStringList{"abc def"};
        // "mil duzentos" needs 12 columns of the 10, so it breaks after "mil"; "duzentos e" is
        // exactly 10 and stays whole.
        QTest::newRow("breaks at the last blank that fits") << 1 << 10 << int(MatrixPage::Default)
                                                            << "mil duzentos e trinta reais"
                                                            << QStringList{"mil", "duzentos e", "trinta", "reais"};
        // Eleven columns are 55 units, and 55 / 6 leaves room for nine 10 cpi letters, blank
        // included.
        QTest::newRow("10 cpi: nine letters in eleven columns") << 1 << 11 << int(MatrixPage::Normal)
                                                                << "abcd fghi" << QStringList{"abcd fghi"};
        QTest::newRow("10 cpi: the tenth goes down") << 1 << 11 << int(MatrixPage::Normal) << "abcde fghi"
                                                     << QStringList{"abcde", "fghi"};
        QTest::newRow("12 cpi: eleven letters fit") << 1 << 11 << int(MatrixPage::Default) << "abcde fghij"
                                                    << QStringList{"abcde fghij"};
        QTest::newRow("repeated blanks collapse") << 1 << 10 << int(MatrixPage::Default) << "  a   b  "
                                                  << QStringList{"a b"};
        // A word wider than the range is cut at the range width, and the text after it continues
        // on the following lines.
        QTest::newRow("a word longer than the range is broken") << 1 << 4 << int(MatrixPage::Default)
                                                               << "abcdefghij k" << QStringList{"abcd", "efgh", "ij k"};
        QTest::newRow("transliterated first") << 1 << 8 << int(MatrixPage::Default) << QStringLiteral("três milhões")
                                              << QStringList{"tres", "milhoes"};
        // Blanks alone give no lines, so wrapped() writes nothing and returns zero.
        QTest::newRow("nothing") << 1 << 8 << int(MatrixPage::Default) << "   " << QStringList{};
    }
    void wrapped()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, style);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // wrap only splits the text, while wrapped also places one item per line and returns how
        // many it placed.
        QCOMPARE(MatrixPage::wrap(text, first, last, MatrixPage::Style(style)), lines);
        MatrixPage page(10, 40);
        QCOMPARE(page.wrapped(3, first, last, text, MatrixPage::Style(style)), int(lines.size()));
        QCOMPARE(page.items(0).size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const MatrixPage::Item &item = page.items(0).at(i);
            QCOMPARE(item.line, 3 + i);
            QCOMPARE(item.column(), first);
            QCOMPARE(item.text, lines.at(i));
            QVERIFY(item.x + item.width() <= last * MatrixPage::ColumnUnits);
        }
    }

    // The largest amounts in words, in bold, inside a receipt's 80-column frame: two lines, whole,
    // between the frame's sides, in the page and in the printer's bytes.
    void amountInWordsWrapsInsideAFrame()
    {
        const QString words = QStringLiteral("(novecentos e noventa e nove milhões novecentos e noventa e nove mil "
                                             "novecentos e noventa e nove reais e noventa e nove centavos)");
        MatrixPage page(33, 96);
        // Columns 2 to 79 leave columns 1 and 80 for the frame's sides.
        const QStringList lines = MatrixPage::wrap(words, 2, 79, MatrixPage::Bold);
        QCOMPARE(lines.size(), 2);
        page.frame(15, 1, 15 + lines.size() + 2, 80);
        // The last argument caps how many lines wrapped() may write, here the two the frame was
        // sized for.
        QCOMPARE(page.wrapped(17, 2, 79, words, MatrixPage::Bold, Qt::black, 2), 2);
        // Joining the lines with blanks gives back the whole transliterated text, so no word was
        // dropped by the cut.
        QCOMPARE(lines.join(' '), MatrixPage::transliterate(words));
        for (int line = 17; line <= 18; ++line) {
            const QString shown = page.lineText(0, line);
            // Frame sides in columns 1 and 80 with the text between them make each line exactly 80
            // characters.
            QCOMPARE(shown.size(), 80);
            QVERIFY(shown.startsWith(QString("║") + lines.at(line - 17)));
            QVERIFY(shown.endsWith(QString("║")));
        }
        const QByteArray job = page.escp();
        for (const QString &l : lines)
            QVERIFY(job.contains(l.toLatin1()));
        // At most the lines asked for.
        MatrixPage narrow(5, 20);
        // The text would need many more lines in ten columns, but only the two asked for are
        // placed.
        QCOMPARE(narrow.wrapped(1, 1, 10, words, MatrixPage::Default, Qt::black, 2), 2);
        QCOMPARE(narrow.items(0).size(), 2);
    }

    // The painted page carries ink where texts and frames are, in their colours, and nowhere else.
    void paintedPage()
    {
        MatrixPage page(6, 20);
        page.text(1, 1, "HHHH", MatrixPage::Default, Qt::red);
        page.text(2, 1, "HH", MatrixPage::Title);
        page.text(2, 11, "HH", MatrixPage::Default);
        page.frame(3, 1, 5, 10);
        page.text(4, 3, "HI", MatrixPage::Normal);

        // At 120 dpi a 1/12-inch column is 10 px and a 1/6-inch line is 20 px, so 20 columns by 6
        // lines make 200 by 120 px.
        const qreal dpi = 120; // one column = 10 px, one line = 20 px
        QCOMPARE(page.pageSize(dpi), QSizeF(200, 120));
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            // Page 0 is painted with its top left at the image's origin; the painter must end
            // before the image is read, hence the inner scope.
            page.paint(&p, 0, dpi, QPointF(0, 0));
        }

        // Red text on line 1, columns 1-4, nothing after it.
        QVERIFY(ink(image, QRect(0, 0, 40, 20)) > 40);
        bool red = false;
        for (int y = 0; y < 20 && !red; ++y)
            for (int x = 0; x < 40 && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY(red);
        QCOMPARE(ink(image, QRect(40, 0, 160, 20)), 0);

        // Expanded letters take two columns each: ink in both halves of columns 1-4.
        QVERIFY(ink(image, QRect(0, 20, 20, 20)) > 20);
        QVERIFY(ink(image, QRect(20, 20, 20, 20)) > 20);
        QCOMPARE(ink(image, QRect(40, 20, 60, 20)), 0);
        // ... while default letters take one column each.
        QVERIFY(ink(image, QRect(100, 20, 10, 20)) > 10);
        QVERIFY(ink(image, QRect(110, 20, 10, 20)) > 10);
        QCOMPARE(ink(image, QRect(120, 20, 80, 20)), 0);
        // Bold and expanded is heavier than the same letters in default style.
        QVERIFY(ink(image, QRect(0, 20, 40, 20)) > 2 * ink(image, QRect(100, 20, 20, 20)));

        // Frame top edge (line 3, middle of column 5): two separate lines around the middle.
        const QList<QPair<int, int>> top = runs(image, false, 45, 40, 59);
        QCOMPARE(top.size(), 2);
        QVERIFY(top[0].second < 50 && top[1].first > 50);
        // Frame sides (line 4): double lines through the middle of columns 1 and 10, the text
        // between them, nothing right of the frame.
        const QList<QPair<int, int>> sides = runs(image, true, 62, 0, 199);
        QCOMPARE(sides.size(), 4);
        // The two lines of the left side fall on either side of x = 5, the middle of column 1.
        QVERIFY(sides[0].second < 5 && sides[1].first > 5 && sides[1].second < 10);
        // The two lines of the right side fall on either side of x = 95, the middle of column 10.
        QVERIFY(sides[2].first >= 90 && sides[2].second < 95 && sides[3].first > 95 && sides[3].second < 100);
        QVERIFY(ink(image, QRect(20, 60, 24, 20)) > 20);                // "HI" at 10 cpi: 12 px each
        QCOMPARE(ink(image, QRect(101, 40, 99, 60)), 0);
        // Bottom edge (line 5) and the line after the frame.
        QCOMPARE(runs(image, false, 45, 80, 99).size(), 2);
        QCOMPARE(ink(image, QRect(0, 100, 200, 20)), 0);
    }

    void previewPagesAndSheet()
    {
        MatrixPage page(33, 80);
        page.text(1, 1, QString(80, '='), MatrixPage::Default, Qt::blue);
        page.centeredOn(2, 40, QStringLiteral("CORRETORA EXEMPLO"), MatrixPage::Title, Qt::red);
        page.newPage();
        page.text(1, 1, "SEGUNDA");
        MatrixPreview preview(page, QStringLiteral("Recibo"));
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.windowTitle(), QString("Recibo"));
        QCOMPARE(preview.lblPagina->text(), QString("Página 1 de 2"));
        // On the first page the previous-page button is disabled, and on the last page the
        // next-page button is.
        QVERIFY(!preview.btnAnterior->isEnabled());
        preview.btnProxima->click();
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(preview.lblPagina->text(), QString("Página 2 de 2"));
        QVERIFY(!preview.btnProxima->isEnabled());
        preview.btnAnterior->click();
        QCOMPARE(preview.currentPage(), 0);

        // The sheet shows the page at the screen's resolution: the blue rule of line 1 spans the
        // printable width, 80 columns of 1/12 inch.
        QWidget *sheet = preview.findChild<QWidget *>("sheet");
        QVERIFY(sheet);
        const QImage shot = sheet->grab().toImage();
        const qreal dpi = sheet->logicalDpiX();
        int blue = 0, minX = shot.width(), maxX = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100) {
                    ++blue;
                    minX = qMin(minX, x);
                    maxX = qMax(maxX, x);
                }
            }
        QVERIFY(blue > 0);
        // Eighty 1/12-inch columns are 80 / 12 inches wide; the blue span may differ from that by
        // less than one column.
        QVERIFY(qAbs((maxX - minX) - 80 / 12.0 * dpi) < dpi / 12.0);
        // When this variable is set, a picture of the whole preview is saved to the path it holds.
        if (!qEnvironmentVariableIsEmpty("MATRIX_PREVIEW_SHOT"))
            preview.grab().save(qEnvironmentVariable("MATRIX_PREVIEW_SHOT"));
    }

    void previewPrintsToTheChosenQueue()
    {
        MatrixPage page(33, 96);
        page.text(1, 1, QStringLiteral("Comissão"), MatrixPage::Bold);
        QString sentQueue;
        QByteArray sent;
        // The sender replaces the real spooler, recording the queue and bytes and reporting
        // success.
        RawPrinter::setSender([&](const QString &queue, const QByteArray &data, QString *) {
            sentQueue = queue;
            sent = data;
            return true;
        });
        MatrixPreview preview(page);
        preview.show();
        // ModalAnswer handles the next modal dialog, here the queue prompt, by filling in a queue
        // and accepting it.
        ModalAnswer choose([](QWidget *w) {
            auto *ask = qobject_cast<QInputDialog *>(w);
            QVERIFY(ask);
            ask->setTextValue(QStringLiteral("matricial"));
            ask->accept();
        });
        preview.btnImprimir->click();
        QVERIFY(choose.answered());
        QCOMPARE(choose.caption(), QString("Imprimir"));
        QCOMPARE(sentQueue, QString("matricial"));
        // The bytes sent are exactly the page's ESC/P job.
        QCOMPARE(sent, page.escp());
        // QTRY_VERIFY keeps processing events until the preview has closed, or fails after its
        // timeout.
        QTRY_VERIFY(!preview.isVisible());
        QCOMPARE(preview.result(), int(QDialog::Accepted));
    }

    // The real sender runs lp in the background: the preview keeps answering while the spooler
    // works, closes once it took the job, and reports a refusal afterwards.
    void previewDoesNotWaitForTheSpooler()
    {
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        const QString out = dir.filePath("job.prn");
        const QString args = dir.filePath("args");
        // A stand-in for lp that holds on until the test lets it go, then spools what it was given.
        QFile script(dir.filePath("lp"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script records its arguments, waits for the go file for up to 600 × 0.05 s, copies
        // standard input to the job file, and fails with a message when $2, the queue after -d, is
        // "recusada".
        script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nn=0\n"
                                    "while [ ! -e '%2' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                                    "cat > '%3'\n[ \"$2\" = recusada ] && { echo 'lp: fila recusada' >&2; exit 1; }\nexit 0\n")
                         .arg(args, go, out).toUtf8());
        script.close();
        // Without the owner's execute bit the program could not be started as the print command.
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        RawPrinter::setProgram(script.fileName());

        MatrixPage page(33, 96);
        page.text(1, 1, QStringLiteral("RECIBO"), MatrixPage::Title);
        page.text(2, 1, QString(96, '='));
        MatrixPreview preview(page);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        ModalAnswer choose([](QWidget *w) {
            qobject_cast<QInputDialog *>(w)->setTextValue(QStringLiteral("matricial"));
            static_cast<QDialog *>(w)->accept();
        });
        // print() returns true as soon as the job is handed over, before the spooler has finished.
        QVERIFY(preview.print());
        QVERIFY(choose.answered());
        // Back at once, while lp still waits: the window is drawn, says what it is doing, and its
        // closing commands wait for the outcome.
        QVERIFY(!QFile::exists(out));
        QVERIFY(preview.isSending());
        QVERIFY(preview.lblEnvio->isVisible());
        QVERIFY(!preview.btnImprimir->isEnabled() && !preview.btnCancelar->isEnabled());
        QVERIFY(!preview.grab().isNull());
        // Closing is refused while a job is being sent: the window stays up and a second print is
        // declined.
        preview.reject();
        QVERIFY(preview.isVisible());
        QVERIFY(!preview.print());

        // Creating the go file lets the script read the job and exit successfully, after which the
        // preview closes as accepted.
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_VERIFY(!preview.isVisible());
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        QFile job(out);
        QVERIFY(job.open(QIODevice::ReadOnly));
        QCOMPARE(job.readAll(), page.escp());
        QFile given(args);
        QVERIFY(given.open(QIODevice::ReadOnly));
        // The queue follows -d and raw mode is requested with -o raw.
        QCOMPARE(given.readAll().trimmed(), QByteArray("-d matricial -o raw"));

        // A queue the spooler refuses: its message comes afterwards, and the preview stays open.
        MatrixPreview again(page);
        again.show();
        ModalAnswer refused([](QWidget *w) {
            qobject_cast<QInputDialog *>(w)->setTextValue(QStringLiteral("recusada"));
            static_cast<QDialog *>(w)->accept();
        });
        // This answer is given to the message box that reports the spooler's refusal.
        ModalAnswer error(QMessageBox::Ok);
        QVERIFY(again.print());
        // wait() lets events run until the message box has appeared and been answered.
        QVERIFY(error.wait());
        QVERIFY2(error.text().contains("lp: fila recusada"), qPrintable(error.text()));
        QVERIFY(again.isVisible());
        QVERIFY(!again.isSending());
        // After the failure the print and cancel buttons are enabled again.
        QVERIFY(again.btnImprimir->isEnabled() && again.btnCancelar->isEnabled());

        // lp missing altogether.
        RawPrinter::setProgram(dir.filePath("nao-existe"));
        // The queue prompt is accepted as it stands, and the missing program then yields its own
        // message.
        ModalAnswer choose3([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        ModalAnswer missing(QMessageBox::Ok);
        QVERIFY(again.print());
        QVERIFY(missing.wait());
        QVERIFY2(missing.text().contains("Não foi possível executar o comando lp"), qPrintable(missing.text()));
        // Cancelling closes the preview with a rejected result.
        again.btnCancelar->click();
        QCOMPARE(again.result(), int(QDialog::Rejected));
    }

    void previewReportsAFailedPrint()
    {
        MatrixPage page(33, 96);
        page.text(1, 1, "X");
        // A sender that fails and fills in the error text, which the preview shows to the user.
        RawPrinter::setSender([](const QString &, const QByteArray &, QString *error) {
            *error = QStringLiteral("lp: The printer or class does not exist.");
            return false;
        });
        MatrixPreview preview(page);
        preview.show();
        ModalAnswer choose([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        ModalAnswer error(QMessageBox::Ok);
        preview.btnImprimir->click();
        QVERIFY(error.wait());
        QVERIFY(error.text().contains("does not exist"));
        // A failed send is reported with the critical icon.
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QVERIFY(preview.isVisible()); // the user may try again, save or cancel

        // Cancelling the choice of queue prints nothing.
        bool called = false;
        // The assignment sets the flag and also returns true, so a call would both be recorded and
        // succeed.
        RawPrinter::setSender([&](const QString &, const QByteArray &, QString *) { return called = true; });
        // Rejecting the queue prompt must stop before the sender is called.
        ModalAnswer cancel([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
        preview.btnImprimir->click();
        QVERIFY(cancel.answered());
        QVERIFY(!called);
        QVERIFY(preview.isVisible());
        preview.btnCancelar->click();
        QCOMPARE(preview.result(), int(QDialog::Rejected));
    }

    void previewSavesTheBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("recibo.prn");
        MatrixPage page(33, 80);
        page.frame(17, 1, 20, 80);
        page.text(18, 2, QStringLiteral("A IMPORTÂNCIA DE: R$ 1.234,56"), MatrixPage::Bold);
        MatrixPreview preview(page);
        preview.show();
        // The file dialog is pointed at a path in the temporary directory and accepted.
        ModalAnswer save([&](QWidget *w) {
            auto *ask = qobject_cast<QFileDialog *>(w);
            QVERIFY(ask);
            ask->selectFile(path);
            static_cast<QDialog *>(ask)->accept();
        });
        preview.btnSalvar->click();
        QVERIFY(save.answered());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file holds the same bytes escp produces, with no extra framing.
        QCOMPARE(file.readAll(), page.escp());
        QCOMPARE(preview.result(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN builds an application that can show widgets, which the preview tests need.
QTEST_MAIN(TstMatrixPage)
#include "tst_matrixpage.moc"
