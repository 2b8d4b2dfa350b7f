// The report filter window pattern through a small window of its own: opening, the period and its
// default, filter rows, re-running the search, errors, the empty-result warning and printing.
#include "modal.h"
#include "forms/lookupcombo.h"
#include "forms/reportfilterwindow.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reportdata.h"
#include "testdb.h"
#include "testsession.h"
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Clients registered in a period, optionally of one employee.
class JanelaDeTeste : public ReportFilterWindow
{
public:
    // An empty default period falls back to the base window's default; the second argument turns
    // re-searching on filter changes on or off.
    explicit JanelaDeTeste(const QPair<QDate, QDate> &padrao = {}, bool pesquisaAoMudar = true)
        : m_padrao(padrao)
    {
        // A filter row on employees: its list is read from cadfunc ordered by name, keyed by
        // codfunc and showing nome.
        produtor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Usa o Filtro do Produtor?"),
                              QStringLiteral("Selecione o Produtor:"), QStringLiteral("TODOS OS PRODUTORES"),
                              QStringLiteral("select * from cadfunc order by nome"), QStringLiteral("codfunc"),
                              QStringLiteral("nome"), true});
        qryLista->setColumns({{QStringLiteral("cliente"), QStringLiteral("Cliente")}});
        lblQtde = addTotal(QStringLiteral("Quantidade:"), QStringLiteral("lblQtde"));
        setEmptyWarning(QStringLiteral("Nada no período."));
        setSearchOnChange(pesquisaAoMudar);
        // Called last, after the filter, columns, total and warning are set up; the tests show one
        // search at opening.
        iniciar();
    }
    // Builds the report over the list's current rows, so it reflects whatever the last search left
    // in the list.
    std::unique_ptr<Report> criarRelatorio() override
    {
        auto r = std::make_unique<Report>(QStringLiteral("Clientes"));
        parametrosPadrao(*r);
        r->setRows(linhasDaLista());
        r->detail().text(0, 0, 0, ReportValue::field(QStringLiteral("cliente")));
        return r;
    }

    // Public so the tests can read the filter, the total and the searches this window recorded.
    ReportFilterRow *produtor;
    QLabel *lblQtde;
    // Counts calls to executarPesquisa; the tests use it to tell when a search ran.
    int pesquisas = 0;
    QDate inicio, fim;
    // When set, the search adds an ORDER BY on a column that does not exist, so the statement
    // fails.
    bool comandoErrado = false;

protected:
    QPair<QDate, QDate> periodoPadrao() const override
    {
        // A default whose start date is invalid defers to the base window's period, which the
        // tests show runs from the first of the month to today.
        return m_padrao.first.isValid() ? m_padrao : ReportFilterWindow::periodoPadrao();
    }
    // Receives the period's two dates, records them and refills the list; the employee condition
    // is added only when the filter has a value, and a null value means all employees.
    void executarPesquisa(const QDate &a, const QDate &b) override
    {
        ++pesquisas;
        inicio = a;
        fim = b;
        QString sql = QStringLiteral("select * from cadcliente where dtcadastro between ? and ?");
        QVariantList values{a, b};
        if (!produtor->value().isNull()) {
            sql += QStringLiteral(" and codfunc = ?");
            values << produtor->value();
        }
        qryLista->setQuery(sql + (comandoErrado ? QStringLiteral(" order by coluna_que_nao_existe") : QStringLiteral(" order by cliente")),
                           values);
        // The total label shows the row count of the query just run.
        lblQtde->setText(QString::number(qryLista->rowCount()));
    }

private:
    QPair<QDate, QDate> m_padrao;
};

// The employee codes created by fill, so tests can choose or compare them.
struct Dados {
    int ana = 0, bruno = 0;
};

