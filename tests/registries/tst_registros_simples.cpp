// The usages, coverages, insurers and brokers registries, driven through their windows.
#include "modal.h"
#include "registrytest.h"
#include "testdb.h"
#include "platform/listmodel.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "registries/tfrmcadastrodecorretores.h"
#include "registries/tfrmcadastroseguradoras.h"
#include "registries/tfrmcadcoberturas.h"
#include "registries/tfrmcaduso.h"
#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace {

// The first constant is stored on insurer 1, the second on insurer 2, and the third on broker 1
// only. All three are accepted when typed; the third belongs to no insurer, so typing it on one
// raises no duplicate warning.
const QString cnpjPorto = QStringLiteral("11.222.333/0001-81");
const QString cnpjAllianz = QStringLiteral("60.401.421/0001-56");
const QString cnpjLivre = QStringLiteral("33.247.743/0001-10");

// Each registry: its window, table, key and name column.
struct Registro {
    // Table, key column and name column of one registry; lists, searches and lookups here go by
    // the name column.
    QString tabela, chave, nome;
};
// Maps a window keyword to its registry; any keyword other than the first three gets the brokers.
Registro registro(const QString &janela)
{
    if (janela == "uso")
        return {"caduso", "coduso", "uso"};
    if (janela == "cobertura")
        return {"cadcoberturas", "codcobertura", "cobertura"};
    if (janela == "seguradora")
        return {"cadseguradora", "codseguradora", "seguradora"};
    return {"cadcorretor", "codcorretor", "corretor"};
}

// Builds the window for a keyword, with the same fallback to brokers, then shows and activates it.
// Tests that need real focus still wait with qWaitForWindowActive.
std::unique_ptr<RegistryWindow> criar(const QString &janela)
{
    std::unique_ptr<RegistryWindow> w;
    if (janela == "uso")
        w = std::make_unique<TfrmCadUso>(nullptr);
    else if (janela == "cobertura")
        w = std::make_unique<TfrmCadCoberturas>(nullptr);
    else if (janela == "seguradora")
        w = std::make_unique<TfrmCadastroSeguradoras>(nullptr);
    else
        w = std::make_unique<TfrmCadastroDeCorretores>(nullptr);
    w->show();
    w->activateWindow();
    return w;
}

using RegistryTest::listed;

// Novo Alterar Salvar Cancelar Excluir Sair, 1 = enabled.
QString botoes(RegistryWindow &w)
{
    // Six flags, Excluir included.
    return RegistryTest::buttons(w);
}

// Opens the listed row whose name column holds `nome`, as Enter in the grid does.
bool abrir(RegistryWindow &w, const QString &coluna, const QString &nome)
{
    // Also requires the RowOpened state, so landing on the row without opening it counts as a
    // failure.
    return RegistryTest::openRow(w, coluna, nome) && w.state() == RegistryWindow::RowOpened;
}

// Types into a field from its start (a masked field fills its positions in order).
void digitar(QLineEdit *campo, const QString &texto, int posicao = 0)
{
    // Places the cursor at posicao before typing. In a phone mask, position 4 skips the "(  )"
    // area code, so the second phone is stored as "(  )5555-6666".
    campo->setCursorPosition(posicao);
    QTest::keyClicks(campo, texto);
}

// Replaces a field's text by typing.
void redigitar(QLineEdit *campo, const QString &texto)
{
    // With the text selected, the first key replaces it.
    campo->selectAll();
    QTest::keyClicks(campo, texto);
}

// Puts the focus in the field, types, and leaves it with Tab; the check that leaving runs gets its
// turn before this returns.
void digitarESair(QLineEdit *campo, const QString &texto)
{
    // Mouse focus, then a wait until the application reports it. That makes the later Tab a real
    // focus change, which runs the field's leave check.
    campo->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), campo);
    // Clearing first stops a default or earlier value from mixing with the typed text.
    campo->selectAll();
    campo->del();
    digitar(campo, texto);
    // The question, if any, opens during this Tab, so a ModalAnswer must already exist before the
    // call.
    QTest::keyClick(campo, Qt::Key_Tab);
    // Lets a check queued by the focus change run before the caller reads the result.
    QTest::qWait(20);
}

// A null maps to "<null>", so a stored null and an empty string compare differently.
QString texto(const QString &sql, const QVariantList &valores = {})
{
    const QVariant v = Sql::scalar(sql, valores);
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// The table name is concatenated into the statement; callers pass only Registro table names and
// literals.
int contar(const QString &tabela)
{
    return Sql::scalar("select count(*) from " + tabela).toInt();
}

}

