// Shared widgets: case edits, masked edits, focus colour, accessible names.
#include "platform/formats.h"
#include "platform/widgets.h"
#include <QFormLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

// Exercises the shared input widgets, one behaviour per slot: case-forcing line edits fed
// character by character, masked edits filled from their first slot, a date edit that parses or
// rejects what was typed, a focus highlight that follows the focused edit, and accessible names
// given to controls without a caption. Data-driven slots pair a _data table with a body that
// fetches each column by name, so the body runs once per row. Most slots build their widgets on
// the stack and read results straight from them; the focus slot shows a real window and waits for
// it to become active first.
class TstWidgets : public QObject
{
    Q_OBJECT

    static void typeText(QWidget *w, const QString &text)
    {
        // keyClicks cannot carry non-ASCII letters; send each character as a key event with its text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

private slots:
    // Runs once before any slot, so every widget below formats and parses under the locale Fmt
    // installs on the application.
    void initTestCase() { Fmt::installLocale(QCoreApplication::instance()); }

    void caseEdits_data()
    {
        QTest::addColumn<int>("letterCase");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Accented lower-case letters must come out upper-cased, e.g. ã becomes Ã, which is why
        // the body types with typeText rather than keyClicks.
        QTest::newRow("upper") << int(CaseLineEdit::Upper) << 50 << "joão da silva" << "JOÃO DA SILVA";
        QTest::newRow("upper keeps symbols") << int(CaseLineEdit::Upper) << 50 << "d'ávila 100%" << "D'ÁVILA 100%";
        QTest::newRow("lower") << int(CaseLineEdit::Lower) << 7 << "SeNhA" << "senha";
        // Nineteen letters against a limit of 15: the edit keeps the first fifteen, A to O, and
        // drops the rest.
        QTest::newRow("max length") << int(CaseLineEdit::Upper) << 15 << "abcdefghijklmnopqrs" << "ABCDEFGHIJKLMNO";
    }
    void caseEdits()
    {
        QFETCH(int, letterCase);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // The case travels through the data table as an int and is cast back to the enum here.
        CaseLineEdit edit(CaseLineEdit::Case(letterCase), maxLength);
        typeText(&edit, typed);
        QCOMPARE(edit.text(), shown);
    }

    void caseEditKeepsTheCaret()
    {
        UpperLineEdit edit;
        QTest::keyClicks(&edit, "ac");
        // Left puts the caret between A and C; if upper-casing moved the caret to the end, the
        // next letter would give ACB instead of ABC.
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClicks(&edit, "b");
        QCOMPARE(edit.text(), QString("ABC"));
    }

    void maskedValues_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("complete");
        QTest::newRow("cpf") << Masks::Cpf << "11144477735" << "111.444.777-35" << true;
        QTest::newRow("cnpj") << Masks::Cnpj << "11222333000181" << "11.222.333/0001-81" << true;
        QTest::newRow("cep") << Masks::Cep << "14010000" << "14.010-000" << true;
        // Only the area code is filled, so the value keeps the literal separators around blank
        // slots and is not complete, yet it does not count as blank.
        QTest::newRow("phone partial") << Masks::Phone << "16" << "(16)    -    " << false;
        QTest::newRow("blank is empty") << Masks::Cpf << "" << "" << false;
    }
    void maskedValues()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(bool, complete);
        MaskedEdit edit(mask);
        edit.setFocus();
        // Typing must start at the first mask slot; otherwise the keys would land wherever the
        // caret happens to be.
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.value(), value);
        QCOMPARE(edit.isComplete(), complete);
        QCOMPARE(edit.isBlank(), typed.isEmpty());
    }

    void dateEdit()
    {
        DateEdit edit;
        QVERIFY(!edit.date().isValid());
        edit.setCursorPosition(0);
        // Digits fill the mask day first: 05, 01, 2009 reads as 5 January 2009.
        QTest::keyClicks(&edit, "05012009");
        QCOMPARE(edit.date(), QDate(2009, 1, 5));
        // An invalid QDate blanks the edit, so the next keys fill an empty mask.
        edit.setDate(QDate());
        QVERIFY(edit.isBlank());
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, "31022009");
        // 31/02/2009 is no calendar day, so date() throws ConversionError instead of returning an
        // invalid QDate.
        QVERIFY_THROWS_EXCEPTION(ConversionError, edit.date());
        edit.setDate(QDate(2026, 12, 13));
        QCOMPARE(edit.text(), QString("13/12/2026"));
    }

    void yellowWhileFocused()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *a = new QLineEdit;
        auto *b = new QLineEdit;
        layout->addWidget(a);
        layout->addWidget(b);
        FocusStyle::highlightAll(&window);
        window.show();
        // Focus only reaches widgets of an active window, so the colour checks would fail without
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        a->setFocus();
        // QTRY_COMPARE polls, since the palette may change only after the focus event is
        // processed.
        QTRY_COMPARE(a->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(b->palette().color(QPalette::Base), QColor(Qt::white));
        b->setFocus();
        QTRY_COMPARE(b->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(a->palette().color(QPalette::Base), QColor(Qt::white));
    }

    void uncaptionedControlsGetTheirName()
    {
        QWidget window;
        auto *form = new QFormLayout(&window);
        auto *named = new QLineEdit;
        named->setObjectName("edtNome");
        form->addRow("&Nome:", named);
        auto *search = new QLineEdit;
        search->setObjectName("edtPesquisa");
        form->addRow(search);
        auto *grid = new QTableView;
        grid->setObjectName("DBGrid1");
        form->addRow(grid);
        AccessibleNames::nameUncaptioned(&window);
        // The captioned row gets no accessible name of its own; only the two rows added without a
        // label get their object names.
        QCOMPARE(named->accessibleName(), QString());
        QCOMPARE(search->accessibleName(), QString("edtPesquisa"));
        QCOMPARE(grid->accessibleName(), QString("DBGrid1"));
    }
};

QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
