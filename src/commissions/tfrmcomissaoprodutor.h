#pragma once
#include "data/currentpolicy.h"
#include "forms/tfrmmodelo.h"
#include <QVariant>

class CommissionEntryPanel;
class ListModel;
class QAction;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordBinder;
class RecordTable;

// "Comissão do Produtor N": the commission entries (comissao_produtor) of the producer chosen in one of
// the current policy's four producer slots. One class serves the four slots, which differ only in the
// caption, the slot read and written, and the colours of the list (slot 1 only). On closing ("S&air")
// the slot's flag lanc_comiss1..4 says whether the producer has entries, the policy row is stored, and
// the slot's producer look-up is locked while there are entries.
class TfrmComissaoProdutor : public TfrmModelo
{
    Q_OBJECT
public:
    // `slot`: Producer1 to Producer4. The slot must have a producer (see create()).
    TfrmComissaoProdutor(QWidget *parent, CurrentPolicy *policy, CurrentPolicy::Slot slot);

    // The window of the slot, or nullptr after telling the user that the slot has no producer: entries
    // are never written without one.
    static TfrmComissaoProdutor *create(QWidget *parent, CurrentPolicy *policy, CurrentPolicy::Slot slot);

    enum Modo { Navegando, Inserindo, Alterando };
    Modo modo() const { return m_modo; }
    CurrentPolicy::Slot slot() const { return m_slot; }
    // The base a new entry starts with: the policy's net premium, then the base of the entry whose
    // commission was last computed.
    double baseAtual() const { return m_baseAtual; }

    QLineEdit *edtValorBase;     // the policy's net premium
    QLineEdit *edtTotalComissao; // the total of the producer's entries on the policy
    QPushButton *btnSair;
    QLineEdit *edtProdutor;
    CommissionEntryPanel *pnlComissao;
    QTableView *grdComissao;
    ListModel *qryComissao;
    QAction *mnuExcluir;
    QAction *mnuAlterar;
    RecordTable *tblComissao;
    RecordBinder *binder;

    // The commands.
    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();
    // Double click or Enter on the list: the current entry becomes the one "Alterar" changes.
    void grdComissaoDblClick();
    // The list's context menu, on its current entry.
    void mnuExcluirClick();
    void mnuAlterarClick();

private:
    void setModo(Modo modo);
    // Reads the list and the total again.
    void atualizar();
    // After Salvar or Cancelar: no entry open, browsing, the list and the total read again.
    void encerrarLancamento();
    // Whether a new entry's due date or instalment number is taken (with the message).
    bool lancamentoDuplicado();
    // The list's current entry: its row, or -1 without one.
    int linhaAtual() const;
    bool paga(int linha) const;

    CurrentPolicy *m_policy;
    CurrentPolicy::Slot m_slot;
    QVariant m_codfunc;
    QVariant m_codseguros;
    double m_baseAtual = 0.0;
    Modo m_modo = Navegando;
};
