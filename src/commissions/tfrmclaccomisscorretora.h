#pragma once
#include "data/currentpolicy.h"
#include "forms/tfrmmodelo.h"
#include <QVariant>

class CommissionEntryPanel;
class ListModel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordBinder;
class RecordTable;

// "Cálculo de Comissão da Corretora": the brokerage's commission on each instalment of the current
// policy (the commission columns of contasreceber). Saving an instalment credits it to the broker
// chosen on the policy. On closing ("Sair") the policy's flag lanc_comiss_corr1 says whether the
// instalments carry any commission, the policy row is stored, and the broker look-up is locked while
// they do.
class TfrmClacComissCorretora : public TfrmModelo
{
    Q_OBJECT
public:
    TfrmClacComissCorretora(QWidget *parent, CurrentPolicy *policy);

    // Whether an instalment is being changed (after "Alterar").
    bool editando() const { return m_editando; }
    // The sum of the instalments' commission as last read for the header (0 when none).
    double somaComissao() const { return m_somaComissao; }

    QLineEdit *edtValorBase;     // the policy's net premium
    QLineEdit *edtTotalParcelas; // the sum of the instalments
    QLineEdit *edtTotalComissao; // the sum of their commission
    QPushButton *btnSair;
    QLineEdit *edtCorretor;
    CommissionEntryPanel *pnlComissao;
    QTableView *grdParcelas;
    ListModel *qryParcelas;
    RecordTable *tblParcela;
    RecordBinder *binder;

    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();
    // Double click or Enter on the list: the current instalment becomes the one "Alterar" changes.
    void grdParcelasDblClick();

private:
    void setEstado();
    // Reads the list and the header's sums again.
    void atualizar();
    // Drops the chosen instalment: nothing is selected, its fields empty.
    void soltarParcela();

    CurrentPolicy *m_policy;
    QVariant m_codseguros;
    double m_premioLiquido = 0.0;
    double m_somaComissao = 0.0;
    bool m_editando = false;
};
