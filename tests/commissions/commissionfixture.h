#pragma once
// What the commission windows' tests share: the policy window's brokerage and moves (policyfixture.h),
// a saved policy with its producers, broker and net premium chosen in the policy window and being
// changed, as the commission buttons need it, and the moves of a user in a commission window.
#include "../policies/policyfixture.h"
#include "commissions/commissionentrypanel.h"
#include "policies/commissionpage.h"
#include "platform/formats.h"
#include "platform/widgets.h"
#include <QComboBox>

namespace CommissionFixture {

using namespace PolicyFixture;

// A saved vehicle policy of JOSE DA SILVA: ANA PRODUTORA in producer slot 1, BRUNO VENDEDOR in slot 2,
// the broker CORRETORA CENTRAL, and the net premium given; `more` adds or replaces columns.
inline int savedPolicy(double premioLiquido = 1000.0, const QVariantHash &more = {})
{
    QVariantHash row = {{"proposta", "500"}, {"numitem", 1},         {"codfunc1", 1},
                        {"codfunc2", 2},     {"codcorretor1", 1},    {"premio_liq_total", premioLiquido},
                        {"lanc_comiss1", "N"}, {"lanc_comiss2", "N"}, {"lanc_comiss_corr1", "N"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return insertPolicy(row);
}

// The policy window with the policy chosen and being changed ("Alterar").
inline std::unique_ptr<TfrmSeguro> editing(int codseguros)
{
    auto w = open();
    if (!choose(*w, codseguros))
        qWarning("the policy %d is not listed", codseguros);
    w->btnAlterar->click();
    return w;
}

// A commission window over the policy window, shown and active (as the policy window's button would
// show it, but without a modal loop so that the test can work in it). It is not destroyed on closing.
template <class W, class... Args>
std::unique_ptr<W> show(TfrmSeguro &seguro, Args... args)
{
    auto w = std::make_unique<W>(&seguro, &seguro, args...);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the commission window did not become active");
    return w;
}

// Puts the focus into a field as the keyboard does.
inline void enterField(QWidget *field)
{
    activate(field);
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Leaves the focused field for `to`, as Tab does, and lets the window react.
inline void leaveField(QWidget *to)
{
    activate(to);
    to->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Types a text into a field (replacing what it held) and, given `to`, leaves it for that control.
inline void typeInto(QLineEdit *field, const QString &text, QWidget *to = nullptr)
{
    enterField(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClick(field, Qt::Key_Home);
    if (!text.isEmpty())
        QTest::keyClicks(field, text);
    if (to)
        leaveField(to);
}

// Makes a listed row current in a grid and double-clicks it as Enter does.
inline void pick(QTableView *grid, int row)
{
    grid->setCurrentIndex(grid->model()->index(row, 0));
    activate(grid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
}

// The entry panel's buttons as "Novo Alterar Salvar Cancelar" (no Novo in the brokerage window),
// 1 = enabled.
inline QString panelButtons(const CommissionEntryPanel *p)
{
    QString s;
    for (QPushButton *b : {p->btnNovo, p->btnAlterar, p->btnSalvar, p->btnCancelar})
        if (b)
            s += b->isEnabled() ? '1' : '0';
    return s;
}

// The entry panel's fields, in tab order, as "base|% Comiss.|% RCF|% APP|% 24hs|Parcela|date|amount".
inline QString fieldTexts(const CommissionEntryPanel *p)
{
    QStringList t;
    for (QLineEdit *e : {p->edtBaseComissao, p->edtPercComiss, p->edtPercRCF, p->edtPercAPP, p->edtPerc24hs,
                         p->edtParcela, static_cast<QLineEdit *>(p->edtData), p->edtVlComissao})
        t << e->text();
    return t.join('|');
}

// The slot's look-up list on the policy window.
inline QComboBox *lookup(TfrmSeguro &w, CurrentPolicy::Slot slot)
{
    return w.comissao->lookup(slot);
}

}
