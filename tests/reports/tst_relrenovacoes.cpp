// The renewals list "Renovações a Vencer": the period of end of cover, deleted policies, the renewed rule,
// the filters, opening a policy in the policy window, and the printout read back from the PDF.
#include "fakeservices.h"
#include "modal.h"
#include "pdftext.h"
#include "forms/lookupcombo.h"
#include "forms/windowrunner.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/report/reportoutputdialog.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "policies/tfrmseguro.h"
#include "reportdata.h"
#include "reports/tfrmrelrenovacoes.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate Hoje(2024, 3, 15);

struct Brokerage {
    int alfa = 0, beta = 0; // insurers
    int auto_ = 0, vida = 0; // lines
    int ana = 0, bruno = 0; // producers
    int venceHoje = 0, renovada = 0, semRenovacao = 0, em30Dias = 0; // the four listed at opening
};

// Today is 15/03/2024. Listed at opening, by end of cover: one ending today, one renewed by a policy of
// the same client, insurer and line starting 10 days after its end, one whose like policy starts 40
// days after its end (not renewed), one ending in 30 days. Left out: one ending yesterday, one in 31
// days, a deleted one. Neither a policy of another insurer nor a deleted one counts as a renewal.
QSqlRecord rights(const QString &opSeguros);

// The database emptied and filled; ADMIN logged in with the right to the policy window.
Brokerage fill()
{
    TestDb::reset();
    TestSession::logIn(1, QStringLiteral("ADMIN"), rights(QStringLiteral("S")));
    Brokerage b;
    ReportData::corretor(QStringLiteral("CORRETORA"));
    b.alfa = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
    b.beta = ReportData::seguradora(QStringLiteral("BETA SEGURADORA"));
    b.auto_ = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
    b.vida = ReportData::ramo(QStringLiteral("VIDA"));
    b.ana = ReportData::funcionario(QStringLiteral("ANA PRODUTORA"));
    b.bruno = ReportData::funcionario(QStringLiteral("BRUNO PRODUTOR"));
    const int um = ReportData::cliente(QStringLiteral("CLIENTE UM"));
    const int dois = ReportData::cliente(QStringLiteral("CLIENTE DOIS"));
    const int tres = ReportData::cliente(QStringLiteral("CLIENTE TRÊS"));
    Sql::exec("update cadcliente set tel2 = null, tel3 = '(  )    -    ' where codcli = ?", {tres});
    auto add = [&](int cli, int seg, int ramo, double premio, QDate inicio, QDate fim, int apolice,
                   QVariant p1 = {}, QVariant p3 = {}) {
        ReportData::Apolice a;
        a.cliente = cli;
        a.seguradora = seg;
        a.ramo = ramo;
        a.corretor = 1;
        a.premio = premio;
        a.remessa = inicio;
        a.vigencia = inicio;
        a.fim = fim;
        a.apolice = apolice;
        a.produtor1 = p1;
        a.produtor3 = p3;
        return ReportData::apolice(a);
    };
    const QDate anoPassado = Hoje.addYears(-1);
    b.venceHoje = add(um, b.alfa, b.auto_, 100.10, anoPassado, Hoje, 1001, b.ana);
    b.em30Dias = add(dois, b.alfa, b.vida, 200.20, anoPassado, Hoje.addDays(30), 1002, b.bruno, b.ana);
    b.renovada = add(dois, b.beta, b.auto_, 300.30, anoPassado, Hoje.addDays(10), 1003, b.bruno);
    b.semRenovacao = add(tres, b.alfa, b.auto_, 400.40, anoPassado, Hoje.addDays(20), 1004);
    add(um, b.beta, b.auto_, 50, anoPassado, Hoje.addDays(-1), 1005, b.ana);     // ended yesterday
    add(tres, b.beta, b.auto_, 60, anoPassado, Hoje.addDays(31), 1006, b.ana);   // ends in 31 days
    add(0, b.alfa, b.auto_, 70, anoPassado, Hoje.addDays(5), 1007, b.ana);       // deleted
    // The renewals, ending next year (out of the period).
    add(dois, b.beta, b.auto_, 310, Hoje.addDays(10 + 10), Hoje.addDays(20 + 365), 2003);  // 10 days after
    add(tres, b.alfa, b.auto_, 410, Hoje.addDays(20 + 40), Hoje.addDays(60 + 365), 2004);  // 40 days after
    add(um, b.beta, b.auto_, 110, Hoje.addDays(1), Hoje.addDays(366), 2001);               // other insurer
    add(0, b.alfa, b.auto_, 420, Hoje.addDays(20 + 5), Hoje.addDays(25 + 365), 2005);      // deleted
    return b;
}

