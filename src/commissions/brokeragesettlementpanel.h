#pragma once
#include <QGroupBox>

class DateEdit;
class PointAmountEdit;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The panel "Parcelamento / Baixa de Comissão" of the brokerage settlement window: what the insurer
// paid and, with "Parcelado:" "Sim", the further instalments agreed for the rest. Amounts are read,
// shown and written with a point as decimal mark while it is open. Its fields keep their last values
// between uses within one opening of the window.
class BrokerageSettlementPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit BrokerageSettlementPanel(QWidget *parent = nullptr);

    // Shows the panel for a policy whose commission expected is `expected`, with "Parcelado:" "Não".
    void open(double expected);
    // Hides the panel and its instalment fields.
    void close();

    double expected() const { return m_expected; }
    // The difference |expected - paid| of the last recompute.
    double difference() const { return m_difference; }
    // The number of further instalments in force.
    int count() const { return m_count; }
    bool parcelado() const;

    // Leaving "Valor Pago:" or "Qt. Parcelas:": the recompute, then the "Parcelado:" choice applied.
    void edtValorPagoExit();
    void edtQtParcelasExit();
    // Leaving "Valor Próximas Parcelas:".
    void edtValorProximasExit();
    // "Sim" shows the instalment fields with the difference and today plus one month; "Não" hides them.
    void applyChoice();

    QLabel *lblValorTotal = nullptr;
    QButtonGroup *rgParcelado = nullptr;
    QRadioButton *rbSim = nullptr;
    QRadioButton *rbNao = nullptr;
    QLineEdit *edtQtParcelas = nullptr;
    PointAmountEdit *edtValorPago = nullptr;
    PointAmountEdit *edtValorProximas = nullptr;
    DateEdit *edtProximoVencimento = nullptr;
    QLineEdit *edtTotalParcelas = nullptr;
    QPushButton *btnGerar = nullptr;
    QPushButton *btnFechar = nullptr;

private:
    void recompute();
    // An empty field becomes `whenEmpty`; then the recompute and the choice.
    void leaveRecomputing(QLineEdit *field, const QString &whenEmpty);
    void showInstalments(bool shown);
    // "Qt. Parcelas:" as a number (throws ConversionError).
    int typedCount() const;

    QList<QWidget *> m_instalmentFields;
    double m_expected = 0.0;
    double m_difference = 0.0;
    int m_count = 1;
};
