#pragma once
#include "pendingcommissionstatements.h"
#include <QDate>
#include <QWidget>
#include <functional>

class DateEdit;
class ListModel;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class UpperLineEdit;

// Page "Detalhes da Comissão" of the producer settlement window: the pending entries with their total,
// narrowed by insurer and by a text filter, and the settlement of the current entry on a payment date.
class CommissionDetailsPage : public QWidget
{
    Q_OBJECT
public:
    // `producer` gives the selected producer's code (0: none).
    CommissionDetailsPage(std::function<int()> producer, QWidget *parent = nullptr);

    // Every producer's pending entries, by due date; no total.
    void listAll();
    // The producer's entries due within the period (double-click on a producer).
    void listPeriod(int codfunc, const QDate &first, const QDate &last);
    // The producer's entries, of the chosen insurer when its filter is on, then narrowed by the text
    // filter when a kind is chosen ("Pesquisar", the insurer filter).
    void search();
    // The text filter (a kind chosen, the text typed); nothing when no kind is chosen.
    void filter();
    // The list and its total read again with the same conditions.
    void refresh();
    // The conditions of the list shown.
    PendingCommissionStatements::Conditions conditions() const { return m_conditions; }
    PendingCommissionStatements::Filter filterKind() const;
    // The insurers offered, read again (the chosen one stays chosen).
    void reloadInsurers();

    // "Baixar Comissão": the payment-date panel with today's date, unless the list is empty.
    void mnuBaixarComissaoClick();
    // Leaving the payment date: the question, then the settlement.
    void edtDataPagamentoExit();

    QCheckBox *chkSeguradora = nullptr;
    QComboBox *lcbSeguradora = nullptr;
    QGroupBox *rgFiltros = nullptr;
    QButtonGroup *filtros = nullptr;
    QLabel *lblFiltro = nullptr;
    UpperLineEdit *edtFiltro = nullptr;
    QTableView *grdComissoes = nullptr;
    ListModel *qryComissoes = nullptr;
    QAction *mnuBaixarComissao = nullptr;
    QLabel *lblValorPendente = nullptr;
    QLabel *lblProdutor = nullptr;
    QGroupBox *pnlDataPagamento = nullptr;
    DateEdit *edtDataPagamento = nullptr;

private:
    void run(const PendingCommissionStatements::Conditions &c);
    PendingCommissionStatements::Conditions searchConditions() const;
    void showCurrentProducer();
    void filterKindChosen(int kind);

    std::function<int()> m_producer;
    PendingCommissionStatements::Conditions m_conditions;
    bool m_listed = false;
    int m_settling = 0; // the entry whose payment date is being typed
};
