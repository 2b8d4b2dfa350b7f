#pragma once
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLineEdit;
class RecordBinder;
namespace Ui {
class FinancialPage;
}

// The policy window's page "Detalhes Financeiro": the insured amounts, the premium of each cover, the
// vehicle cover, deductibles and bonuses of a vehicle policy (the page is empty for other kinds).
// Leaving a cover's premium copies it into the net premium of the same cover on "Resumo da Propósta"
// and asks for the totals (premiumsChanged).
class FinancialPage : public QWidget
{
    Q_OBJECT
public:
    FinancialPage(RecordBinder *binder, QWidget *parent = nullptr);
    ~FinancialPage() override;

    Ui::FinancialPage *ui;
    QButtonGroup *rgCobertura; // "Compeensiva", "Incêndio e Roubo", "RCF ", "APP"

    // The page's content is shown for vehicle policies only.
    void applyKind(bool vehicle);
    QList<QWidget *> dataControls() const;

signals:
    // A premium was left: the totals are to be computed again.
    void premiumsChanged();

private:
    // A cover's premium: blank to "0", the same amount into its net premium, then the totals.
    void premiumExit(QLineEdit *edit, const QString &column, const QString &netColumn);
    // An insured amount whose partner field, still blank or 0, receives it.
    void copiedExit(QLineEdit *edit, const QString &column, QLineEdit *partner, const QString &partnerColumn);

    RecordBinder *m_binder;
};