QList<int> listed(TfrmRelRenovacoes &w)
{
    QList<int> out;
    for (int r = 0; r < w.qryLista->rowCount(); ++r)
        out << w.qryLista->value(r, "codseguros").toInt();
    return out;
}

QString shown(TfrmRelRenovacoes &w, int row, const QString &field)
{
    for (int c = 0; c < w.qryLista->columns().size(); ++c)
        if (w.qryLista->columns().at(c).field == field)
            return w.qryLista->data(w.qryLista->index(row, c)).toString();
    return QStringLiteral("<no column %1>").arg(field);
}

void search(TfrmRelRenovacoes &w, const QString &inicio, const QString &fim)
{
    w.d1->setText(inicio);
    w.d2->setText(fim);
    w.btnPesquisar->click();
}

QSqlRecord rights(const QString &opSeguros)
{
    QSqlRecord r;
    for (const auto &[column, value] : {std::pair{QStringLiteral("OpSeguros"), opSeguros},
                                        std::pair{QStringLiteral("RelProdSintetico"), QStringLiteral("S")}}) {
        QSqlField f(column, QMetaType::fromType<QString>());
        f.setValue(value);
        r.append(f);
    }
    return r;
}

}

class TstRelRenovacoes : public QObject
{
    Q_OBJECT

