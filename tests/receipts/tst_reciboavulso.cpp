// The ad-hoc receipt: its fields, the amount and its words, the client search and the receipt page.
#include "amountboxcheck.h"
#include "modal.h"
#include "testdb.h"
#include "testsession.h"
#include "platform/listmodel.h"
#include "platform/matrixpage.h"
#include "platform/matrixpreview.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "receipts/tfrmpesquisaclienteavulso.h"
#include "receipts/tfrmreciboavulso.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// The machine's date is 20/03/2024 for these tests.
class FixedToday : public SystemServices
{
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 20), QTime(9, 30)); }
};

QString box(const QString &inner)
{
    // Builds one framed row of the amount box: a vertical bar, the inner text padded with spaces
    // to 78 columns, and a closing bar, 80 characters in all. That matches the 80 columns the
    // receipt page reports. leftJustified does not cut longer text, so an inner text over 78
    // characters gives a longer row.
    return QStringLiteral("║") + inner.leftJustified(78) + QStringLiteral("║");
}

QString frameEdge(bool top)
{
    // Builds the top or bottom edge of the same 80-column frame, choosing the corner characters by
    // `top`.
    return (top ? QStringLiteral("╔") : QStringLiteral("╚")) + QString(78, QChar(u'═'))
           + (top ? QStringLiteral("╗") : QStringLiteral("╝"));
}

bool showActive(QWidget &w)
{
    // Focus checks such as hasFocus and focusWidget need an active window, so the tests that
    // click, type or Tab first require this to return true.
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Clicks the amount (which empties it), types `typed` and leaves with Tab.
void typeAmount(TfrmReciboAvulso &w, const QString &typed)
{
    // The click must leave the field empty before typing, which the checks below make a
    // precondition. QVERIFY and QCOMPARE in this helper return from the helper only, though the
    // failure is still recorded for the running test.
    QTest::mouseClick(w.edtValor, Qt::LeftButton);
    QVERIFY(w.edtValor->hasFocus());
    QCOMPARE(w.edtValor->text(), QString());
    QTest::keyClicks(w.edtValor, typed);
    QTest::keyClick(w.edtValor, Qt::Key_Tab);
}

QStringList listed(TfrmPesquisaClienteAvulso *s)
{
    QStringList out;
    // Reads column 1, the name column titled "Aluno", of every row in the dialog's current order.
    for (int r = 0; r < s->qryClientes->rowCount(); ++r)
        out << s->qryClientes->index(r, 1).data().toString();
    return out;
}

void selectClient(TfrmPesquisaClienteAvulso *s, const QString &name)
{
    // The first row whose cliente field equals the name exactly becomes the grid's current row, on
    // the name column. With no such row the test fails through QFAIL, which returns from this
    // helper only.
    for (int r = 0; r < s->qryClientes->rowCount(); ++r)
        if (s->qryClientes->value(r, "cliente").toString() == name) {
            s->grdClientes->setCurrentIndex(s->qryClientes->index(r, 1));
            return;
        }
    QFAIL(qPrintable("client not listed: " + name));
}

}

class TstReciboAvulso : public QObject
{
    Q_OBJECT

