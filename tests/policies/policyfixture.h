#pragma once
// What the policy window's tests share: a small brokerage, a fixed day, the window shown and active,
// and the moves of a user (typing into a field, leaving it, choosing a listed policy).
#include "fakeservices.h"
#include "modal.h"
#include "testdb.h"
#include "testsession.h"
#include "policies/coverpage.h"
#include "policies/policylist.h"
#include "policies/tfrmseguro.h"
#include "platform/listmodel.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

namespace PolicyFixture {

// A control of the window by its name (the controls are named as the system names them).
template <class T = QLineEdit>
T *ctl(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// "Today" for the window: 15/03/2024.
inline const QDate Today(2024, 3, 15);
class Clock : public FakeServices
{
public:
    Clock() { clock = QDateTime(Today, QTime(10, 0)); }
};

// The registries every test finds: two insurers, two lines, two usages, three coverages, a broker,
// two producers who earn commission and one who does not, the policy cost of 60,00, four clients.
inline void seed()
{
    TestDb::reset();
    TestSession::logIn(7, QStringLiteral("ADMIN"));
    Sql::exec("insert into cadparametos (codparametro, codempresa, vlcustoapolice) values (1, 1, 60)");
    Sql::exec("insert into cadseguradora (codseguradora, seguradora, endereco, bairro, cidade, cep, uf) values "
              "(1, 'PORTO SEGURO', 'AV. RIO BRANCO, 1', 'CENTRO', 'SAO PAULO', '01.005-000', 'SP'), "
              "(2, 'ALLIANZ', 'RUA B', 'JARDINS', 'SAO PAULO', '01.400-000', 'SP')");
    Sql::exec("insert into cadramos (codramo, ramo) values (1, 'AUTOMOVEL'), (2, 'SAUDE')");
    Sql::exec("insert into caduso (coduso, uso) values (1, 'PARTICULAR'), (2, 'COMERCIAL')");
    Sql::exec("insert into cadcoberturas (codcobertura, cobertura) values (1, 'INCENDIO'), (2, 'ROUBO'), "
              "(3, 'CONSULTAS')");
    Sql::exec("insert into cadcorretor (codcorretor, corretor) values (1, 'CORRETORA CENTRAL')");
    Sql::exec("insert into cadfunc (codfunc, nome, recebecomissao) values (1, 'ANA PRODUTORA', 'S'), "
              "(2, 'BRUNO VENDEDOR', 'S'), (3, 'CARLOS ADMINISTRATIVO', 'N')");
    Sql::exec("insert into cadcliente (codcli, cliente, cpf, cnpj, endereco, bairro, cidade, cep, uf, tipofj) values "
              "(1, 'JOSE DA SILVA', '111.444.777-35', null, 'RUA A, 10', 'CENTRO', 'CAMPINAS', '13.010-000', 'SP', "
              "'PESSOA FISICA'), "
              "(2, 'MARIA SOUZA', '529.982.247-25', null, 'RUA C', 'VILA', 'SANTOS', '11.010-000', 'SP', 'PESSOA FISICA'), "
              "(3, 'SILVANA COSTA', '222.333.444-05', null, null, null, null, null, null, 'PESSOA FISICA'), "
              "(4, 'ACME LTDA', null, '11.222.333/0001-81', null, null, null, null, null, 'PESSOA JURIDICA')");
}

// A policy row as another window or workstation would have stored it; returns its code.
inline int insertPolicy(const QVariantHash &values)
{
    QVariantHash row = {{"codcli", 1},     {"dtcadastro", Today}, {"status", "P"},      {"especie", "VEICULOS"},
                        {"usuario", "ADMIN"}, {"codusur", 7},     {"dtremessa", Today}};
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    QStringList columns, marks;
    QVariantList bound;
    for (auto it = row.begin(); it != row.end(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        bound << it.value();
    }
    Sql::exec(QStringLiteral("insert into cadseguros (%1) values (%2)").arg(columns.join(','), marks.join(',')), bound);
    return Sql::scalar(QStringLiteral("select last_insert_id()")).toInt();
}

// One column of one policy as stored.
inline QVariant stored(int codseguros, const QString &column)
{
    return Sql::scalar(QStringLiteral("select `%1` from cadseguros where codseguros = ?").arg(column), {codseguros});
}

inline int count(const QString &sql, const QVariantList &values = {})
{
    return Sql::scalar(sql, values).toInt();
}

// The window, shown and active.
inline std::unique_ptr<TfrmSeguro> open()
{
    auto w = std::make_unique<TfrmSeguro>(nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the policy window did not become active");
    return w;
}

// After a message box the window gets the activation back (a desktop gives it back by itself).
inline void activate(QWidget *w)
{
    QWidget *window = w->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window);
    }
}

// Brings a page to the front as a click on its tab does (the tab takes the focus first).
inline void showPage(TfrmSeguro &w, QWidget *page)
{
    QTabWidget *tabs = page == w.listagem || page == w.tsDetalhes ? w.PageControl1 : w.pgcDetalhes;
    if (tabs == w.pgcDetalhes)
        showPage(w, w.tsDetalhes);
    if (tabs->currentWidget() == page)
        return;
    tabs->tabBar()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    tabs->setCurrentWidget(page);
    QCoreApplication::processEvents();
}

// Makes the page holding `w` current (inner and outer tabs), so that it can take the focus.
inline void reveal(TfrmSeguro &w, QWidget *field)
{
    for (QWidget *p = field; p && p != &w; p = p->parentWidget()) {
        if (p->parentWidget() && p->parentWidget()->parentWidget() == w.pgcDetalhes)
            showPage(w, p);
        if (p == w.listagem)
            showPage(w, w.listagem);
    }
}

// Puts the focus into a field as the keyboard does.
inline void enter(TfrmSeguro &w, QWidget *field)
{
    reveal(w, field);
    activate(field);
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Leaves the focused field for another control, as Tab does, and lets the window react.
inline void leave(TfrmSeguro &w, QWidget *to = nullptr)
{
    QWidget *target = to ? to : static_cast<QWidget *>(w.btnCadastros);
    activate(target);
    target->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Types a text into a field (replacing what it held) and leaves it.
inline void type(TfrmSeguro &w, QLineEdit *field, const QString &text, QWidget *to = nullptr)
{
    enter(w, field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    leave(w, to);
}

// The listed policies' codes, in list order.
inline QList<int> listed(TfrmSeguro &w)
{
    QList<int> out;
    for (int r = 0; r < w.listagem->qryLista->rowCount(); ++r)
        out << w.listagem->qryLista->value(r, QStringLiteral("codseguros")).toInt();
    return out;
}

// Makes the listed policy current in the grid; false when it is not listed.
inline bool point(TfrmSeguro &w, int codseguros)
{
    const int row = w.listagem->qryLista->findRow(QStringLiteral("codseguros"), codseguros);
    if (row < 0)
        return false;
    showPage(w, w.listagem);
    w.listagem->DBGrid1->setCurrentIndex(w.listagem->qryLista->index(row, 1));
    return true;
}

// Chooses a listed policy as Enter in the grid does.
inline bool choose(TfrmSeguro &w, int codseguros)
{
    w.listagem->atualizar();
    if (!point(w, codseguros))
        return false;
    activate(w.listagem->DBGrid1);
    w.listagem->DBGrid1->setFocus();
    QTest::keyClick(w.listagem->DBGrid1, Qt::Key_Return);
    return w.tblSeguro->key().toInt() == codseguros;
}

// The toolbar as "Novo Alterar Salvar Cancelar Excluir Cadastros Imprimir Sair", 1 = enabled.
inline QString buttons(TfrmSeguro &w)
{
    QString s;
    for (QPushButton *b : {w.btnNovo, w.btnAlterar, w.btnSalvar, w.btnCancelar, w.btnExcluir, w.btnCadastros,
                           w.btnImprimir, w.btnSair})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

// Novo, with the kind chosen as a click does.
inline void novo(TfrmSeguro &w, const QString &especie = QStringLiteral("VEICULOS"))
{
    w.btnNovo->click();
    const int index = CoverPage::Kinds.indexOf(especie);
    if (index >= 0)
        w.capa->rgTipoSeguro->buttons().at(index)->click();
}

}