    FakeServices m_clock;

private slots:
    void initTestCase()
    {
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
        m_clock.clock = QDateTime(Hoje, QTime(9, 0));
        SystemServices::setInstance(&m_clock);
        WindowTable::factory(QStringLiteral("OpSeguros")); // the windows by name, as the program has them
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // From the "Relatórios" menu's action, on today to today + 30 days: today's and the 30th day's
    // policies are in, yesterday's, the 31st day's and the deleted one out; days left, telephones and
    // the renewed mark as shown.
    void opensOnTheNextThirtyDays()
    {
        const Brokerage b = fill();
        const WindowRunner::Factory fabrica = WindowTable::factory(QStringLiteral("RelRenovacoes"));
        QVERIFY(fabrica);
        std::unique_ptr<QDialog> janela(fabrica(nullptr));
        auto *w = qobject_cast<TfrmRelRenovacoes *>(janela.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Renovações a Vencer"));
        QCOMPARE(w->d1->text(), QStringLiteral("15/03/2024"));
        QCOMPARE(w->d2->text(), QStringLiteral("14/04/2024"));
        QVERIFY(!w->chkSomenteNaoRenovadas->isChecked());
        QCOMPARE(listed(*w), (QList<int>{b.venceHoje, b.renovada, b.semRenovacao, b.em30Dias}));
        QStringList titles;
        for (const ListModel::Column &c : w->qryLista->columns())
            titles << c.title;
        QCOMPARE(titles, (QStringList{"Fim Vigência", "Dias", "Cliente", "Telefones", "Seguradora", "Ramo", "Apólice",
                                      "Prêmio Líquido", "Produtor 1", "Renovada"}));
        QCOMPARE(shown(*w, 0, "fimvigencia"), QStringLiteral("15/03/2024"));
        QCOMPARE(shown(*w, 0, "dias"), QStringLiteral("0"));
        QCOMPARE(shown(*w, 3, "dias"), QStringLiteral("30"));
        QCOMPARE(shown(*w, 0, "telefones"), QStringLiteral("(32)3371-1234 / (32)9988-7766"));
        QCOMPARE(shown(*w, 2, "telefones"), QStringLiteral("(32)3371-1234")); // a blank mask is no telephone
        QCOMPARE(shown(*w, 2, "cliente"), QStringLiteral("CLIENTE TRÊS"));
        QCOMPARE(shown(*w, 0, "produtor"), QStringLiteral("ANA PRODUTORA"));
        QCOMPARE(shown(*w, 1, "premio_liq_total"), QStringLiteral("300,30"));
        QCOMPARE(shown(*w, 1, "apolice"), QStringLiteral("1003"));
        QCOMPARE(shown(*w, 0, "seguradora") + " " + shown(*w, 0, "ramo"), QStringLiteral("ALFA SEGUROS AUTOMÓVEL"));
        QCOMPARE(w->lblQtde->text(), QStringLiteral("4"));
        QCOMPARE(w->lblRenovadas->text(), QStringLiteral("1"));
        QCOMPARE(w->lblTotal->text(), Fmt::amount(100.10 + 300.30 + 400.40 + 200.20));
        keepSnapshot(*w, QStringLiteral("renovacoes"));
    }

    // Renewed: the same client, insurer and line, starting within 30 days of the end of cover (10 days
    // after: yes; 40 days after: no; another insurer or a deleted policy: no). Renewed rows are greyed.
    void renewedRule()
    {
        const Brokerage b = fill();
        TfrmRelRenovacoes w;
        QHash<int, QString> renovada;
        for (int r = 0; r < w.qryLista->rowCount(); ++r)
            renovada.insert(listed(w).at(r), shown(w, r, "renovada"));
        QCOMPARE(renovada.value(b.renovada), QStringLiteral("Sim"));
        QCOMPARE(renovada.value(b.semRenovacao), QStringLiteral("Não"));
        QCOMPARE(renovada.value(b.venceHoje), QStringLiteral("Não"));
        QCOMPARE(renovada.value(b.em30Dias), QStringLiteral("Não"));
        const int linha = listed(w).indexOf(b.renovada);
        QVERIFY(w.qryLista->data(w.qryLista->index(linha, 0), Qt::ForegroundRole).isValid());
        QVERIFY(!w.qryLista->data(w.qryLista->index(0, 0), Qt::ForegroundRole).isValid());

        // A renewal starting 30 days before the end of cover counts; 31 days before does not.
        Sql::exec("update cadseguros set iniciovigencia = ? where apolice = 2004", {Hoje.addDays(20 - 30)});
        w.btnPesquisar->click();
        QCOMPARE(w.lblRenovadas->text(), QStringLiteral("2"));
        Sql::exec("update cadseguros set iniciovigencia = ? where apolice = 2004", {Hoje.addDays(20 - 31)});
        w.btnPesquisar->click();
        QCOMPARE(w.lblRenovadas->text(), QStringLiteral("1"));

        // "Somente não renovadas" leaves the renewed one out, totals included.
        w.chkSomenteNaoRenovadas->click();
        QCOMPARE(listed(w), (QList<int>{b.venceHoje, b.semRenovacao, b.em30Dias}));
        QCOMPARE(w.lblQtde->text(), QStringLiteral("3"));
        QCOMPARE(w.lblRenovadas->text(), QStringLiteral("0"));
        QCOMPARE(w.lblTotal->text(), Fmt::amount(100.10 + 400.40 + 200.20));
        w.chkSomenteNaoRenovadas->click();
        QCOMPARE(w.lblQtde->text(), QStringLiteral("4"));
    }

    // Another period: its edges are included.
    void periodEdges()
    {
        fill();
        TfrmRelRenovacoes w;
        search(w, "14/03/2024", "14/03/2024");
        QCOMPARE(w.lblQtde->text(), QStringLiteral("1")); // yesterday's
        QCOMPARE(w.qryLista->value(0, "dias").toInt(), -1);
        search(w, "25/03/2024", "15/04/2024");
        QList<int> apolices;
        for (int r = 0; r < w.qryLista->rowCount(); ++r)
            apolices << w.qryLista->value(r, "apolice").toInt();
        QCOMPARE(apolices, (QList<int>{1003, 1004, 1002, 1006}));
    }

    // Each filter narrows the list and re-runs the search as it is ticked; the producer filter takes any
    // of the four producer slots.
    void filters_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("apolices");
        QTest::newRow("insurer ALFA") << "Seguradora" << "ALFA SEGUROS" << QList<int>{1001, 1004, 1002};
        QTest::newRow("insurer BETA") << "Seguradora" << "BETA SEGURADORA" << QList<int>{1003};
        QTest::newRow("line VIDA") << "Ramo" << "VIDA" << QList<int>{1002};
        QTest::newRow("producer ANA, first and third slot") << "Produtor" << "ANA PRODUTORA" << QList<int>{1001, 1002};
        QTest::newRow("producer BRUNO") << "Produtor" << "BRUNO PRODUTOR" << QList<int>{1003, 1002};
    }
    void filters()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, nome);
        QFETCH(QList<int>, apolices);
        fill();
        TfrmRelRenovacoes w;
        ReportFilterRow *f = w.filter(filtro);
        QVERIFY(f);
        f->check()->click();
        f->list()->setCurrentIndex(f->list()->findText(nome));
        f->list()->hidePopup();
        QTRY_COMPARE(f->displayText(), nome);
        QList<int> got;
        for (int r = 0; r < w.qryLista->rowCount(); ++r)
            got << w.qryLista->value(r, "apolice").toInt();
        QCOMPARE(got, apolices);
        QCOMPARE(w.lblQtde->text(), QString::number(apolices.size()));
        f->check()->click();
        QCOMPARE(w.lblQtde->text(), QStringLiteral("4"));
    }

    // A double click opens the policy window on that policy; without the policy window's right, a warning.
    void doubleClickOpensThePolicy()
    {
        const Brokerage b = fill();
        TfrmRelRenovacoes w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int linha = listed(w).indexOf(b.semRenovacao);
        const QModelIndex celula = w.qryLista->index(linha, 2);
        w.grdLista->scrollTo(celula);
        const QPoint ponto = w.grdLista->visualRect(celula).center();
        QVariant mostrada;
        QString cliente;
        ModalAnswer janela([&](QWidget *d) {
            auto *seguro = qobject_cast<TfrmSeguro *>(d);
            QVERIFY(seguro);
            mostrada = seguro->policyCode();
            cliente = seguro->value(QStringLiteral("codcli")).toString();
            d->close();
        });
        QTest::mouseClick(w.grdLista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(w.grdLista->viewport(), Qt::LeftButton, {}, ponto);
        QVERIFY(janela.wait());
        QCOMPARE(janela.className(), QStringLiteral("TfrmSeguro"));
        QCOMPARE(mostrada.toInt(), b.semRenovacao);
        QCOMPARE(cliente, Sql::scalar("select codcli from cadseguros where codseguros = ?", {b.semRenovacao}).toString());

        TestSession::logIn(1, QStringLiteral("ADMIN"), rights(QStringLiteral("N")));
        ModalAnswer aviso(QMessageBox::Ok);
        w.grdListaDblClick();
        QVERIFY(aviso.answered());
        QCOMPARE(aviso.text(), QStringLiteral("O seu perfil não dá acesso ao Cadastro de Seguros."));
    }

    // "Imprimir": landscape, through the output dialog into a PDF, one line per policy, the totals of
    // count and net premium as the window shows them.
    void printsTheListWithItsTotals()
    {
        const Brokerage b = fill();
        TfrmRelRenovacoes w;
        QCOMPARE(w.criarRelatorio()->orientation(), Report::Landscape);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("renovacoes.pdf"));
        ModalAnswer choose([](QWidget *d) {
            d->findChild<QRadioButton *>(QStringLiteral("pdfButton"))->click();
            static_cast<QDialog *>(d)->accept();
        });
        ModalAnswer save([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            QVERIFY(dialog);
            dialog->setDirectory(tmp.path());
            QTRY_COMPARE(dialog->directory().absolutePath(), QFileInfo(path).absolutePath());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
            QTRY_COMPARE(dialog->selectedFiles().value(0), path);
            static_cast<QDialog *>(dialog)->accept();
        });
        w.btnImprimir->click();
        QVERIFY(choose.answered());
        QVERIFY(save.answered());
        if (const QString keep = qEnvironmentVariable("REPORT_SAMPLE_DIR"); !keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(QDir(keep).filePath("renovacoes.pdf"));
            QFile::copy(path, QDir(keep).filePath("renovacoes.pdf"));
        }
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString all = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(all.contains("Renovações a Vencer"), qPrintable(all));
        QVERIFY(all.contains(QRegularExpression("Fim de vigência de 15/03/2024 a 14/04/2024")));
        QVERIFY(all.contains("Todas as apólices"));
        QVERIFY(all.contains("Usuário: ADMIN"));
        QVERIFY(all.contains(QRegularExpression("15/03/2024\\s+0\\s+CLIENTE UM\\s+\\(32\\)3371-1234 / \\(32\\)9988-7766\\s+"
                                                "ALFA SEGUROS\\s+AUTOMÓVEL\\s+1001\\s+100,10\\s+ANA PRODUTORA\\s+Não")));
        QVERIFY2(all.contains(QRegularExpression("25/03/2024\\s+10\\s+CLIENTE DOIS.*1003\\s+300,30\\s+BRUNO PRODUTOR\\s+Sim")),
                 qPrintable(all));
        QVERIFY(all.contains(QRegularExpression("Qtde. de Apólices:\\s+4")));
        QVERIFY(all.contains(QRegularExpression("Já renovadas:\\s+1")));
        QVERIFY(all.contains(QRegularExpression("Total do Prêmio Líquido:\\s+1.001,00")));
        QVERIFY(!all.contains("1005") && !all.contains("1006") && !all.contains("1007"));

        // Filtered and without the renewed ones: the header says so, the totals follow.
        w.chkSomenteNaoRenovadas->click();
        w.filtroSeguradora->check()->click();
        w.filtroSeguradora->list()->selectKey(b.alfa);
        w.filtroSeguradora->list()->hidePopup();
        QTRY_COMPARE(w.filtroSeguradora->displayText(), QStringLiteral("ALFA SEGUROS"));
        const QString filtrado = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("renovacoes-alfa.pdf")).join('\n');
        QVERIFY2(filtrado.contains("Seguradora: ALFA SEGUROS - Somente não renovadas"), qPrintable(filtrado));
        QVERIFY(filtrado.contains(QRegularExpression("Qtde. de Apólices:\\s+3")));
        QVERIFY(filtrado.contains(QRegularExpression("Total do Prêmio Líquido:\\s+700,70")));
        QVERIFY(!filtrado.contains("BETA"));
    }

    void emptyPeriodRefusesToPrint()
    {
        fill();
        TfrmRelRenovacoes w;
        search(w, "01/01/2023", "31/01/2023");
        QCOMPARE(w.lblQtde->text(), QStringLiteral("0"));
        ModalAnswer ok(QMessageBox::Ok);
        w.btnImprimir->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QStringLiteral("Nenhuma apólice vence no período solicitado."));
    }
};

QTEST_MAIN(TstRelRenovacoes)
#include "tst_relrenovacoes.moc"
