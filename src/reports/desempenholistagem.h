#pragma once
#include <QWidget>

class ListModel;
class QLabel;
class QTableView;

// The performance window's page "Listagem": the totals panel (the whole period's totals, with each
// insurer's figures in a table beside them) above the per-policy grid.
class DesempenhoListagem : public QWidget
{
    Q_OBJECT
public:
    // `grid` is the window's list, placed under the panel.
    DesempenhoListagem(QTableView *grid, QWidget *parent = nullptr);

    QLabel *lblPremioTotal, *lblPremioAuto, *lblPremio24hs, *lblPremioAPP, *lblPremioAcess, *lblPremioDMH, *lblQuantidade;
    QTableView *grdSeguradoras;
    ListModel *qrySeguradoras; // one row per insurer, from the totals statement

    // Shows the totals of the insurers' rows (qrySeguradoras as read); blank when there are none.
    void mostrarTotais();
    void limpar();
};
