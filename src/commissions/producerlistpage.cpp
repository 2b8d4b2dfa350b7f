/*
 * Shows the producers who receive commission as a two-column list of code and name, read through
 * PendingCommissionStatements::producers. The list is read again on every change to the name box
 * and on each click of the active-only box. The constructor reads nothing, so the owner must call
 * reload before the list holds rows. The chosen signal fires on double-click or Enter only when
 * the list has rows; the owner then reads currentCode and currentName.
 */
#include "producerlistpage.h"
#include "pendingcommissionstatements.h"
#include "forms/forms.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

ProducerListPage::ProducerListPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsProdutores"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    auto *linha = new QHBoxLayout;
    edtNomeProdutor = Forms::named(new UpperLineEdit(50, this), "edtNomeProdutor", 320);
    chkSomenteAtivos = Forms::named(new QCheckBox(QStringLiteral("Somente Ativos"), this), "chkSomenteAtivos");
    // Unless the user unchecks this, the first reload lists active producers only.
    chkSomenteAtivos->setChecked(true);
    linha->addWidget(Forms::label(QStringLiteral("&Digite o nome do produtor"), edtNomeProdutor, this));
    linha->addWidget(edtNomeProdutor);
    linha->addSpacing(12);
    linha->addWidget(chkSomenteAtivos);
    linha->addStretch(1);
    layout->addLayout(linha);

    qryProdutores = new ListModel(this);
    qryProdutores->setColumns({{QStringLiteral("codfunc"), QStringLiteral("Código"), ListModel::Integer, 70},
                               {QStringLiteral("nome"), QStringLiteral("Nome"), ListModel::Text, 400}});
    grdProdutores = Forms::named(new QTableView(this), "grdProdutores");
    ListModel::setupView(grdProdutores, qryProdutores);
    layout->addWidget(grdProdutores, 1);

    connect(edtNomeProdutor, &QLineEdit::textChanged, this, &ProducerListPage::reload);
    // clicked fires on user clicks but not on setChecked, so setting the box from code does not
    // read the list again.
    connect(chkSomenteAtivos, &QCheckBox::clicked, this, &ProducerListPage::reload);
    connect(grdProdutores, &QTableView::doubleClicked, this, [this] {
        if (qryProdutores->rowCount() > 0)
            emit chosen();
    });
    Forms::enterOpens(grdProdutores, [this] {
        if (qryProdutores->rowCount() > 0)
            emit chosen();
    });
}

void ProducerListPage::reload()
{
    try {
        // Any exception from building or running the query is shown in a message box and is not
        // passed on to the signal that started the reload.
        qryProdutores->setQuery(PendingCommissionStatements::producers(chkSomenteAtivos->isChecked(),
                                                                     edtNomeProdutor->text()));
        if (qryProdutores->rowCount() > 0)
            grdProdutores->setCurrentIndex(qryProdutores->index(0, 0));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

int ProducerListPage::currentCode() const
{
    if (qryProdutores->rowCount() == 0)
        return 0;
    // With no current index, row() is -1, so qMax falls back to the first row; the empty-list
    // check above keeps row 0 valid.
    const int row = qMax(0, grdProdutores->currentIndex().row());
    return qryProdutores->value(row, QStringLiteral("codfunc")).toInt();
}

QString ProducerListPage::currentName() const
{
    if (qryProdutores->rowCount() == 0)
        return QString();
    const int row = qMax(0, grdProdutores->currentIndex().row());
    return qryProdutores->value(row, QStringLiteral("nome")).toString();
}
