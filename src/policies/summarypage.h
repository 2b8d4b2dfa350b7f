#pragma once
#include "calculatotais.h"
#include <QVariant>
#include <QWidget>
#include <functional>

class ListModel;
class QLineEdit;
class RecordBinder;
namespace Ui {
class SummaryPage;
}

// The policy window's page "Resumo da Propósta": the block "Demonstrativo do Prêmio:" (net premiums,
// discount, surcharge, policy cost, tax and totals), the memo "Observação:", the payment plan "Forma de
// Pagamento:" and the policy's instalments "Dados do Parcelamento:" (qryParcelas).
class SummaryPage : public QWidget
{
    Q_OBJECT
public:
    SummaryPage(RecordBinder *binder, QWidget *parent = nullptr);
    ~SummaryPage() override;

    Ui::SummaryPage *ui;
    ListModel *qryParcelas;

    // Shows the rows of the kind: every row for a vehicle policy, the last six for the others, and no
    // field of "Prêmio Total a Pagar:" for health and life. An empty kind changes nothing.
    void applyKind(const QString &especie);
    // The amounts of the block as its fields show them, read by the one amount rule (throws
    // ConversionError); `vehicle` and `tot_premio` are the caller's.
    PremiumAmounts amounts() const;
    // Reads the policy's instalments again (none for a null code).
    void reloadInstalments(const QVariant &codseguros);
    QList<QWidget *> dataControls() const;

signals:
    // An amount of the block was left: the totals are to be computed again.
    void premiumsChanged();

private:
    void amountExit(QLineEdit *edit, const QString &column, const QString &mirror = QString());
    void edtQtParcelasExit();

    RecordBinder *m_binder;
};
