#pragma once
#include "data/currentpolicy.h"
#include "forms/tfrmmodelo.h"
#include <QVariant>

class CommissionPage;
class CoverPage;
class FinancialPage;
class KindPage;
class PolicyList;
class QPushButton;
class QTabWidget;
class RecordBinder;
class RecordTable;
class SummaryPage;

// "Propósta de Seguro": the policy window, hub of the system. It holds the current policy (tblSeguro,
// one row of cadseguros, bound to the controls of five inner pages), the mode and the commands; each
// inner page is a class of its own: "Capa" (CoverPage), the page of the kind of insurance (KindPage),
// "Detalhes Financeiro" (FinancialPage), "Resumo da Propósta" (SummaryPage), "Dados do
// Comissionamento" (CommissionPage) and the list "Listagem" (PolicyList).
//
// The windows it opens (the client and coverage searches, the commission windows, ...) are opened by
// name through the window runner and see the policy through CurrentPolicy only.
class TfrmSeguro : public TfrmModelo, public CurrentPolicy
{
    Q_OBJECT
public:
    explicit TfrmSeguro(QWidget *parent);
    ~TfrmSeguro() override;

    enum Modo { Navegando, Inserindo, Alterando };
    Modo modo() const { return m_modo; }
    // From Novo until the new policy is saved or abandoned.
    bool ModoInclusao = false;

    QPushButton *btnNovo;
    QPushButton *btnAlterar;
    QPushButton *btnSalvar;
    QPushButton *btnCancelar;
    QPushButton *btnExcluir;
    QPushButton *btnCadastros;
    QPushButton *btnImprimir;
    QPushButton *btnSair;
    QTabWidget *PageControl1; // "Detalhes", "Listagem"
    QWidget *tsDetalhes;
    QTabWidget *pgcDetalhes;  // the five inner pages
    CoverPage *capa;
    KindPage *tipo;
    FinancialPage *financeiro;
    SummaryPage *resumo;
    CommissionPage *comissao;
    PolicyList *listagem;
    RecordTable *tblSeguro;
    RecordBinder *binder;

    // The commands, as the toolbar runs them.
    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnImprimirClick();
    void btnSairClick();
    // The menu of "Cadastros" (shown on a click of either button).
    void btnCadastrosClick();

    void HabilitaCampos();
    void DesabilitaCampos();
    // The proposal check: false (after the message) when another policy has the proposal and item
    // typed; Salvar follows the result.
    bool VerificaProposta();
    // The client look-up on leaving the client "Código".
    void edtCodCliExit();
    // Re-reads the look-up lists, so that rows added through "Cadastros" can be chosen at once.
    void AtualizaListas();
    // Computes premio_liq_total and premio_total from the fields (errors shown).
    void CalculaTotais();
    // Applies the kind chosen in "Tipo de Seguro:" to the pages.
    void rgTipoSeguroClick();
    // Shows the policy with this code, as a choice in the list does.
    // Invokable by name: a window of another subsystem (the renewals list) opens this one on a policy.
    Q_INVOKABLE void escolherSeguro(const QVariant &codseguros);
    // A commission button: the zero-premium check, then the slot's window.
    void comissaoClick(CurrentPolicy::Slot slot);

    // CurrentPolicy
    QVariant policyCode() const override;
    QVariant clientCode() const override;
    QString kind() const override;
    double netPremium() const override;
    QVariant value(const QString &column) const override;
    Party party(Slot slot) const override;
    QString commissionFlag(Slot slot) const override;
    void setCommissionFlag(Slot slot, const QString &flag) override;
    void setSlotLocked(Slot slot, bool locked) override;
    void edit() override;
    bool storeAndEdit() override;
    void reloadInstalments() override;
    void reloadList() override;
    void chooseClient(const QString &code) override;
    void chooseCoverage(const QString &code) override;

private:
    void montarBotoes();
    void montarPaginas();
    void setModo(Modo modo);
    // Shows "Detalhes" and its page "Capa".
    void mostrarCapa();
    // Loads what goes with the current row: client, instalments, items and totals, the kind.
    void carregarDependencias();
    // Writes the controls into the row and stores it (Edit or Insert). The proposal and item of another
    // policy are refused with the message; any failure is shown; then false, nothing lost.
    bool gravar();
    // Whether another policy holds the proposal and item (the texts given).
    bool propostaDuplicada(const QString &proposta, const QString &item) const;
    void avisoPropostaDuplicada();
    // The window registered under `name`, or the not-yet-available message.
    void abrirJanela(const QString &name);

    Modo m_modo = Navegando;
    bool m_escolhido = false; // a policy was chosen in the list
    QList<QWidget *> m_controles;
};