    FixedToday m_today;

private slots:
    void initTestCase()
    {
        // Runs once for the whole run. The fixed clock stays installed until cleanupTestCase
        // clears it, so the installed pointer never outlives m_today.
        TESTDB_INIT();
        SystemServices::setInstance(&m_today);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init()
    {
        // Runs before every test function and every data row. Each one starts from a reset
        // database, logged in as user 3 "joana", whose name is printed under the signature line.
        // The client "100% SEGURO" holds a percent sign so the search can be checked for matching
        // it as plain text.
        TestDb::reset();
        TestSession::logIn(3, "joana");
        Sql::exec("insert into cadempresa (fantasia, cnpj, ie, telefone, fax, mensagem, cidade) values "
                  "('CORRETORA ÊXITO', '12.345.678/0001-90', '123.456.789.110', '(11)3333-4444', "
                  "'(11)3333-5555', 'SEGUROS DE AUTOMÓVEIS, VIDA E RESIDÊNCIA', 'SÃO PAULO')");
        Sql::exec("insert into cadcliente (cliente, endereco, bairro, cidade, uf) values "
                  "('MARIA SILVA', 'RUA DAS ACÁCIAS, 12', 'JARDIM', 'CAMPINAS', 'SP'), "
                  "('ANA MARIA', 'AV. BRASIL, 500', 'CENTRO', 'SANTOS', 'SP'), "
                  "('MARCOS LIMA', 'RUA B, 7', 'VILA NOVA', 'CURITIBA', 'PR'), "
                  "('100% SEGURO', 'RUA C', 'BAIRRO C', 'CIDADE C', 'RJ')");
    }
    // After each test, no message box or dialog may be left open without an answer.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensWithItsFields()
    {
        TfrmReciboAvulso w;
        QCOMPARE(w.windowTitle(), QString("Emissão de Recibo Avulso"));
        QStringList captions;
        // Each caption is found through the label whose buddy is the field, and '&' mnemonic
        // markers are removed before comparing.
        for (QLineEdit *e : {w.edtValor, w.edtExtenso, w.edtCliente, w.edtEndereco, w.edtBairro, w.edtCidade,
                             w.edtUF, w.edtReferente}) {
            QLabel *caption = nullptr;
            for (QLabel *l : w.findChildren<QLabel *>())
                if (l->buddy() == e)
                    caption = l;
            QVERIFY(caption);
            captions << caption->text().remove('&');
        }
        QCOMPARE(captions, QStringList({"Valor:", "Valor por extenso:", "Cliente:", "Endereço:", "Bairro:",
                                        "Cidade:", "UF", "Referente a:"}));
        // The amount in words is only ever filled by the window from the amount, so the user
        // cannot edit it.
        QVERIFY(w.edtExtenso->isReadOnly());
        QCOMPARE(w.btnPesquisar->text(), QString("Pesquisar"));
        QCOMPARE(w.btnImprimir->text(), QString("Imprimir"));
        QCOMPARE(w.btnSair->text(), QString("Sair"));
        // The company row inserted in init is already loaded when the window is built.
        QCOMPARE(w.company().fantasia, QString("CORRETORA ÊXITO"));
    }

    void amountIsRewritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("words");
        // Each row gives the text typed, the amount shown after leaving the field, and its words.
        // For example "10,999" rounds to R$ 11,00, and the words then have no cents part: "onze
        // reais".
        QTest::newRow("comma") << "12,5" << "R$ 12,50" << "doze reais e cinquenta centavos";
        QTest::newRow("thousand") << "1500" << "R$ 1.500,00" << "mil e quinhentos reais";
        QTest::newRow("point") << "0.75" << "R$ 0,75" << "setenta e cinco centavos";
        QTest::newRow("millions") << "2345678,9" << "R$ 2.345.678,90"
                                  << "dois milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito "
                                     "reais e noventa centavos";
        QTest::newRow("cents rounded") << "10,999" << "R$ 11,00" << "onze reais";
        QTest::newRow("blanks around") << " 7 " << "R$ 7,00" << "sete reais";
    }
    void amountIsRewritten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, words);
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        QTest::mouseClick(w.edtValor, Qt::LeftButton);
        QTest::keyClicks(w.edtValor, typed);
        // While the user types, a comma is entered as a point, so "12,5" reads "12.5". The
        // currency form only appears after leaving the field.
        QCOMPARE(w.edtValor->text(), QString(typed).replace(',', '.'));
        QTest::keyClick(w.edtValor, Qt::Key_Tab);
        // QTRY_COMPARE keeps polling until its timeout, so the rewrite need not be done by the
        // time the Tab returns.
        QTRY_COMPARE(w.edtValor->text(), shown);
        QCOMPARE(w.edtExtenso->text(), words);
        // After a valid amount, focus moves on to the client field.
        QCOMPARE(w.focusWidget(), w.edtCliente);
    }

    void notANumberKeepsFieldAndWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entered");
        // The second column is the field text as it stands when rejected. Letters are upper-cased,
        // and a comma turns into a point, so "1,2.3" becomes "1.2.3". A negative amount and a
        // typed currency sign are both rejected.
        QTest::newRow("letters") << "abc" << "ABC";
        QTest::newRow("two marks") << "1,2.3" << "1.2.3";
        QTest::newRow("negative") << "-5" << "-5";
        QTest::newRow("currency typed") << "R$ 5" << "R$ 5";
    }
    void notANumberKeepsFieldAndWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entered);
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        // A valid amount is entered first so the test can show that a rejected entry leaves the
        // earlier words in place.
        typeAmount(w, "12,5");
        QTRY_COMPARE(w.edtValor->text(), QString("R$ 12,50"));

        // The answer is set up before typing, because the error box opens when the field is left.
        ModalAnswer ok(QMessageBox::Ok);
        typeAmount(w, typed);
        QTRY_VERIFY(ok.answered());
        QCOMPARE(ok.icon(), QMessageBox::Critical);
        // The message quotes the text exactly as it stood in the field, between single quotes.
        QCOMPARE(ok.text(), "'" + entered + "' não é um valor numérico válido");
        QCOMPARE(w.edtValor->text(), entered);
        QCOMPARE(w.edtExtenso->text(), QString("doze reais e cinquenta centavos"));
        // Back in the amount to mend it.
        QTRY_COMPARE(w.focusWidget(), w.edtValor);
        // Once the box has closed, the window is made active again so the focus checks below can
        // be trusted.
        QVERIFY(showActive(w)); // the window manager's part once the box is gone
        QVERIFY(w.edtValor->hasFocus());
        // Ctrl+A selects the rejected text so that "20" replaces it rather than adding to it.
        QTest::keyClick(w.edtValor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.edtValor, "20");
        QTest::keyClick(w.edtValor, Qt::Key_Return); // Enter leaves it too
        QTRY_COMPARE(w.edtValor->text(), QString("R$ 20,00"));
        QCOMPARE(w.edtExtenso->text(), QString("vinte reais"));
    }

    void amountPassedThroughStaysAsItIs()
    {
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        typeAmount(w, "12,5");
        QTRY_COMPARE(w.edtValor->text(), QString("R$ 12,50"));
        QCOMPARE(w.focusWidget(), w.edtCliente);

        // Entered with the keyboard and left unchanged: still the same amount, no message.
        QTest::keyClick(w.edtCliente, Qt::Key_Backtab);
        QCOMPARE(w.focusWidget(), w.edtValor);
        QTest::keyClick(w.edtValor, Qt::Key_Tab);
        // The short wait gives a wrongly raised message box time to appear before the check that
        // there is none.
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.edtValor->text(), QString("R$ 12,50"));
        QCOMPARE(w.edtExtenso->text(), QString("doze reais e cinquenta centavos"));

        // Emptied by a click and left without a new amount: the amount comes back.
        QTest::mouseClick(w.edtValor, Qt::LeftButton);
        QCOMPARE(w.edtValor->text(), QString());
        QTest::keyClick(w.edtValor, Qt::Key_Tab);
        QTRY_COMPARE(w.edtValor->text(), QString("R$ 12,50"));
        QCOMPARE(w.edtExtenso->text(), QString("doze reais e cinquenta centavos"));
    }

    void commaIsTypedAsPoint_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Cliente") << "edtCliente";
        QTest::newRow("Endereço") << "edtEndereco";
        QTest::newRow("Bairro") << "edtBairro";
        QTest::newRow("Cidade") << "edtCidade";
        QTest::newRow("Referente a") << "edtReferente";
    }
    // In the typed text fields, letters are upper-cased and a comma is entered as a point. "rua a,
    // 10. fundos" becomes "RUA A. 10. FUNDOS".
    void commaIsTypedAsPoint()
    {
        QFETCH(QString, field);
        TfrmReciboAvulso w;
        // The field is looked up by object name, so each data row must hold the field's
        // objectName.
        auto *edit = w.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QTest::keyClicks(edit, "rua a, 10. fundos");
        QCOMPARE(edit->text(), QString("RUA A. 10. FUNDOS"));
        // Texts copied in by the window keep their commas.
        edit->setText("RUA B, 2");
        // Text set by code keeps its commas. This is how the search copies an address such as "RUA
        // DAS ACÁCIAS, 12" unchanged.
        QCOMPARE(edit->text(), QString("RUA B, 2"));
    }

    void searchCopiesNameAndAddress()
    {
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        w.edtReferente->setText("MENSALIDADE");
        QStringList opened, afterTyping, escaped;
        // The callback runs against the search dialog while it is open. It stores what it sees in
        // the captured lists, and those are compared after the click returns, because a QCOMPARE
        // failing inside the callback returns only from the callback.
        ModalAnswer search([&](QWidget *d) {
            auto *s = qobject_cast<TfrmPesquisaClienteAvulso *>(d);
            QVERIFY(s);
            QCOMPARE(s->windowTitle(), QString("Pesquisa Aluno Recibo Avulso"));
            QCOMPARE(s->lblPrompt->text(), QString("Digite o nome do aluno desejado:"));
            QCOMPARE(s->qryClientes->headerData(0, Qt::Horizontal).toString(), QString("Código"));
            QCOMPARE(s->qryClientes->headerData(1, Qt::Horizontal).toString(), QString("Aluno"));
            opened = listed(s);
            // The percent sign is matched as a character, not as a wildcard, so only "100% SEGURO"
            // is listed.
            s->edtPesquisa->setText("100%");
            escaped = listed(s);
            s->edtPesquisa->clear();
            // The search field upper-cases what is typed, and filters on the start of the name as
            // each key is typed.
            QTest::keyClicks(s->edtPesquisa, "mar");
            QCOMPARE(s->edtPesquisa->text(), QString("MAR"));
            afterTyping = listed(s);
            selectClient(s, "MARIA SILVA");
            s->grdClientes->setFocus();
            // Enter on the grid accepts the current row and closes the dialog.
            QTest::keyClick(s->grdClientes, Qt::Key_Return);
        });
        w.btnPesquisar->click();
        QVERIFY(search.answered());
        // When the dialog opens, every client is listed in name order.
        QCOMPARE(opened, QStringList({"100% SEGURO", "ANA MARIA", "MARCOS LIMA", "MARIA SILVA"}));
        QCOMPARE(escaped, QStringList({"100% SEGURO"}));
        // The start of the name only: ANA MARIA stays out.
        QCOMPARE(afterTyping, QStringList({"MARCOS LIMA", "MARIA SILVA"}));
        QCOMPARE(w.edtCliente->text(), QString("MARIA SILVA"));
        QCOMPARE(w.edtEndereco->text(), QString("RUA DAS ACÁCIAS, 12"));
        QCOMPARE(w.edtBairro->text(), QString("JARDIM"));
        QCOMPARE(w.edtCidade->text(), QString("CAMPINAS"));
        QCOMPARE(w.edtUF->text(), QString("SP"));
        // The search copies name and address fields only, so "Referente a" keeps what was set
        // before.
        QCOMPARE(w.edtReferente->text(), QString("MENSALIDADE"));
        // The search dialog is no longer a child of the window once it has closed.
        QVERIFY(w.findChildren<TfrmPesquisaClienteAvulso *>().isEmpty());
    }

    void searchByDoubleClickOrLeftWithSair()
    {
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        ModalAnswer dbl([&](QWidget *d) {
            auto *s = qobject_cast<TfrmPesquisaClienteAvulso *>(d);
            selectClient(s, "MARCOS LIMA");
            const QRect cell = s->grdClientes->visualRect(s->grdClientes->currentIndex());
            // A double click on the centre of the current row's name cell accepts that row, the
            // same as Enter does.
            QTest::mouseClick(s->grdClientes->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(s->grdClientes->viewport(), Qt::LeftButton, {}, cell.center());
        });
        w.btnPesquisar->click();
        QVERIFY(dbl.answered());
        QCOMPARE(w.edtCliente->text(), QString("MARCOS LIMA"));
        QCOMPARE(w.edtUF->text(), QString("PR"));

        ModalAnswer sair([&](QWidget *d) {
            auto *s = qobject_cast<TfrmPesquisaClienteAvulso *>(d);
            selectClient(s, "ANA MARIA");
            // Sair closes the search without copying the selected ANA MARIA, so the earlier client
            // stays.
            s->btnSair->click();
        });
        w.btnPesquisar->click();
        QVERIFY(sair.answered());
        QCOMPARE(w.edtCliente->text(), QString("MARCOS LIMA"));
        QCOMPARE(w.edtCidade->text(), QString("CURITIBA"));
    }

    void receiptPageLineByLine()
    {
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        typeAmount(w, "1500");
        QTRY_COMPARE(w.edtValor->text(), QString("R$ 1.500,00"));
        // The name is set by code so its accent reaches the field. The page prints it without the
        // accent, as "JOSE DA SILVA".
        w.edtCliente->setText("JOSÉ DA SILVA");
        // Typed fields are upper-cased and their commas become points. The page shows "RUA DAS
        // FLORES. 100" joined to the bairro by " - ".
        QTest::keyClicks(w.edtEndereco, "rua das flores, 100");
        QTest::keyClicks(w.edtBairro, "centro");
        QTest::keyClicks(w.edtCidade, "campinas");
        QTest::keyClicks(w.edtUF, "sp");
        QTest::keyClicks(w.edtReferente, "aluguel de marco");
        // The company row is read again for each print.
        Sql::exec("update cadempresa set fantasia = 'CORRETORA NOVA ERA'");

        // Two answers are queued: Yes to the question, then the preview, which is cancelled. The
        // page is still built and kept, and receipt() then returns it.
        ModalAnswer yes(QMessageBox::Yes);
        bool previewed = false;
        ModalAnswer preview([&](QWidget *d) {
            auto *p = qobject_cast<MatrixPreview *>(d);
            QVERIFY(p);
            previewed = true;
            QCOMPARE(p->windowTitle(), QString("Recibo"));
            p->btnCancelar->click();
        });
        w.btnImprimir->click();
        QVERIFY(yes.answered());
        QCOMPARE(yes.text(), QString("Deseja imprimir o Recibo agora?"));
        QCOMPARE(yes.caption(), QString("Atenção"));
        QCOMPARE(yes.icon(), QMessageBox::Information);
        QVERIFY(previewed);

        const MatrixPage &page = w.receipt();
        // The receipt is one page of 33 lines by 80 columns.
        QCOMPARE(page.lines(), 33);
        QCOMPARE(page.columns(), 80);
        QCOMPARE(page.pageCount(), 1);
        // Any line left out of this map must be empty, since value() gives an empty string for it.
        // Accents are dropped on the page, for example "ÊXITO" and "AUTOMÓVEIS". The signer's
        // login is indented 29 spaces.
        const QMap<int, QString> expected = {
            {1, QString(80, '=')},
            {3, "    CNPJ: 12.345.678/0001-90 INSCRICAO ESTADUAL: 123.456.789.110"},
            {4, QString(19, ' ') + "TELEFONE: (11)3333-4444  FAX: (11)3333-5555"},
            {5, QString(9, ' ') + "SEGUROS DE AUTOMOVEIS, VIDA E RESIDENCIA"},
            {6, QString(80, '=')},
            {8, QString(80, '-')},
            {9, "RECEBEMOS DO(A) SR(A):"},
            {10, "JOSE DA SILVA"},
            {12, "ENDERECO:"},
            {13, "RUA DAS FLORES. 100 - CENTRO"},
            {14, "CAMPINAS - SP"},
            {17, frameEdge(true)},
            {18, box("A IMPORTANCIA DE: R$ 1.500,00")},
            {19, box("(mil e quinhentos reais)")},
            {20, frameEdge(false)},
            {23, "REFERENTE A:"},
            {24, "ALUGUEL DE MARCO"},
            {27, "SAO PAULO, 20/03/2024"},
            {30, "ASSINATUTA DO EMITENTE: _____________________________"},
            {31, QString(29, ' ') + "joana"},
        };
        for (int line = 1; line <= 33; ++line) {
            if (line == 2 || line == 7)
                continue;
            QCOMPARE(page.lineText(0, line), expected.value(line));
        }

        // The two centred titles, expanded, centred on column 40.
        QMap<int, QString> centred;
        for (const MatrixPage::Item &item : page.items(0))
            if (item.line == 2 || item.line == 7) {
                centred.insert(item.line, item.text);
                // The centre is measured in page units, as the item's x plus half its width. It
                // must be within one unit of 39.5 columns' worth of units.
                const double centre = item.x + item.width() / 2.0;
                QVERIFY2(qAbs(centre - 39.5 * MatrixPage::ColumnUnits) <= 1.0, qPrintable(QString::number(centre)));
            }
        // The company title comes from the row updated just before printing, so the company is
        // read again for each print. The receipt title is spaced out letter by letter, with a
        // trailing space.
        QCOMPARE(centred, (QMap<int, QString>{{2, "CORRETORA NOVA ERA"}, {7, "R E C I B O "}}));

        // Styles and preview colours, line by line (the frame aside).
        QMap<int, QPair<MatrixPage::Style, QColor>> styles;
        // Frame rows are told apart by their first box-drawing character. QMap::insert overwrites,
        // so the last item on a line decides that line's style.
        for (const MatrixPage::Item &item : page.items(0))
            if (!item.text.startsWith(QStringLiteral("║")) && !item.text.startsWith(QStringLiteral("╔"))
                && !item.text.startsWith(QStringLiteral("╚")))
                styles.insert(item.line, {item.style, item.colour});
        // The heading prints in blue, with the slogan and the receipt title in red, and the body
        // prints in black.
        const QColor blue(Qt::blue), red(Qt::red), black(Qt::black);
        using S = MatrixPage::Style;
        const QMap<int, QPair<MatrixPage::Style, QColor>> wanted = {
            {1, {S::Default, blue}},  {2, {S::Title, blue}},   {3, {S::Normal, blue}},   {4, {S::Bold, blue}},
            {5, {S::Bold, red}},      {6, {S::Default, blue}}, {7, {S::Title, red}},     {8, {S::Default, blue}},
            {9, {S::Normal, black}},  {10, {S::Bold, black}},  {12, {S::Normal, black}}, {13, {S::Bold, black}},
            {14, {S::Bold, black}},   {18, {S::Bold, black}},  {19, {S::Bold, black}},   {23, {S::Normal, black}},
            {24, {S::Normal, black}}, {27, {S::Normal, black}}, {30, {S::Normal, black}}, {31, {S::Bold, black}},
        };
        QCOMPARE(styles, wanted);
    }

    // Long amounts in words print whole inside the frame, which takes a line more for each further
    // line of words; what follows the box stays where it was.
    void longAmountsInWordsStayInsideTheFrame_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("wordLines");
        // The third column is the number of lines the words take inside the frame. The largest
        // amount needs three lines; 1.500,00 fits on one.
        QTest::newRow("87.777,77") << "87777,77" << "A IMPORTÂNCIA DE: R$ 87.777,77" << 2;
        QTest::newRow("1.234.567,89") << "1234567,89" << "A IMPORTÂNCIA DE: R$ 1.234.567,89" << 2;
        QTest::newRow("999.999.999,99") << "999999999,99" << "A IMPORTÂNCIA DE: R$ 999.999.999,99" << 2;
        QTest::newRow("999.999.999.999,99, the largest") << "999999999999,99"
                                                         << "A IMPORTÂNCIA DE: R$ 999.999.999.999,99" << 3;
        QTest::newRow("fits one line") << "1500" << "A IMPORTÂNCIA DE: R$ 1.500,00" << 1;
    }
    void longAmountsInWordsStayInsideTheFrame()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(int, wordLines);
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        typeAmount(w, typed);
        w.edtReferente->setText("SERVICOS");
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer cancel([](QWidget *d) { qobject_cast<MatrixPreview *>(d)->btnCancelar->click(); });
        w.btnImprimir->click();
        QVERIFY(cancel.answered());
        const MatrixPage &page = w.receipt();
        const QString wrong = AmountBoxCheck::problem(page, 17, label, w.edtExtenso->text(), wordLines);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(page.lineText(0, 23), QString("REFERENTE A:"));
        QCOMPARE(page.lineText(0, 24), QString("SERVICOS"));
        for (int line = 17 + 3 + wordLines; line <= 22; ++line)
            QCOMPARE(page.lineText(0, line), QString());
    }

    void printTakesTheAmountBeingTyped()
    {
        TfrmReciboAvulso w;
        QVERIFY(showActive(w));
        QTest::mouseClick(w.edtValor, Qt::LeftButton);
        // Without a Tab the amount is still being typed, and printing must rewrite it first.
        QTest::keyClicks(w.edtValor, "99,9");
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer cancel([](QWidget *d) { qobject_cast<MatrixPreview *>(d)->btnCancelar->click(); });
        w.btnImprimir->click();
        QVERIFY(cancel.answered());
        QCOMPARE(w.edtValor->text(), QString("R$ 99,90"));
        QCOMPARE(w.receipt().lineText(0, 18), box("A IMPORTANCIA DE: R$ 99,90"));
        QCOMPARE(w.receipt().lineText(0, 19), box("(noventa e nove reais e noventa centavos)"));

        // Not a number: the message, and no question.
        QTest::mouseClick(w.edtValor, Qt::LeftButton);
        // "x" is upper-cased to "X". With a rejected amount only the error box is answered,
        // because the question is never asked.
        QTest::keyClicks(w.edtValor, "x");
        ModalAnswer error(QMessageBox::Ok);
        w.btnImprimir->click();
        QVERIFY(error.answered());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QCOMPARE(w.edtValor->text(), QString("X"));

        // No prints nothing.
        w.edtValor->setText("R$ 99,90");
        ModalAnswer no(QMessageBox::No);
        // The page from the earlier print, which had no client, is the one compared. After No it
        // must have the same number of items and still no client name.
        const int before = w.receipt().items(0).size();
        w.edtCliente->setText("OUTRO");
        w.btnImprimir->click();
        QVERIFY(no.answered());
        QCOMPARE(w.receipt().items(0).size(), before);
        QCOMPARE(w.receipt().lineText(0, 10), QString());
    }
};

QTEST_MAIN(TstReciboAvulso)
#include "tst_reciboavulso.moc"
