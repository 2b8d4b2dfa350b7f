#pragma once
#include "policylistquery.h"
#include <QVariant>
#include <QWidget>

class ListModel;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

// The policy window's page "Listagem": the search box with its filter, the policies found (qryLista)
// coloured by status, the status panel, and the grid's menu that sets the status of the listed policy.
class PolicyList : public QWidget
{
    Q_OBJECT
public:
    explicit PolicyList(QWidget *parent = nullptr);

    QLabel *lblPesquisa;
    QLineEdit *edtPesquisa;
    QGroupBox *rgFiltro;
    QButtonGroup *grpFiltro;
    QTableView *DBGrid1;
    ListModel *qryLista;
    QLabel *pnlStatus;

    PolicyListQuery::Filter filtro() const { return m_filtro; }
    // Chooses a filter: only the label changes; the list follows at the next change of the text.
    void setFiltro(PolicyListQuery::Filter filtro);
    // Runs the list with the filter and the text (throws DbError).
    void pesquisar();
    // pesquisar(), an error shown rather than thrown.
    void atualizar();
    // codseguros of the list's current row (null when there is none).
    QVariant codigoAtual() const;

    // The grid's menu: sets the status of the list's current row and runs the list again.
    void setStatus(const QString &status);
    // A click on a row: its status in the panel.
    void mostrarStatus();

signals:
    // A row was chosen (double click or Enter).
    void policyChosen(const QVariant &codseguros);
    // A context click on the page outside the grid.
    void contextClickedOutsideGrid();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    PolicyListQuery::Filter m_filtro = PolicyListQuery::NomeCliente;
};
