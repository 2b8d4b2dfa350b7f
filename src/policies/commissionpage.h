#pragma once
#include "data/currentpolicy.h"
#include <QWidget>

class QComboBox;
class QPushButton;
class RecordBinder;
namespace Ui {
class CommissionPage;
}

// The policy window's page "Dados do Comissionamento": the broker and the four producers that earn
// commission on the policy, each with the button of its commission window. A slot whose commission
// flag is "S" cannot be changed: entering its look-up shows why and locks it.
class CommissionPage : public QWidget
{
    Q_OBJECT
public:
    CommissionPage(RecordBinder *binder, QWidget *parent = nullptr);
    ~CommissionPage() override;

    Ui::CommissionPage *ui;

    // The look-up list and the button of a slot.
    QComboBox *lookup(CurrentPolicy::Slot slot) const;
    QPushButton *button(CurrentPolicy::Slot slot) const;
    // The broker or producer chosen in a slot's look-up list.
    CurrentPolicy::Party party(CurrentPolicy::Slot slot) const;
    // The column of a slot's commission flag: lanc_comiss1..4, lanc_comiss_corr1.
    static QString flagColumn(CurrentPolicy::Slot slot);
    QList<QWidget *> dataControls() const;

signals:
    // A slot's button was pressed.
    void commissionWanted(CurrentPolicy::Slot slot);
    // A look-up was opened with the mouse: the lists are to be re-read.
    void listsWanted();

private:
    // Entering a slot's look-up while its flag is "S".
    void lookupEnter(CurrentPolicy::Slot slot);

    RecordBinder *m_binder;
};
