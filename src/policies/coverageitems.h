#pragma once
#include <QGroupBox>
#include <QVariant>

class ListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The group "Cadastro de Coberturas:" of every kind but vehicle: the coverage items of the policy
// (segurosistens), entered through five edits and "&Inserir", listed with their totals, deleted from
// the grid's menu. Items are written at once, apart from saving the policy.
class CoverageItems : public QGroupBox
{
    Q_OBJECT
public:
    explicit CoverageItems(QWidget *parent = nullptr);

    QLineEdit *edtCodCobertura;
    QLabel *lblCobertura; // the coverage's name
    QLineEdit *edtVlCobertura;
    QLineEdit *edtIS;
    QLineEdit *edtPremio;
    QLineEdit *edtTaxa;
    QPushButton *btnInserir;
    QTableView *grdCoberturas;
    ListModel *qryRelCoberturas;
    QLineEdit *edtTotPremio;
    QLineEdit *edtTotCoberturas;

    // Reads the items and their totals (qryTotal) of the policy; none for a null code.
    void load(const QVariant &codseguros);
    // tot_premio and tot_vlcobertura as last read.
    double totPremio() const { return m_totPremio; }
    double totCoberturas() const { return m_totCoberturas; }
    // The entry edits and the grid (enabled with the other data controls).
    QList<QWidget *> dataControls() const;

    // The coverage look-up on leaving "Cód. Cobertura:".
    void edtCodCoberturaExit();
    void btnInserirClick();
    // "Excluir" of the grid's menu: the grid's current item.
    void excluirClick();

signals:
    // The question after a code not found was answered Yes: the coverage search is to be opened.
    void searchWanted();
    // An item was inserted or deleted: the totals are new.
    void totalsChanged();

private:
    void loadTotals();
    // A typed amount: "." is the decimal mark here; blank is 0 (throws ConversionError).
    static double typed(const QLineEdit *edit);

    QVariant m_codseguros;
    QVariant m_codcobertura; // the coverage found by the look-up
    double m_totPremio = 0;
    double m_totCoberturas = 0;
};