class TstRegistrosSimples : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Insert order fixes the keys: usages 1-4, coverages 1-4, insurers 1-3, brokers 1-2. The next
    // key a test saves is therefore 5, 5, 4 and 3.
    void init()
    {
        TestDb::reset();
        // The first usage gets key 1, which the policy below uses.
        for (const char *u : {"PARTICULAR", "COMERCIAL", "TAXI", "ALUGUEL"})
            Sql::exec("insert into caduso (uso) values (?)", {QString(u)});
        // fromUtf8, because the literals hold accented letters.
        for (const char *c : {"COLISÃO", "INCÊNDIO", "ROUBO", "VIDROS"})
            Sql::exec("insert into cadcoberturas (cobertura) values (?)", {QString::fromUtf8(c)});
        Sql::exec("insert into cadseguradora (seguradora, fantasia, cgc, uf, ativo) values (?, ?, ?, ?, ?)",
                  {"PORTO SEGURO", "PORTO", cnpjPorto, "SP", "S"});
        Sql::exec("insert into cadseguradora (seguradora, cgc, uf, ativo) values (?, ?, ?, ?)",
                  {"ALLIANZ", cnpjAllianz, "SP", "S"});
        // The third insurer is inactive, has no CNPJ, and no policy refers to it, so it can be
        // deleted.
        Sql::exec("insert into cadseguradora (seguradora, uf, ativo) values (?, ?, ?)", {"MAPFRE", "RJ", "N"});
        Sql::exec("insert into cadcorretor (corretor, cnpj, uf) values (?, ?, ?)", {"CORRETORA UM", cnpjLivre, "MG"});
        // The second broker has only a name and no policy refers to it.
        Sql::exec("insert into cadcorretor (corretor) values (?)", {"CORRETORA DOIS"});
        // A policy with usage 1, insurer 1 and broker 1, whose one insured item has coverage 1.
        Sql::exec("insert into cadseguros (proposta, numitem, uso, codseguradora, codcorretor1) values (?, ?, ?, ?, ?)",
                  {"1001", 1, 1, 1, 1});
        // Coverage 1 is in use through this item; codseguros 1 assumes the policy row just got key
        // 1. Key 1 of each registry is therefore the in-use row that the delete guards refuse.
        Sql::exec("insert into segurosistens (codseguros, codcobertura, vlcobertura) values (?, ?, ?)", {1, 1, 5000.0});
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // Window title, search prompt, list headers and the names listed on opening, per registry.
    void abreComCabecalhoELista_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("prompt");  // empty: no search panel
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("uso") << "uso" << "Cadastro de Tipos de Uso" << "Digite a descrição do uso:"
                             << QStringList{"Código", "Uso"} << QStringList{"ALUGUEL", "COMERCIAL", "PARTICULAR", "TAXI"};
        QTest::newRow("cobertura") << "cobertura" << "Cadastro de Coberturas" << "Digite o nome da cobertura desejada:"
                                   << QStringList{"Código", "Cobertura"}
                                   << QStringList{"COLISÃO", "INCÊNDIO", "ROUBO", "VIDROS"};
        // Insurer headers are the raw column names.
        QTest::newRow("seguradora") << "seguradora" << "Cadastro de Seguradoras" << "Digite o nome da seguradora desejada:"
                                    << QStringList{"codseguradora", "seguradora"}
                                    << QStringList{"ALLIANZ", "MAPFRE", "PORTO SEGURO"};
        // Brokers have no search panel.
        QTest::newRow("corretor") << "corretor" << "Cadastro de Corretores" << QString()
                                  << QStringList{"Código", "Corretor"} << QStringList{"CORRETORA DOIS", "CORRETORA UM"};
    }
    // Every window opens on the details page, browsing ("100001": Novo and Sair), with its list
    // sorted by name.
    void abreComCabecalhoELista()
    {
        QFETCH(QString, janela);
        QFETCH(QString, legenda);
        QFETCH(QString, prompt);
        QFETCH(QStringList, titulos);
        QFETCH(QStringList, lista);
        auto w = criar(janela);
        QCOMPARE(w->windowTitle(), legenda);
        QCOMPARE(w->pages()->currentWidget(), w->detailsPage());
        QCOMPARE(botoes(*w), QString("100001"));
        QCOMPARE(listed(*w, registro(janela).nome), lista);
        QStringList vistos;
        for (int c = 0; c < w->list()->columnCount(); ++c)
            vistos << w->grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(vistos, titulos);
        // Uses the panel's own hidden flag, so the check does not depend on whether its page is
        // showing.
        QCOMPARE(!w->searchPanel()->isHidden(), !prompt.isEmpty());
        if (!prompt.isEmpty())
            QCOMPARE(w->prompt()->text(), prompt);
    }

    // The record page's captions and the field each one names.
    void rotulos_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("uso") << "uso" << QStringList{"Código:=edtCodigo", "Uso:=edtUso"};
        QTest::newRow("cobertura") << "cobertura" << QStringList{"Código:=edtCodigo", "Cobertura:=edtCobertura"};
        // The Ativo caption's buddy is the Sim radio.
        QTest::newRow("seguradora")
            << "seguradora"
            << QStringList{"Código:=edtCodigo", "CNPJ:=edtCNPJ", "Susep:=edtSusep", "Ativo:=rbAtivoSim",
                           "Seguradora:=edtSeguradora", "Endereço:=edtEndereco", "Bairro:=edtBairro",
                           "Cidade:=edtCidade", "UF:=edtUF", "CEP:=edtCEP", "Telefone 1:=edtTel1",
                           "Telefone 2:=edtTel2", "Telefone 3:=edtTel3", "Contato:=edtContato",
                           "Tel. Contato:=edtTelContato"};
        // Broker captions carry no colon.
        QTest::newRow("corretor (sem dois-pontos)")
            << "corretor"
            << QStringList{"Código=edtCodigo", "Corretor=edtCorretor", "CNPJ=edtCNPJ", "Endereço=edtEndereco",
                           "Bairro=edtBairro", "Cidade=edtCidade", "UF=edtUF", "CEP=edtCEP"};
    }
    // Each label's caption, with '&' removed, is joined to its buddy's object name; a label with
    // no buddy gives "caption=". Both lists are sorted so the check does not depend on the order
    // findChildren returns.
    void rotulos()
    {
        QFETCH(QString, janela);
        QFETCH(QStringList, esperado);
        auto w = criar(janela);
        QStringList vistos;
        for (QLabel *l : w->detailsPage()->findChildren<QLabel *>())
            vistos << QString(l->text()).remove('&') + '=' + (l->buddy() ? l->buddy()->objectName() : QString());
        std::sort(vistos.begin(), vistos.end());
        std::sort(esperado.begin(), esperado.end());
        QCOMPARE(vistos, esperado);
    }

    // Tab from the first field of a new row walks the fields in the registry's order.
    void ordemDeTabulacao_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QStringList>("ordem");
        QTest::newRow("seguradora") << "seguradora"
                                    << QStringList{"edtSeguradora", "edtEndereco", "edtBairro", "edtCidade", "edtUF",
                                                   "edtCEP", "edtTel1", "edtTel2", "edtTel3", "edtContato",
                                                   "edtTelContato", "edtSusep", "edtCNPJ", "rbAtivoSim"};
        QTest::newRow("corretor") << "corretor"
                                  << QStringList{"edtCorretor", "edtCNPJ", "edtEndereco", "edtBairro", "edtCidade",
                                                 "edtUF", "edtCEP"};
    }
    // After Novo the focus sits on the registry's first field. Each step records the focused
    // widget and presses Tab.
    void ordemDeTabulacao()
    {
        QFETCH(QString, janela);
        QFETCH(QStringList, ordem);
        auto w = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->btnNovo()->click();
        // Valid values where leaving checks, so that walking through asks nothing.
        w->findChild<QLineEdit *>("edtUF")->setText("SP");
        w->findChild<QLineEdit *>("edtCNPJ")->setText(cnpjLivre);
        QStringList visitados;
        for (int i = 0; i < ordem.size(); ++i) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            visitados << f->objectName();
            QTest::keyClick(f, Qt::Key_Tab);
            // Lets focus-out handlers run before the next read.
            QTest::qWait(10);
        }
        QCOMPARE(visitados, ordem);
        // Cancelar leaves nothing inserted.
        w->btnCancelar()->click();
    }

    // Usages and coverages: create, find by search, change.
    void usoECobertura_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("gravado");
        QTest::addColumn<QString>("pesquisa");
        QTest::addColumn<QStringList>("achados");
        // Usages are searched in their own order (by uso).
        QTest::newRow("uso") << "uso" << "edtUso" << "carga" << "CARGA" << "c" << QStringList{"CARGA", "COMERCIAL"};
        // Quote, backslash and percent are stored and found as typed.
        QTest::newRow("uso com ', \\ e %") << "uso" << "edtUso" << "d'agua \\ 100%" << "D'AGUA \\ 100%"
                                            << "D'AGUA \\ 100%" << QStringList{"D'AGUA \\ 100%"};
        // Coverages are searched by prefix too: "r" keeps the new row and the one seeded name
        // starting with R.
        QTest::newRow("cobertura") << "cobertura" << "edtCobertura" << "rcf danos" << "RCF DANOS" << "r"
                                   << QStringList{"RCF DANOS", "ROUBO"};
        // '%' is stored as typed, and a prefix of the stored text finds only that row.
        QTest::newRow("cobertura com %") << "cobertura" << "edtCobertura" << "50% vidros" << "50% VIDROS" << "5"
                                         << QStringList{"50% VIDROS"};
    }
    // Creates a row with Novo (key 5 after the four seeded), finds it by search, reopens it and
    // changes it in place.
    void usoECobertura()
    {
        QFETCH(QString, janela);
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, gravado);
        QFETCH(QString, pesquisa);
        QFETCH(QStringList, achados);
        const Registro r = registro(janela);
        auto w = criar(janela);
        auto *edt = w->findChild<QLineEdit *>(campo);
        auto *codigo = w->findChild<QLineEdit *>("edtCodigo");
        QVERIFY(edt && codigo);
        // Read-only while browsing; Novo makes it editable and keeps the generated code read-only.
        QVERIFY(edt->isReadOnly());

        w->btnNovo()->click();
        // Salvar and Cancelar only.
        QCOMPARE(botoes(*w), QString("001100"));
        QVERIFY(!edt->isReadOnly());
        QVERIFY(codigo->isReadOnly());
        // Typed in lower case; gravado is the upper-case form.
        QTest::keyClicks(edt, digitado);
        w->btnSalvar()->click();
        QCOMPARE(botoes(*w), QString("100001"));
        // Key 5 follows the four seeded rows, and the code field shows it after Salvar.
        QCOMPARE(texto(QString("select %1 from %2 where %3 = 5").arg(r.nome, r.tabela, r.chave)), gravado);
        QCOMPARE(codigo->text(), QString("5"));
        // The list is re-run after Salvar, so the new row is listed at once.
        QVERIFY(listed(*w, r.nome).contains(gravado));

        w->pages()->setCurrentWidget(w->listPage());
        QTest::keyClicks(w->searchBox(), pesquisa);
        // The filtered list, in name order.
        QCOMPARE(listed(*w, r.nome), achados);

        QVERIFY(abrir(*w, r.nome, gravado));
        QCOMPARE(edt->text(), gravado);
        w->btnAlterar()->click();
        redigitar(edt, "trocado");
        w->btnSalvar()->click();
        // The change lands on the same key.
        QCOMPARE(texto(QString("select %1 from %2 where %3 = 5").arg(r.nome, r.tabela, r.chave)), QString("TROCADO"));
        // Still five rows (four seeded plus the created one), so Alterar updated rather than
        // inserted.
        QCOMPARE(contar(r.tabela), 5);
        // Clearing the search brings back the full list, with the new name in it.
        w->searchBox()->clear();
        QVERIFY(listed(*w, r.nome).contains("TROCADO"));
    }

    // When Excluir is enabled: states browsing, row opened, changing, inserting.
    void excluirHabilitado_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("uso: ao abrir da lista") << "uso" << "TAXI" << "0100";
        QTest::newRow("cobertura: em Alterar") << "cobertura" << "ROUBO" << "0010";
        QTest::newRow("seguradora: ao abrir da lista") << "seguradora" << "MAPFRE" << "0100";
        QTest::newRow("corretor: ao abrir da lista") << "corretor" << "CORRETORA DOIS" << "0100";
    }
    // One flag per state: browsing, just opened from the list, in Alterar, in Novo. Coverages
    // enable Excluir only in Alterar; the other registries only when a row is just opened.
    void excluirHabilitado()
    {
        QFETCH(QString, janela);
        QFETCH(QString, nome);
        QFETCH(QString, esperado);
        auto w = criar(janela);
        QString visto;
        visto += w->btnExcluir()->isEnabled() ? '1' : '0';
        QVERIFY(abrir(*w, registro(janela).nome, nome));
        visto += w->btnExcluir()->isEnabled() ? '1' : '0';
        w->btnAlterar()->click();
        visto += w->btnExcluir()->isEnabled() ? '1' : '0';
        w->btnCancelar()->click();
        w->btnNovo()->click();
        visto += w->btnExcluir()->isEnabled() ? '1' : '0';
        w->btnCancelar()->click();
        QCOMPARE(visto, esperado);
    }

    // Excluir: confirmation, guard, the delete and what is said after it.
    void exclusao_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("respostas");     // one per box expected, in order
        QTest::addColumn<QStringList>("caixas");       // "caption|icon|text" of each box
        QTest::addColumn<bool>("excluido");
        // "caption|icon|" prefixes, where the icon is the QMessageBox::Icon number.
        const QString pergunta = "Atenção|" + QString::number(QMessageBox::Question) + '|';
        const QString aviso = "Atenção|" + QString::number(QMessageBox::Warning) + '|';
        const int sim = QMessageBox::Yes, nao = QMessageBox::No, ok = QMessageBox::Ok;

        // A usage in no policy: one question, and Sim deletes it.
        QTest::newRow("uso livre, Sim") << "uso" << "TAXI" << QList<int>{sim}
                                        << QStringList{pergunta + "Deseja realmente excluir este registro?"} << true;
        QTest::newRow("uso livre, Não") << "uso" << "TAXI" << QList<int>{nao}
                                        << QStringList{pergunta + "Deseja realmente excluir este registro?"} << false;
        // Usage 1 is in the policy: after Sim the warning follows, and nothing is deleted.
        QTest::newRow("uso numa apólice") << "uso" << "PARTICULAR" << QList<int>{sim, ok}
                                          << QStringList{pergunta + "Deseja realmente excluir este registro?",
                                                         aviso + "Não posso excluir este registro pelo fato desse tipo "
                                                                 "de uso já estar presente em alguma propósta no sistema."}
                                          << false;
        // A coverage in no item is deleted without asking.
        QTest::newRow("cobertura livre, sem pergunta") << "cobertura" << "ROUBO" << QList<int>{} << QStringList{} << true;
        // Coverage 1 is in the item: only the warning appears, with no question before it.
        QTest::newRow("cobertura num item") << "cobertura" << "COLISÃO" << QList<int>{ok}
                                            << QStringList{aviso + "Não possso excluir esse registro pelo fato de estar "
                                                                   "presente em alguma(s) proposta(s)."}
                                            << false;
        // An insurer delete ends with a success notice that needs its own answer.
        QTest::newRow("seguradora livre, Sim")
            << "seguradora" << "MAPFRE" << QList<int>{sim, ok}
            << QStringList{pergunta + "Deseja realmente excluir esse registro?",
                           "Informação|" + QString::number(QMessageBox::Information) + "|Registro excluído com sucesso!!!"}
            << true;
        QTest::newRow("seguradora livre, Não") << "seguradora" << "MAPFRE" << QList<int>{nao}
                                               << QStringList{pergunta + "Deseja realmente excluir esse registro?"}
                                               << false;
        // Insurer 1 is in the policy: the refusal follows the question.
        QTest::newRow("seguradora numa apólice")
            << "seguradora" << "PORTO SEGURO" << QList<int>{sim, ok}
            << QStringList{pergunta + "Deseja realmente excluir esse registro?",
                           aviso + "Não posso excluir esse registro pelo fato dessa seguradora estar presente em algum "
                                   "seguro cadastrado."}
            << false;
        QTest::newRow("corretor livre, Sim") << "corretor" << "CORRETORA DOIS" << QList<int>{sim}
                                             << QStringList{pergunta + "Deseja realmente excluir esse registro?"} << true;
        QTest::newRow("corretor livre, Não") << "corretor" << "CORRETORA DOIS" << QList<int>{nao}
                                             << QStringList{pergunta + "Deseja realmente excluir esse registro?"} << false;
        // Broker 1 is in the policy: the refusal follows the question.
        QTest::newRow("corretor numa apólice")
            << "corretor" << "CORRETORA UM" << QList<int>{sim, ok}
            << QStringList{pergunta + "Deseja realmente excluir esse registro?",
                           "Informação|" + QString::number(QMessageBox::Critical)
                               + "|Não posso excluir esse cadastro pelo fato desse código de corretor estar presente "
                                 "em algum cadastros de seguros."}
            << false;
    }
    // Opens the row (coverages also need Alterar), answers the expected boxes in order, then
    // checks the table and the window.
    void exclusao()
    {
        QFETCH(QString, janela);
        QFETCH(QString, nome);
        QFETCH(QList<int>, respostas);
        QFETCH(QStringList, caixas);
        QFETCH(bool, excluido);
        const Registro r = registro(janela);
        auto w = criar(janela);
        const int antes = contar(r.tabela);
        QVERIFY(abrir(*w, r.nome, nome));
        // Coverages enable Excluir only in Alterar (see excluirHabilitado).
        if (janela == "cobertura")
            w->btnAlterar()->click();
        // State and flags before Excluir, to show that a declined or refused delete changes
        // neither.
        const RegistryWindow::State estadoAntes = w->state();
        const QString botoesAntes = botoes(*w);
        {
            // One answerer per expected box, created before the click in the order the boxes
            // should open. The block destroys them before the checks below.
            std::vector<std::unique_ptr<ModalAnswer>> caixasVistas;
            for (int resposta : respostas)
                caixasVistas.push_back(std::make_unique<ModalAnswer>(QMessageBox::StandardButton(resposta)));
            // The boxes open during this click, so every answer must already be waiting.
            w->btnExcluir()->click();
            // Each expected box must have been answered and match its caption, icon number and
            // text.
            for (int i = 0; i < caixas.size(); ++i) {
                const ModalAnswer &a = *caixasVistas.at(i);
                QVERIFY2(a.answered(), qPrintable(caixas.at(i)));
                QCOMPARE(a.caption() + '|' + QString::number(a.icon()) + '|' + a.text(), caixas.at(i));
            }
        }
        // Looked up by the name column, since the seeded names are distinct.
        const bool aindaExiste =
            Sql::exists(QString("select * from %1 where %2 = ?").arg(r.tabela, r.nome), {nome});
        QCOMPARE(!aindaExiste, excluido);
        // The count drops by exactly one on a delete (for example 4 usages become 3) and is
        // unchanged otherwise.
        QCOMPARE(contar(r.tabela), excluido ? antes - 1 : antes);
        if (excluido) {
            // Browsing with nothing opened, and the list no longer shows the row.
            QCOMPARE(w->state(), RegistryWindow::Browsing);
            // The opened row is gone, so only Novo and Sair stay on.
            QCOMPARE(botoes(*w), QString("100001"));
            QVERIFY(!listed(*w, r.nome).contains(nome));
        } else {
            // A stopped command leaves the window as it was.
            QCOMPARE(w->state(), estadoAntes);
            // The same flags as before Excluir, whether the user said Não or the guard refused.
            QCOMPARE(botoes(*w), botoesAntes);
            QVERIFY(listed(*w, r.nome).contains(nome));
        }
    }

    // Insurers: create (active by default, masked fields stored punctuated), find, change.
    void seguradoraCadastrada()
    {
        auto w = criar("seguradora");
        auto &s = static_cast<TfrmCadastroSeguradoras &>(*w);
        w->btnNovo()->click();
        // Novo checks Ativo Sim by default.
        QVERIFY(s.rbAtivoSim->isChecked());
        QTest::keyClicks(s.edtSeguradora, "tokio marine");
        QTest::keyClicks(s.edtEndereco, "rua sampaio viana, 44");
        QTest::keyClicks(s.edtBairro, "paraiso");
        QTest::keyClicks(s.edtCidade, "sao paulo");
        QTest::keyClicks(s.edtUF, "sp");
        // A masked field typed from position 0 takes the digits only; the mask adds the
        // punctuation.
        digitar(s.edtCEP, "04004000");
        digitar(s.edtTel1, "1133334444");
        digitar(s.edtTel2, "55556666", 4); // no area code
        QTest::keyClicks(s.edtContato, "joana");
        digitar(s.edtTelContato, "1199998888");
        QTest::keyClicks(s.edtSusep, "05321");
        digitar(s.edtCNPJ, "33247743000110");
        w->btnSalvar()->click();
        QCOMPARE(w->state(), RegistryWindow::Browsing);
        QSqlQuery q = Sql::exec("select seguradora, endereco, bairro, cidade, uf, cep, tel1, tel2, tel3, contato, "
                                "telcontato, susep, cgc, ativo from cadseguradora where codseguradora = 4");
        QVERIFY(q.next());
        QStringList gravado;
        // Fourteen columns, with nulls shown as "<null>", so the untouched third phone reads as
        // null rather than empty.
        for (int i = 0; i < 14; ++i)
            gravado << (q.value(i).isNull() ? QString("<null>") : q.value(i).toString());
        // Masked values are stored with punctuation, the second phone keeps its blank area code,
        // and Ativo defaults to 'S'.
        QCOMPARE(gravado, (QStringList{"TOKIO MARINE", "RUA SAMPAIO VIANA, 44", "PARAISO", "SAO PAULO", "SP",
                                       "04.004-000", "(11)3333-4444", "(  )5555-6666", "<null>", "JOANA",
                                       "(11)9999-8888", "05321", "33.247.743/0001-10", "S"}));
        // Listed at once (the list is re-run after Salvar) and found by search.
        QCOMPARE(listed(*w, "seguradora"), (QStringList{"ALLIANZ", "MAPFRE", "PORTO SEGURO", "TOKIO MARINE"}));
        w->pages()->setCurrentWidget(w->listPage());
        // The prefix "to" leaves only the new insurer.
        QTest::keyClicks(w->searchBox(), "to");
        QCOMPARE(listed(*w, "seguradora"), QStringList{"TOKIO MARINE"});

        // Change an existing insurer: name and active flag; carried columns keep their values.
        w->searchBox()->clear();
        QVERIFY(abrir(*w, "seguradora", "PORTO SEGURO"));
        // The opened row shows its stored CNPJ as is.
        QCOMPARE(s.edtCNPJ->text(), cnpjPorto);
        QVERIFY(s.rbAtivoSim->isChecked());
        // The radios are disabled while the row is only opened; Alterar enables them.
        QVERIFY(!s.rbAtivoNao->isEnabled());
        w->btnAlterar()->click();
        redigitar(s.edtSeguradora, "porto seguro cia");
        s.rbAtivoNao->click();
        w->btnSalvar()->click();
        QCOMPARE(texto("select seguradora from cadseguradora where codseguradora = 1"), QString("PORTO SEGURO CIA"));
        QCOMPARE(texto("select ativo from cadseguradora where codseguradora = 1"), QString("N"));
        // fantasia was seeded and never typed here, and it keeps its value through the update.
        QCOMPARE(texto("select fantasia from cadseguradora where codseguradora = 1"), QString("PORTO"));
        QCOMPARE(texto("select cgc from cadseguradora where codseguradora = 1"), cnpjPorto);
        QVERIFY(listed(*w, "seguradora").contains("PORTO SEGURO CIA"));
    }

    // Leaving the CNPJ: a valid one passes; an invalid or empty one asks, Yes clears it and keeps the
    // focus there, No clears it and the focus goes on.
    void cnpjAoSair_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("resposta");   // NoButton: no question expected
        QTest::addColumn<QString>("final");  // the field's value afterwards
        const QString seg = "O CNPJ informado não é válido. Deseja corrigi-lo agora?";
        // A valid CNPJ is kept, shown punctuated, with no question.
        QTest::newRow("seguradora válido") << "seguradora" << "33247743000110" << int(QMessageBox::NoButton) << cnpjLivre;
        QTest::newRow("seguradora inválido, Sim") << "seguradora" << "33247743000111" << int(QMessageBox::Yes) << "";
        QTest::newRow("seguradora inválido, Não") << "seguradora" << "33247743000111" << int(QMessageBox::No) << "";
        // Too few digits is refused like a wrong number.
        QTest::newRow("seguradora incompleto, Não") << "seguradora" << "3324774" << int(QMessageBox::No) << "";
        QTest::newRow("seguradora zeros, Sim") << "seguradora" << "00000000000000" << int(QMessageBox::Yes) << "";
        // On insurers, leaving an empty CNPJ asks too.
        QTest::newRow("seguradora vazio, Sim") << "seguradora" << "" << int(QMessageBox::Yes) << "";
        QTest::newRow("corretor válido") << "corretor" << "60401421000156" << int(QMessageBox::NoButton) << cnpjAllianz;
        QTest::newRow("corretor inválido, Sim") << "corretor" << "60401421000165" << int(QMessageBox::Yes) << "";
        QTest::newRow("corretor inválido, Não") << "corretor" << "60401421000165" << int(QMessageBox::No) << "";
    }
    void cnpjAoSair()
    {
        QFETCH(QString, janela);
        QFETCH(QString, digitado);
        QFETCH(int, resposta);
        QFETCH(QString, final);
        auto w = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *cnpj = w->findChild<MaskedEdit *>("edtCNPJ");
        w->btnNovo()->click();
        // One wording per registry.
        const QString pergunta = janela == "seguradora" ? "O CNPJ informado não é válido. Deseja corrigi-lo agora?"
                                                        : "Este CNPJ está incorreto. Deseja corrigi-lo agora?";
        // No answerer is set up here, so a box that did open would be left for
        // VERIFY_NO_UNEXPECTED_MODAL in cleanup.
        if (resposta == QMessageBox::NoButton) {
            digitarESair(cnpj, digitado);
        } else {
            // Created before typing, because the question opens on the Tab.
            ModalAnswer a{QMessageBox::StandardButton(resposta)};
            digitarESair(cnpj, digitado);
            // QTRY, because the box may open after digitarESair returns.
            QTRY_VERIFY(a.answered());
            QCOMPARE(a.text(), pergunta);
            QCOMPARE(a.caption(), QString("Atenção"));
        }
        // Any refused value is cleared, whichever answer was given.
        QCOMPARE(cnpj->value(), final);
        // Yes keeps the focus in the field for correction; No lets it move on.
        if (resposta == QMessageBox::Yes)
            QTRY_COMPARE(w->focusWidget(), static_cast<QWidget *>(cnpj));
        else
            QVERIFY(w->focusWidget() != cnpj);
        // The question never leaves the Inserting state.
        QCOMPARE(w->state(), RegistryWindow::Inserting);
        w->btnCancelar()->click();
    }

    // Leaving the UF: insurers refuse an empty or unknown state; brokers check it only when not blank.
    void ufAoSair_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("resposta"); // NoButton: no question expected
        QTest::addColumn<QString>("final");
        QTest::newRow("seguradora SP") << "seguradora" << "sp" << int(QMessageBox::NoButton) << "SP";
        // Accepted and kept upper-cased, with no question.
        QTest::newRow("seguradora EX") << "seguradora" << "ex" << int(QMessageBox::NoButton) << "EX";
        QTest::newRow("seguradora XX, Sim") << "seguradora" << "xx" << int(QMessageBox::Yes) << "";
        QTest::newRow("seguradora XX, Não") << "seguradora" << "xx" << int(QMessageBox::No) << "";
        // On insurers, an empty UF asks.
        QTest::newRow("seguradora vazia, Não") << "seguradora" << "" << int(QMessageBox::No) << "";
        QTest::newRow("corretor MG") << "corretor" << "mg" << int(QMessageBox::NoButton) << "MG";
        // Brokers let an empty UF pass with no question.
        QTest::newRow("corretor vazia") << "corretor" << "" << int(QMessageBox::NoButton) << "";
        QTest::newRow("corretor XX, Sim") << "corretor" << "xx" << int(QMessageBox::Yes) << "";
        QTest::newRow("corretor XX, Não") << "corretor" << "xx" << int(QMessageBox::No) << "";
    }
    void ufAoSair()
    {
        QFETCH(QString, janela);
        QFETCH(QString, digitado);
        QFETCH(int, resposta);
        QFETCH(QString, final);
        auto w = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *uf = w->findChild<QLineEdit *>("edtUF");
        w->btnNovo()->click();
        const QString pergunta = janela == "seguradora" ? "A UF informada não é válida. Deseja corrigi-la agora?"
                                                        : "Esta UF informada está incorreta. Deseja corrigi-la agora?";
        if (resposta == QMessageBox::NoButton) {
            digitarESair(uf, digitado);
        } else {
            ModalAnswer a{QMessageBox::StandardButton(resposta)};
            digitarESair(uf, digitado);
            QTRY_VERIFY(a.answered());
            QCOMPARE(a.text(), pergunta);
            QCOMPARE(a.caption(), QString("Atenção"));
        }
        QCOMPARE(uf->text(), final);
        // After No, or with no question, the focus has moved to the next stop, which is the CEP
        // field in both registries.
        if (resposta == QMessageBox::Yes)
            QTRY_COMPARE(w->focusWidget(), static_cast<QWidget *>(uf));
        else
            QCOMPARE(w->focusWidget()->objectName(), QString("edtCEP"));
        // What stays in the field is what is stored.
        QTest::keyClicks(w->findChild<QLineEdit *>(janela == "seguradora" ? "edtSeguradora" : "edtCorretor"), "nova");
        // Types a name so the saved row can be found by it, then reads its UF back.
        if (resposta != QMessageBox::Yes) {
            w->btnSalvar()->click();
            QCOMPARE(w->state(), RegistryWindow::Browsing);
            const Registro r = registro(janela);
            // An empty UF is stored as null: the broker row with nothing typed reads "<null>".
            QCOMPARE(texto(QString("select uf from %1 where %2 = 'NOVA'").arg(r.tabela, r.nome)),
                     final.isEmpty() ? QString("<null>") : final);
        } else {
            // Yes left the focus in the UF, so the insert is cancelled instead.
            w->btnCancelar()->click();
        }
    }

    // The duplicate-CNPJ warning counts the other insurers only and does not prevent saving.
    void cnpjDuplicado_data()
    {
        QTest::addColumn<QString>("aberta");  // empty: a new insurer
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aviso");
        // A new insurer typing insurer 1's CNPJ is warned.
        QTest::newRow("nova com o CNPJ de outra") << "" << cnpjPorto << true;
        QTest::newRow("nova com CNPJ livre") << "" << cnpjLivre << false;
        // An insurer's own CNPJ does not count as a duplicate.
        QTest::newRow("alterando, o próprio CNPJ") << "PORTO SEGURO" << cnpjPorto << false;
        // Changing insurer 1 to insurer 2's CNPJ is warned and still saved, leaving two rows with
        // the same value.
        QTest::newRow("alterando, o CNPJ de outra") << "PORTO SEGURO" << cnpjAllianz << true;
    }
    void cnpjDuplicado()
    {
        QFETCH(QString, aberta);
        QFETCH(QString, digitado);
        QFETCH(bool, aviso);
        auto w = criar("seguradora");
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto &s = static_cast<TfrmCadastroSeguradoras &>(*w);
        // An empty aberta makes a new insurer named "NOVA"; otherwise the named one is opened and
        // put in Alterar.
        if (aberta.isEmpty()) {
            w->btnNovo()->click();
            QTest::keyClicks(s.edtSeguradora, "nova");
        } else {
            QVERIFY(abrir(*w, "seguradora", aberta));
            w->btnAlterar()->click();
        }
        // Punctuation is stripped so the digits fill the mask; the stored value is then compared
        // with the punctuated constant.
        QString digitos = digitado;
        digitos.remove(QRegularExpression("[./-]"));
        if (aviso) {
            ModalAnswer ok(QMessageBox::Ok);
            digitarESair(s.edtCNPJ, digitos);
            QTRY_VERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Este CNPJ já está cadastrado em uma outra seguradora."));
            QCOMPARE(ok.caption(), QString("Atenção"));
            // The warning carries the Warning icon and needs only Ok.
            QCOMPARE(ok.icon(), QMessageBox::Warning);
        } else {
            digitarESair(s.edtCNPJ, digitos);
        }
        // The warning leaves the value, and Salvar stores it.
        QCOMPARE(s.edtCNPJ->value(), digitado);
        QVERIFY(w->btnSalvar()->isEnabled());
        w->btnSalvar()->click();
        QCOMPARE(w->state(), RegistryWindow::Browsing);
        const QString onde = aberta.isEmpty() ? "NOVA" : aberta;
        QCOMPARE(texto("select cgc from cadseguradora where seguradora = ?", {onde}), digitado);
        // A new insurer makes 4 rows; a changed one keeps 3.
        QCOMPARE(contar("cadseguradora"), aberta.isEmpty() ? 4 : 3);
        // A new insurer is active by default.
        if (aberta.isEmpty())
            QCOMPARE(texto("select ativo from cadseguradora where seguradora = 'NOVA'"), QString("S"));
    }

    // An alphanumeric CNPJ typed in lower case: no question, stored in capitals with the usual
    // punctuation, shown again when the row is opened; another insurer typing it is warned.
    void cnpjAlfanumerico_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::newRow("seguradora") << "seguradora";
        QTest::newRow("corretor") << "corretor";
    }
    void cnpjAlfanumerico()
    {
        QFETCH(QString, janela);
        const Registro r = registro(janela);
        // Insurers keep the CNPJ in cgc, brokers in cnpj.
        const QString coluna = janela == "seguradora" ? "cgc" : "cnpj";
        auto w = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *cnpj = w->findChild<MaskedEdit *>("edtCNPJ");
        w->btnNovo()->click();
        QTest::keyClicks(w->findChild<QLineEdit *>(janela == "seguradora" ? "edtSeguradora" : "edtCorretor"), "nova");
        if (janela == "seguradora")
            QTest::keyClicks(w->findChild<QLineEdit *>("edtUF"), "sp");
        // Letters in the first twelve positions are accepted with no question: "12abc34501de35"
        // becomes "12.ABC.345/01DE-35".
        digitarESair(cnpj, "12abc34501de35");
        QCOMPARE(cnpj->value(), QString("12.ABC.345/01DE-35"));
        w->btnSalvar()->click();
        QCOMPARE(w->state(), RegistryWindow::Browsing);
        QCOMPARE(texto(QString("select %1 from %2 where %3 = 'NOVA'").arg(coluna, r.tabela, r.nome)),
                 QString("12.ABC.345/01DE-35"));

        // A second window reads the stored row back from the table.
        auto outra = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(outra.get()));
        QVERIFY(abrir(*outra, r.nome, "NOVA"));
        QCOMPARE(outra->findChild<MaskedEdit *>("edtCNPJ")->text(), QString("12.ABC.345/01DE-35"));
        // On insurers, a new row typing the same value in capitals is warned, so the check matches
        // the upper-case punctuated form.
        if (janela == "seguradora") {
            outra->btnNovo()->click();
            QTest::keyClicks(outra->findChild<QLineEdit *>("edtSeguradora"), "copia");
            ModalAnswer ok(QMessageBox::Ok);
            digitarESair(outra->findChild<MaskedEdit *>("edtCNPJ"), "12ABC34501DE35");
            QTRY_VERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Este CNPJ já está cadastrado em uma outra seguradora."));
            outra->btnCancelar()->click();
        }
    }

    // Clicking from an invalid CNPJ straight into the empty UF: Yes puts the focus back in the CNPJ,
    // and that move is not leaving the UF (one question only).
    void cnpjInvalidoParaUfVazia()
    {
        auto w = criar("seguradora");
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto &s = static_cast<TfrmCadastroSeguradoras &>(*w);
        w->btnNovo()->click();
        s.edtCNPJ->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s.edtCNPJ));
        // An invalid CNPJ is typed while the focus stays inside the field.
        digitar(s.edtCNPJ, "11222333000199");
        {
            ModalAnswer sim(QMessageBox::Yes);
            // Clicking into the empty UF leaves the CNPJ and raises its question, answered Yes.
            s.edtUF->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(sim.answered());
            QCOMPARE(sim.text(), QString("O CNPJ informado não é válido. Deseja corrigi-lo agora?"));
        }
        // The focus returns to the CNPJ. Had that move counted as leaving the UF, the empty
        // insurer UF would raise a second box.
        QTRY_COMPARE(w->focusWidget(), static_cast<QWidget *>(s.edtCNPJ));
        // Gives any such second box time to open before cleanup checks for it.
        QTest::qWait(50);
        // Yes cleared the CNPJ.
        QCOMPARE(s.edtCNPJ->value(), QString());
        w->btnCancelar()->click();
    }

    // Salvar clicked while an invalid CNPJ still holds the focus checks it first: Yes stops the save for
    // the user to correct it, No saves without the CNPJ.
    void salvarComCnpjInvalidoNoFoco_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("resposta");
        QTest::newRow("seguradora, Sim") << "seguradora" << int(QMessageBox::Yes);
        QTest::newRow("seguradora, Não") << "seguradora" << int(QMessageBox::No);
        QTest::newRow("corretor, Sim") << "corretor" << int(QMessageBox::Yes);
        QTest::newRow("corretor, Não") << "corretor" << int(QMessageBox::No);
    }
    void salvarComCnpjInvalidoNoFoco()
    {
        QFETCH(QString, janela);
        QFETCH(int, resposta);
        const Registro r = registro(janela);
        auto w = criar(janela);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *cnpj = w->findChild<MaskedEdit *>("edtCNPJ");
        w->btnNovo()->click();
        QTest::keyClicks(w->findChild<QLineEdit *>(janela == "seguradora" ? "edtSeguradora" : "edtCorretor"), "nova");
        if (janela == "seguradora")
            QTest::keyClicks(w->findChild<QLineEdit *>("edtUF"), "sp");
        // The CNPJ holds the focus when Salvar is clicked.
        cnpj->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cnpj));
        digitar(cnpj, "11222333000199");
        {
            ModalAnswer a{QMessageBox::StandardButton(resposta)};
            // The check runs inside the click, so answered() is already true without waiting.
            w->btnSalvar()->click();
            QVERIFY(a.answered());
            QVERIFY2(a.text().contains("CNPJ"), qPrintable(a.text()));
        }
        // Either answer clears the field.
        QCOMPARE(cnpj->value(), QString());
        const QString onde = QString("select count(*) from %1 where %2 = 'NOVA'").arg(r.tabela, r.nome);
        if (resposta == QMessageBox::Yes) {
            // Yes stops the save: still Inserting, nothing stored, and the focus goes back to the
            // CNPJ.
            QCOMPARE(w->state(), RegistryWindow::Inserting);
            QCOMPARE(Sql::scalar(onde).toInt(), 0);
            QTRY_COMPARE(w->focusWidget(), static_cast<QWidget *>(cnpj));
            // Corrected, it is saved.
            digitar(cnpj, "33247743000110");
            // With a valid CNPJ typed, the save goes through.
            w->btnSalvar()->click();
            QCOMPARE(w->state(), RegistryWindow::Browsing);
            QCOMPARE(texto(QString("select %1 from %2 where %3 = 'NOVA'")
                               .arg(janela == "seguradora" ? "cgc" : "cnpj", r.tabela, r.nome)),
                     cnpjLivre);
        } else {
            // No saves the row with a null CNPJ.
            QCOMPARE(w->state(), RegistryWindow::Browsing);
            QCOMPARE(texto(QString("select %1 from %2 where %3 = 'NOVA'")
                               .arg(janela == "seguradora" ? "cgc" : "cnpj", r.tabela, r.nome)),
                     QString("<null>"));
        }
        // Leaving the now read-only field later asks nothing.
        w->grid()->setFocus(Qt::MouseFocusReason);
        // Gives any late box time to open, so cleanup would see it.
        QTest::qWait(20);
    }

    // Brokers: create with the masked fields stored punctuated, find in the list, change.
    void corretorCadastrado()
    {
        auto w = criar("corretor");
        auto &c = static_cast<TfrmCadastroDeCorretores &>(*w);
        w->btnNovo()->click();
        QTest::keyClicks(c.edtCorretor, "corretora tres");
        // Digits only; the value is stored with dots, slash and dash.
        digitar(c.edtCNPJ, "12345678000195");
        QTest::keyClicks(c.edtEndereco, "av. brasil, 10");
        QTest::keyClicks(c.edtBairro, "centro");
        QTest::keyClicks(c.edtCidade, "belo horizonte");
        QTest::keyClicks(c.edtUF, "mg");
        digitar(c.edtCEP, "30140071");
        w->btnSalvar()->click();
        QSqlQuery q = Sql::exec("select corretor, cnpj, endereco, bairro, cidade, uf, cep from cadcorretor "
                                "where codcorretor = 3");
        QVERIFY(q.next());
        QStringList gravado;
        for (int i = 0; i < 7; ++i)
            gravado << q.value(i).toString();
        QCOMPARE(gravado, (QStringList{"CORRETORA TRES", "12.345.678/0001-95", "AV. BRASIL, 10", "CENTRO",
                                       "BELO HORIZONTE", "MG", "30.140-071"}));
        // The three brokers, sorted by name.
        QCOMPARE(listed(*w, "corretor"), (QStringList{"CORRETORA DOIS", "CORRETORA TRES", "CORRETORA UM"}));

        QVERIFY(abrir(*w, "corretor", "CORRETORA TRES"));
        // The opened row shows the masked values punctuated.
        QCOMPARE(c.edtCNPJ->text(), QString("12.345.678/0001-95"));
        QCOMPARE(c.edtCEP->text(), QString("30.140-071"));
        w->btnAlterar()->click();
        redigitar(c.edtCidade, "contagem");
        w->btnSalvar()->click();
        QCOMPARE(texto("select cidade from cadcorretor where codcorretor = 3"), QString("CONTAGEM"));
        // Changing the city keeps the stored CNPJ.
        QCOMPARE(texto("select cnpj from cadcorretor where codcorretor = 3"), QString("12.345.678/0001-95"));
        // Three rows, so Alterar updated in place.
        QCOMPARE(contar("cadcorretor"), 3);
    }
};

QTEST_MAIN(TstRegistrosSimples)
#include "tst_registros_simples.moc"
