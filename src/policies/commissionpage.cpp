/*
 * Builds the commission page from its form and, through the shared RecordBinder, binds the broker
 * look-up to codcorretor1 and the four producer look-ups to codfunc1..codfunc4. Entering a look-up
 * runs lookupEnter, which reads the current record's commission flag and locks the look-up when it
 * is "S". Opening a look-up with the mouse emits listsWanted. A button press is passed on as
 * commissionWanted with its slot.
 */
#include "commissionpage.h"
#include "ui_commissionpage.h"
#include "forms/fieldenter.h"
#include "forms/reloadonclick.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"

namespace {
// The broker comes first, then producers one to four; the wiring and dataControls follow this
// order.
const QList<CurrentPolicy::Slot> Slots = {CurrentPolicy::Broker, CurrentPolicy::Producer1, CurrentPolicy::Producer2,
                                          CurrentPolicy::Producer3, CurrentPolicy::Producer4};
}

CommissionPage::CommissionPage(RecordBinder *binder, QWidget *parent)
    : QWidget(parent), ui(new Ui::CommissionPage), m_binder(binder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("tsComissionamento"));

    binder->bindLookup(ui->lcbCorretor, QStringLiteral("codcorretor1"),
                       QStringLiteral("select * from cadcorretor order by corretor, codcorretor"), {},
                       QStringLiteral("codcorretor"), QStringLiteral("corretor"));
    // Slot(i) is used as producer i, the same numbering flagColumn turns into lanc_comiss1..4.
    // Only employees marked recebecomissao='S' are listed.
    for (int i = 1; i <= 4; ++i)
        binder->bindLookup(lookup(CurrentPolicy::Slot(i)), QStringLiteral("codfunc%1").arg(i),
                           QStringLiteral("select * from cadfunc where cadfunc.recebecomissao='S' order by nome, codfunc"),
                           {}, QStringLiteral("codfunc"), QStringLiteral("nome"));

    for (CurrentPolicy::Slot slot : Slots) {
        new FieldEnter(lookup(slot), [this, slot] { lookupEnter(slot); });
        new ReloadOnClick(lookup(slot), [this] { emit listsWanted(); });
        connect(button(slot), &QPushButton::clicked, this, [this, slot] { emit commissionWanted(slot); });
    }
}

CommissionPage::~CommissionPage()
{
    delete ui;
}

QComboBox *CommissionPage::lookup(CurrentPolicy::Slot slot) const
{
    switch (slot) {
    case CurrentPolicy::Broker: return ui->lcbCorretor;
    case CurrentPolicy::Producer1: return ui->lcbFunc1;
    case CurrentPolicy::Producer2: return ui->lcbFunc2;
    case CurrentPolicy::Producer3: return ui->lcbFunc3;
    case CurrentPolicy::Producer4: return ui->lcbFunc4;
    }
    // Reached only for a value that none of the cases names.
    return nullptr;
}

QPushButton *CommissionPage::button(CurrentPolicy::Slot slot) const
{
    switch (slot) {
    case CurrentPolicy::Broker: return ui->btnComissCorretor;
    case CurrentPolicy::Producer1: return ui->btnProdutor1;
    case CurrentPolicy::Producer2: return ui->btnProdutor2;
    case CurrentPolicy::Producer3: return ui->btnProdutor3;
    case CurrentPolicy::Producer4: return ui->btnProdutor4;
    }
    return nullptr;
}

CurrentPolicy::Party CommissionPage::party(CurrentPolicy::Slot slot) const
{
    const QComboBox *combo = lookup(slot);
    // When no item is chosen, this returns an empty Party rather than reading data at index -1.
    if (combo->currentIndex() < 0)
        return {};
    return {combo->currentData(), combo->currentText()};
}

QString CommissionPage::flagColumn(CurrentPolicy::Slot slot)
{
    return slot == CurrentPolicy::Broker ? QStringLiteral("lanc_comiss_corr1")
                                         : QStringLiteral("lanc_comiss%1").arg(int(slot));
}

QList<QWidget *> CommissionPage::dataControls() const
{
    QList<QWidget *> controls;
    for (CurrentPolicy::Slot slot : Slots)
        controls << lookup(slot) << button(slot);
    return controls;
}

void CommissionPage::lookupEnter(CurrentPolicy::Slot slot)
{
    // With no current record there is no flag to check.
    if (m_binder->table()->isEmpty())
        return;
    if (slot == CurrentPolicy::Broker) {
        // The broker list is read again whenever it is entered.
        try {
            // A failed reload is reported but does not stop the flag check below.
            m_binder->reloadLookups(ui->lcbCorretor);
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    }
    // Only the exact value "S" locks the slot; null, empty or "N" leaves it editable. Only the
    // look-up is disabled; the slot's button stays as it is.
    if (m_binder->table()->value(flagColumn(slot)).toString() != QLatin1String("S"))
        return;
    Msg::warning(this, slot == CurrentPolicy::Broker
                           ? QStringLiteral("Existem lançamentos de comissão nesse corretor. Não posso permitir alterá-lo.")
                           : QStringLiteral("Existem lançamentos de comissão nesse produtor. Não posso permitir alterá-lo."));
    lookup(slot)->setEnabled(false);
}
