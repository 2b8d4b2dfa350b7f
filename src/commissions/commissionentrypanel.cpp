/*
 * Builds the commission entry group box: the command buttons, a grid of captioned fields bound
 * through the RecordBinder to the columns named in Config, and the handlers that run when a field
 * is left. Each field's exit action is kept in m_exits and looked up when the field is left, so
 * focus loss and finishTyping() run the same code. The percentage fields fill in a blank with "0"
 * and call recompute(), which writes the commission amount into the record table and emits
 * recomputed().
 */
#include "commissionentrypanel.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit *amountEdit(QWidget *parent, const char *name)
{
    auto *e = Forms::named(new QLineEdit(parent), name, 96);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}
}

CommissionEntryPanel::CommissionEntryPanel(RecordBinder *binder, const Config &config, QWidget *parent)
    : QGroupBox(QStringLiteral("Dados para Inserir Comissão"), parent), m_binder(binder), m_config(config)
{
    setObjectName(QStringLiteral("pnlDadosComissao"));

    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    if (config.withNovo) {
        btnNovo = Forms::toolbarButton(this, QStringLiteral("Novo"), QStringLiteral("btnNovo"));
        botoes->addWidget(btnNovo);
    }
    btnAlterar = Forms::toolbarButton(this, QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = Forms::toolbarButton(this, QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = Forms::toolbarButton(this, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    for (QPushButton *b : {btnAlterar, btnSalvar, btnCancelar})
        botoes->addWidget(b);
    botoes->addStretch(1);

    edtBaseComissao = amountEdit(this, "edtBaseComissao");
    edtPercComiss = amountEdit(this, "edtPercComiss");
    edtPercRCF = amountEdit(this, "edtPercRCF");
    edtPercAPP = amountEdit(this, "edtPercAPP");
    edtPerc24hs = amountEdit(this, "edtPerc24hs");
    edtParcela = Forms::named(new QLineEdit(this), "edtParcela", 70);
    edtData = new DateEdit(this);
    edtData->setObjectName(config.dateName);
    edtData->setFixedWidth(96);
    edtVlComissao = amountEdit(this, "edtVlComissao");

    // Each caption over its field, the amounts of the commission in the first row.
    auto *campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    campos->setVerticalSpacing(2);
    // Each caption goes in an even grid row with its field directly below it, so logical row 1
    // occupies grid rows 2 and 3.
    const auto place = [this, campos](const QString &caption, QWidget *field, int row, int column) {
        campos->addWidget(Forms::label(caption, field, this), row * 2, column);
        campos->addWidget(field, row * 2 + 1, column);
    };
    place(config.baseCaption, edtBaseComissao, 0, 0);
    place(QStringLiteral("% Comiss."), edtPercComiss, 0, 1);
    place(QStringLiteral("% RCF"), edtPercRCF, 0, 2);
    place(QStringLiteral("% APP"), edtPercAPP, 0, 3);
    place(QStringLiteral("% 24hs"), edtPerc24hs, 0, 4);
    place(QStringLiteral("Parcela:"), edtParcela, 1, 0);
    place(config.dateCaption, edtData, 1, 1);
    place(QStringLiteral("Vl. Comissão:"), edtVlComissao, 1, 2);
    // The empty column 5 takes the spare width, which keeps the fields packed to the left.
    campos->setColumnStretch(5, 1);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 6, 8, 8);
    v->setSpacing(8);
    v->addLayout(botoes);
    v->addLayout(campos);

    binder->bindAmount(edtBaseComissao, config.base);
    binder->bindAmount(edtPercComiss, config.percentage);
    binder->bindAmount(edtPercRCF, config.rcf);
    binder->bindAmount(edtPercAPP, config.app);
    binder->bindAmount(edtPerc24hs, config.h24);
    binder->bindInteger(edtParcela, config.instalment);
    binder->bindText(edtData, config.date);
    binder->bindAmount(edtVlComissao, config.amount);
    edtParcela->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (QLineEdit *e : {edtPercComiss, edtPercRCF, edtPercAPP, edtPerc24hs})
        percentageExit(e);
    Forms::setTabOrder(this, {edtBaseComissao, edtPercComiss, edtPercRCF, edtPercAPP, edtPerc24hs, edtParcela,
                              edtData, edtVlComissao});
}

double CommissionEntryPanel::commission(double percentage, double base)
{
    // A percentage of zero or below gives 0; for example 15 on a base of 1200 gives 15 / 100 ×
    // 1200 = 180.
    return percentage > 0 ? percentage / 100 * base : 0.0;
}

double CommissionEntryPanel::recompute()
{
    const double base = m_binder->valueOf(edtBaseComissao).toDouble();
    // valueOf reads through the binder, so a malformed field throws here before the amount is
    // touched.
    const double percentual = m_binder->valueOf(edtPercComiss).toDouble();
    // Read like the other fields, so that a malformed one stops here; they do not enter the amount.
    for (QLineEdit *e : {edtPercRCF, edtPercAPP, edtPerc24hs})
        m_binder->valueOf(e);
    // The amount is written to the table, not the field; the reload below shows it in the field.
    m_binder->table()->setValue(m_config.amount, commission(percentual, base));
    // A commission typed over the same amount is replaced too.
    m_binder->reload(edtVlComissao);
    emit recomputed(base);
    return base;
}

void CommissionEntryPanel::onExit(QLineEdit *field, std::function<void()> action, bool whileShown)
{
    // A second registration for the same field replaces its action, because the callback below
    // looks the action up in m_exits when it runs.
    m_exits.insert(field, {std::move(action), whileShown});
    new FieldExit(field, [this, field](Qt::FocusReason) {
        const Exit exit = m_exits.value(field);
        if (!applies(exit))
            return;
        try {
            exit.action();
        } catch (const std::exception &e) {
            // Errors from a focus exit are shown here rather than thrown, since no caller is
            // waiting for them.
            Msg::exception(window(), e);
        }
    });
}

bool CommissionEntryPanel::applies(const Exit &exit) const
{
    const RecordTable *table = m_binder->table();
    // With whileShown set, any displayed row is enough; otherwise the row must be in insert or
    // edit mode.
    return exit.whileShown ? !table->isEmpty() : table->isEditing();
}

void CommissionEntryPanel::finishTyping()
{
    auto *field = qobject_cast<QLineEdit *>(window()->focusWidget());
    // Only a line edit with a registered exit has pending typing to finish; any other focus does
    // nothing.
    if (!field || !m_exits.contains(field))
        return;
    const Exit exit = m_exits.value(field);
    // Unlike the focus path, exceptions here are passed to the caller, so a save can stop on a
    // malformed value.
    if (applies(exit))
        exit.action();
}

void CommissionEntryPanel::percentageExit(QLineEdit *field)
{
    onExit(field, [this, field] {
        // A blank percentage is stored as "0" so that recompute() reads a number rather than
        // failing.
        if (field->text().trimmed().isEmpty())
            field->setText(QStringLiteral("0"));
        recompute();
    });
}

QList<QWidget *> CommissionEntryPanel::typedFields(bool withInstalment) const
{
    QList<QWidget *> fields = {edtPercComiss, edtPercRCF, edtPercAPP, edtPerc24hs, edtData, edtVlComissao};
    // Index 4 places "Parcela:" after the four percentages and before the date, matching the tab
    // order.
    if (withInstalment)
        fields.insert(4, edtParcela);
    return fields;
}
