#pragma once
#include "forms/searchdialog.h"

class TfrmReciboAvulso;

// Client search of the ad-hoc receipt: a client chosen in the list (double click or Enter) has his
// name and address copied into the receipt window, and the search closes.
class TfrmPesquisaClienteAvulso : public SearchDialog
{
    Q_OBJECT
public:
    explicit TfrmPesquisaClienteAvulso(TfrmReciboAvulso *recibo);

    // The search dialog's controls under this window's names.
    QLineEdit *edtPesquisa = nullptr;
    QTableView *grdClientes = nullptr;
    ListModel *qryClientes = nullptr;

public slots:
    // Re-reads the list for the typed start of the name.
    void edtPesquisaChange() { Edit1Change(); }
    // Copies the current client into the receipt window and closes.
    void grdClientesDblClick() { escolher(); }

protected:
    bool chosen(const QSqlRecord &row) override;

private:
    TfrmReciboAvulso *m_recibo;
};
