/*
 * Edits the parameters row of cadparametos: the constructor binds the two amount boxes to perc_IOF
 * and vlcustoapolice. It then puts the first row in edit, or inserts one when the table is empty.
 * btnSairClick checks each box with Fmt::parseAmount before calling Forms::save, so an unreadable
 * amount stops the exit before anything is written.
 */
#include "tfrmparametros.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// This is a Forms::label with its font made bold; the buddy lets the label's & mnemonic move focus
// to its box.
QLabel *boldLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    QLabel *l = Forms::label(text, buddy, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}

TfrmParametros::TfrmParametros(QWidget *parent) : TfrmModelo(parent)
{
    setWindowTitle(QStringLiteral("Parâmetros"));
    m_tbl = new RecordTable(QStringLiteral("cadparametos"), QStringLiteral("codparametro"), this);
    m_binder = new RecordBinder(m_tbl, this);

    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);
    connect(btnSair, &QPushButton::clicked, this, &TfrmParametros::btnSairClick);

    auto *grade = new QGridLayout(pnlConteudo());
    grade->setContentsMargins(16, 12, 16, 12);
    grade->setHorizontalSpacing(16);
    grade->setVerticalSpacing(2);
    edtPercIOF = new QLineEdit(pnlConteudo());
    edtPercIOF->setObjectName(QStringLiteral("edtPercIOF"));
    edtPercIOF->setFixedWidth(120);
    edtCustoApolice = new QLineEdit(pnlConteudo());
    edtCustoApolice->setObjectName(QStringLiteral("edtCustoApolice"));
    edtCustoApolice->setFixedWidth(120);
    grade->addWidget(boldLabel(QStringLiteral("% &IOF"), edtPercIOF, pnlConteudo()), 0, 0);
    grade->addWidget(boldLabel(QStringLiteral("&Custo Apolice"), edtCustoApolice, pnlConteudo()), 0, 1);
    grade->addWidget(edtPercIOF, 1, 0);
    grade->addWidget(edtCustoApolice, 1, 1);
    grade->setColumnStretch(2, 1);
    // Column 2 and row 2 take the spare room, keeping the two labels and boxes at the top left.
    grade->setRowStretch(2, 1);

    m_binder->bindAmount(edtPercIOF, QStringLiteral("perc_IOF"));
    m_binder->bindAmount(edtCustoApolice, QStringLiteral("vlcustoapolice"));
    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(330, 130);

    // The first row in edit; a new one when there is none.
    if (m_tbl->first())
        m_tbl->edit();
    else
        m_tbl->insert();
}

void TfrmParametros::btnSairClick()
{
    // Each amount is read by the one rule; a text that is not an amount is named and kept.
    const struct {
        QLineEdit *caixa;
        const char *nome;
    } valores[] = {{edtPercIOF, "% IOF"}, {edtCustoApolice, "Custo Apolice"}};
    for (const auto &v : valores) {
        bool ok = true;
        // Only ok matters here; the parsed value itself is dropped.
        Fmt::parseAmount(v.caixa->text(), &ok);
        if (!ok) {
            Msg::warning(this, QStringLiteral("O valor informado em \"%1\" não é um número válido: %2")
                                   .arg(QString::fromUtf8(v.nome), v.caixa->text().trimmed()));
            // Focusing and selecting the bad text leaves it ready to be retyped, and the return
            // skips the save.
            v.caixa->setFocus();
            v.caixa->selectAll();
            return;
        }
    }
    // A failed save keeps the window open with what was typed.
    if (!Forms::save(this, m_binder, m_tbl))
        return;
    m_tbl->close();
    close();
}