// Three clients are dated the first of the current month, the first one for BRUNO and two for ANA,
// plus ANTIGO in 2020 with no employee. The month-so-far period therefore gives 3 rows, ANA 2,
// BRUNO 1, and the year 2020 gives 1.
Dados fill()
{
    TestDb::reset();
    // The logged-in name is what the report shows as USUARIO.
    TestSession::logIn(1, QStringLiteral("ADMIN"));
    Dados d;
    d.ana = ReportData::funcionario(QStringLiteral("ANA"));
    d.bruno = ReportData::funcionario(QStringLiteral("BRUNO"));
    const QDate hoje = QDate::currentDate();
    for (int i = 0; i < 3; ++i)
        Sql::exec("insert into cadcliente (cliente, dtcadastro, codfunc) values (?, ?, ?)",
                  {QStringLiteral("CLIENTE %1").arg(i), QDate(hoje.year(), hoje.month(), 1), i == 0 ? d.bruno : d.ana});
    Sql::exec("insert into cadcliente (cliente, dtcadastro) values ('ANTIGO', '2020-01-01')");
    return d;
}

}

class TstReportFilterWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensOnTheMonthSoFarAndSearchesOnce()
    {
        fill();
        JanelaDeTeste w;
        const QDate hoje = QDate::currentDate();
        QCOMPARE(w.d1->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
        QCOMPARE(w.d2->text(), hoje.toString("dd/MM/yyyy"));
        QCOMPARE(w.pesquisas, 1);
        QCOMPARE(w.lblQtde->text(), QStringLiteral("3"));
        QCOMPARE(w.produtor->displayText(), QStringLiteral("TODOS OS PRODUTORES"));
        QVERIFY(!w.produtor->list()->isEnabled());
        // Two employees, read once when the window opens.
        QCOMPARE(w.produtor->list()->count(), 2); // read at opening
        QVERIFY(w.produtor->value().isNull());
        QCOMPARE(w.grdLista->currentIndex().row(), 0);
    }

    void defaultPeriodCanBeOverridden()
    {
        fill();
        JanelaDeTeste w({QDate(2020, 1, 1), QDate(2020, 12, 31)});
        QCOMPARE(w.d1->text(), QStringLiteral("01/01/2020"));
        QCOMPARE(w.inicio, QDate(2020, 1, 1));
        QCOMPARE(w.lblQtde->text(), QStringLiteral("1"));
    }

    // Ticking uses the list's current row (the first one when nothing was chosen), closing the list shows
    // the choice and unticking gives the "all" text back; each re-runs the search.
    void filterRowTickChooseUntick()
    {
        const Dados d = fill();
        JanelaDeTeste w;
        // Ticking picks the list's current row, which is ANA as the first by name, and searches
        // again: 2 of the 3 clients.
        w.produtor->check()->click();
        QCOMPARE(w.pesquisas, 2);
        QVERIFY(w.produtor->list()->isEnabled());
        QCOMPARE(w.produtor->displayText(), QStringLiteral("ANA"));
        QCOMPARE(w.produtor->value(), QVariant(d.ana));
        QCOMPARE(w.lblQtde->text(), QStringLiteral("2"));
        w.produtor->list()->selectKey(d.bruno);
        // Closing the list applies BRUNO; the search may run later, so QTRY waits for the third
        // one.
        w.produtor->list()->hidePopup();
        QTRY_COMPARE(w.pesquisas, 3);
        QCOMPARE(w.produtor->displayText(), QStringLiteral("BRUNO"));
        QCOMPARE(w.lblQtde->text(), QStringLiteral("1"));
        w.produtor->check()->click();
        QCOMPARE(w.pesquisas, 4);
        QCOMPARE(w.produtor->displayText(), QStringLiteral("TODOS OS PRODUTORES"));
        QVERIFY(w.produtor->value().isNull());
        QCOMPARE(w.lblQtde->text(), QStringLiteral("3"));
    }

    void noSearchOnChangeWhenTheWindowSaysSo()
    {
        fill();
        JanelaDeTeste w({}, false);
        w.produtor->check()->click();
        // With searching on change turned off, ticking runs no search and the count stays 3.
        QCOMPARE(w.pesquisas, 1);
        QCOMPARE(w.lblQtde->text(), QStringLiteral("3"));
    }

    // A list marked so reads its rows again when the mouse opens it, keeping the current row.
    void listRereadOnMouseActivation()
    {
        const Dados d = fill();
        JanelaDeTeste w;
        w.produtor->check()->click();
        w.produtor->list()->selectKey(d.bruno);
        // Added after the list was read: the count stays 2 until the mouse opens the list.
        ReportData::funcionario(QStringLiteral("AARÃO NOVO"));
        QCOMPARE(w.produtor->list()->count(), 2);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w.produtor->list()->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.produtor->list(), &press);
        w.produtor->list()->hidePopup();
        QCOMPARE(w.produtor->list()->count(), 3);
        // The reread list sorts by name, so the new employee comes first while the chosen BRUNO
        // stays selected.
        QCOMPARE(w.produtor->list()->itemText(0), QStringLiteral("AARÃO NOVO"));
        QCOMPARE(w.produtor->value(), QVariant(d.bruno));
    }

    void invalidPeriodDate_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        // A blank field appears in the message as the empty input mask.
        QTest::newRow("blank start") << "" << "31/05/2024" << "A data inicial do período (  /  /    ) não é uma data válida.";
        QTest::newRow("30 February") << "01/02/2024" << "30/02/2024" << "A data final do período (30/02/2024) não é uma data válida.";
        QTest::newRow("half typed") << "01/05/20" << "31/05/2024" << "A data inicial do período (01/05/20  ) não é uma data válida.";
    }
    void invalidPeriodDate()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        fill();
        JanelaDeTeste w;
        w.d1->setText(inicio);
        w.d2->setText(fim);
        ModalAnswer ok(QMessageBox::Ok);
        w.btnPesquisar->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), mensagem);
        QCOMPARE(ok.caption(), QStringLiteral("Atenção"));
        // An invalid date empties the list and the total without calling executarPesquisa, which
        // still counts only the opening search.
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblQtde->text(), QString());
        QCOMPARE(w.pesquisas, 1);
    }

    void failingStatementLeavesTheListEmpty()
    {
        fill();
        JanelaDeTeste w;
        w.comandoErrado = true;
        ModalAnswer erro(QMessageBox::Ok);
        // btnPesquisarClick returns false when the statement fails, after showing the database
        // error.
        QVERIFY(!w.btnPesquisarClick());
        QVERIFY(erro.answered());
        QVERIFY2(erro.text().contains("coluna_que_nao_existe"), qPrintable(erro.text()));
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblQtde->text(), QString());
    }

    // Imprimir searches again; an empty list gives the warning and no report; otherwise the report goes
    // to the output dialog, over the list's own rows.
    void printing()
    {
        fill();
        JanelaDeTeste w;
        // No client is dated 2019, so printing finds nothing.
        w.d1->setText("01/01/2019");
        w.d2->setText("31/12/2019");
        {
            ModalAnswer aviso(QMessageBox::Ok);
            w.btnImprimir->click();
            QVERIFY(aviso.answered());
            QCOMPARE(aviso.text(), QStringLiteral("Nada no período."));
            // Printing searched again before warning, and no report was made.
            QCOMPARE(w.pesquisas, 2);
        }
        w.d2->setText("31/12/2020");
        // Rejects the output dialog so the test continues without printing.
        ModalAnswer saida([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        w.btnImprimir->click();
        QVERIFY(saida.answered());
        QCOMPARE(saida.className(), QStringLiteral("ReportOutputDialog"));
        QCOMPARE(w.pesquisas, 3);
        // Made again after the dialog from the list that is still loaded; only ANTIGO falls
        // between 01/01/2019 and 31/12/2020.
        const std::unique_ptr<Report> r = w.criarRelatorio();
        QCOMPARE(r->rows().rowCount(), 1);
        QCOMPARE(r->parameter("D1"), QStringLiteral("01/01/2019"));
        QCOMPARE(r->parameter("USUARIO"), QStringLiteral("ADMIN"));
        QCOMPARE(r->layout().page(0).texts(), QStringList{"ANTIGO"});
    }
};

QTEST_MAIN(TstReportFilterWindow)
#include "tst_reportfilterwindow.moc"
