#pragma once
#include "forms/tfrmmodelo.h"

class ListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TfrmReciboAvulso;

// Client search of the ad-hoc receipt: a client chosen in the list (double click or Enter) has his
// name and address copied into the receipt window, and the search closes.
class TfrmPesquisaClienteAvulso : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmPesquisaClienteAvulso(TfrmReciboAvulso *recibo);

    QLabel *lblPrompt = nullptr;
    QLineEdit *edtPesquisa = nullptr;
    QPushButton *btnSair = nullptr;
    QTableView *grdClientes = nullptr;
    ListModel *qryClientes = nullptr;

public slots:
    // Re-reads the list for the typed start of the name.
    void edtPesquisaChange();
    // Copies the current client into the receipt window and closes.
    void grdClientesDblClick();

private:
    TfrmReciboAvulso *m_recibo;
};
