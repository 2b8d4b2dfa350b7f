/*
 * Builds the dependents group: a name edit with its insert button over a one-column grid backed by
 * a ListModel, with a context menu for deleting. load stores the policy code that every insert and
 * delete uses, and each successful write reloads the grid from PolicyStatements::Dependents for
 * that code. Nothing is buffered: each click goes straight to cadsegurosdependentes.
 */
#include "dependents.h"
#include "data/policystatements.h"
#include "forms/forms.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Dependents::Dependents(QWidget *parent) : QGroupBox(QStringLiteral("Dados dos Dependentes"), parent)
{
    setObjectName(QStringLiteral("grpDependentes"));
    edtDependente = Forms::named(new UpperLineEdit(80, this), "edtDependente");
    btnInserirDependente = Forms::named(new QPushButton(QStringLiteral("Inserir Dependente"), this),
                                        "btnInserirDependente");
    btnInserirDependente->setAutoDefault(false);
    qryDependentes = new ListModel(this);
    qryDependentes->setObjectName(QStringLiteral("qryDependentes"));
    qryDependentes->setColumns({{QStringLiteral("nome"), QStringLiteral("Nome"), ListModel::Text, 420}});
    grdDependentes = Forms::named(new QTableView(this), "grdDependentes");
    ListModel::setupView(grdDependentes, qryDependentes);
    grdDependentes->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu runs modally at the click; the position arrives in the viewport's coordinates,
    // hence the mapping through the viewport.
    connect(grdDependentes, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Excluir Dependentes"), this, &Dependents::excluirDependentesClick);
        menu.exec(grdDependentes->viewport()->mapToGlobal(pos));
    });

    auto *v = new QVBoxLayout(this);
    v->addWidget(Forms::label(QStringLiteral("Digite o nome do dependente desejado:"), edtDependente, this));
    auto *linha = new QHBoxLayout;
    linha->addWidget(edtDependente, 1);
    linha->addWidget(btnInserirDependente);
    v->addLayout(linha);
    v->addWidget(grdDependentes, 1);

    connect(btnInserirDependente, &QPushButton::clicked, this, &Dependents::btnInserirDependenteClick);
}

void Dependents::load(const QVariant &codseguros)
{
    m_codseguros = codseguros;
    // A null code empties the grid instead of querying.
    if (codseguros.isNull())
        qryDependentes->clear();
    else
        qryDependentes->setQuery(PolicyStatements::Dependents, {codseguros});
}

void Dependents::btnInserirDependenteClick()
{
    if (edtDependente->text().trimmed().isEmpty()) {
        Msg::warning(this, QStringLiteral("Por favor, digite um nome de dependente para ser inserido."));
        return;
    }
    // Checked after the name, so without a policy code a filled name is ignored without a message.
    if (m_codseguros.isNull())
        return;
    try {
        Sql::exec(QStringLiteral("insert into cadsegurosdependentes (nome, codseguro) values (?, ?)"),
                  {edtDependente->text(), m_codseguros}, QStringLiteral("Inserindo o dependente"));
        // Re-reading is how the new row, with its database code, reaches the grid.
        load(m_codseguros);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void Dependents::excluirDependentesClick()
{
    const QModelIndex atual = grdDependentes->currentIndex();
    // Both an empty list and no current cell give the same warning.
    if (qryDependentes->rowCount() == 0 || !atual.isValid()) {
        Msg::warning(this, QStringLiteral("Não há dependente selecionado para ser excluído."));
        return;
    }
    // Read before the question, from the row's coddependente column, which the grid does not show.
    const QVariant codigo = qryDependentes->value(atual.row(), QStringLiteral("coddependente"));
    if (!Msg::question(this, QStringLiteral("Deseja excluir esse dependente?")))
        return;
    try {
        Sql::exec(QStringLiteral("delete from cadsegurosdependentes where coddependente = ?"), {codigo},
                  QStringLiteral("Excluindo o dependente"));
        load(m_codseguros);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}
