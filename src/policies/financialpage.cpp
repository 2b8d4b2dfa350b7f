/*
 * Builds the financial page: binds every amount edit and the cover radios to the policy record,
 * then attaches exit handlers through PremiumFields. There are two kinds of handler: copiedExit
 * fills a partner insured amount that is still blank or 0, and premiumExit writes a premium,
 * mirrors it into its net column and emits premiumsChanged so the window recomputes the totals.
 * Both work on the binder's table, so values land in the record being edited, not only on screen.
 */
#include "financialpage.h"
#include "ui_financialpage.h"
#include "premiumfields.h"
#include "forms/forms.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include <QButtonGroup>

FinancialPage::FinancialPage(RecordBinder *binder, QWidget *parent)
    : QWidget(parent), ui(new Ui::FinancialPage), m_binder(binder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("tsDetalhesFinanceiro"));
    rgCobertura = Forms::buttonGroup(this, QStringLiteral("rgCobertura"),
                                     {ui->rbCompreensiva, ui->rbIncendioRoubo, ui->rbCoberturaRCF, ui->rbCoberturaAPP});

    binder->bindText(ui->edtISCasco, QStringLiteral("iscasco"));
    // Pairs each edit with its column so one loop binds all eighteen amounts.
    const struct {
        QLineEdit *edit;
        const char *column;
    } amounts[] = {{ui->edtRcfDM, "rcf_dm"},
                   {ui->edtRcfDP, "rcf_dp"},
                   {ui->edtAppMorte, "app_morte"},
                   {ui->edtAppInv, "app_inv"},
                   {ui->edtDMH, "dmh"},
                   {ui->edtPremioAuto, "premio_auto"},
                   {ui->edtPremioRCF, "premio_rcf"},
                   {ui->edtPremio24hs, "premio_24hs"},
                   {ui->edtPremioDMH, "premio_DMH"},
                   {ui->edtPremioAPP, "premio_app"},
                   {ui->edtPremioAcess, "premio_acess"},
                   {ui->edtFranquiaAuto, "franquia_auto"},
                   {ui->edtFranquiaAcess, "franquia_acess"},
                   {ui->edtFranquiaEquipam, "franquia_equipam"},
                   {ui->edtFranquiaCarroc, "franquia_carroc"},
                   {ui->edtBonusAuto, "bonus_auto"},
                   {ui->edtBonusRcfDM, "bonus_rcf_dm"},
                   {ui->edtBonusRcfDP, "bonus_rcf_dp"}};
    for (const auto &a : amounts)
        binder->bindAmount(a.edit, QLatin1String(a.column));
    // These values match the radios of rgCobertura by position, in the order the group was built.
    binder->bindRadio(rgCobertura, QStringLiteral("cobertura"),
                      {QStringLiteral("COMPREENSIVA"), QStringLiteral("INCÊNDIO E ROUBO"), QStringLiteral("RCF"),
                       QStringLiteral("APP")});

    // Leaving rcf_dm with 50000 while rcf_dp is blank or 0 puts 50000 into rcf_dp; an rcf_dp of
    // 30000 is kept.
    copiedExit(ui->edtRcfDM, QStringLiteral("rcf_dm"), ui->edtRcfDP, QStringLiteral("rcf_dp"));
    // The partner itself gets only the plain exit rule: no copy back and no premiumsChanged.
    PremiumFields::onExit(ui->edtRcfDP, m_binder->table(), [this] { PremiumFields::leave(ui->edtRcfDP, m_binder->table(), QStringLiteral("rcf_dp")); });
    copiedExit(ui->edtAppMorte, QStringLiteral("app_morte"), ui->edtAppInv, QStringLiteral("app_inv"));
    PremiumFields::onExit(ui->edtAppInv, m_binder->table(), [this] { PremiumFields::leave(ui->edtAppInv, m_binder->table(), QStringLiteral("app_inv")); });
    premiumExit(ui->edtPremioAuto, QStringLiteral("premio_auto"), QStringLiteral("premio_liq_auto"));
    premiumExit(ui->edtPremioRCF, QStringLiteral("premio_rcf"), QStringLiteral("premio_liq_rcf"));
    premiumExit(ui->edtPremio24hs, QStringLiteral("premio_24hs"), QStringLiteral("premio_liq_24hs"));
    // No net column is named for premio_DMH.
    premiumExit(ui->edtPremioDMH, QStringLiteral("premio_DMH"), QString());
    premiumExit(ui->edtPremioAPP, QStringLiteral("premio_app"), QStringLiteral("premio_liq_app"));
    premiumExit(ui->edtPremioAcess, QStringLiteral("premio_acess"), QStringLiteral("premio_liq_acess"));
}

FinancialPage::~FinancialPage()
{
    delete ui;
}

void FinancialPage::applyKind(bool vehicle)
{
    // Only the content panel is hidden; its controls stay bound, so a record of another kind keeps
    // whatever these columns hold.
    ui->pnlFinanceiro->setVisible(vehicle);
}

QList<QWidget *> FinancialPage::dataControls() const
{
    QList<QWidget *> controls = {ui->edtISCasco,        ui->edtRcfDM,        ui->edtRcfDP,           ui->edtAppMorte,
                                 ui->edtAppInv,         ui->edtDMH,          ui->edtPremioAuto,      ui->edtPremioRCF,
                                 ui->edtPremio24hs,     ui->edtPremioDMH,    ui->edtPremioAPP,       ui->edtPremioAcess,
                                 ui->edtFranquiaAuto,   ui->edtFranquiaAcess, ui->edtFranquiaEquipam, ui->edtFranquiaCarroc,
                                 ui->edtBonusAuto,      ui->edtBonusRcfDM,   ui->edtBonusRcfDP};
    // The vehicle cover follows the other data controls: read-only while browsing.
    for (QAbstractButton *b : rgCobertura->buttons())
        controls << b;
    return controls;
}

void FinancialPage::premiumExit(QLineEdit *edit, const QString &column, const QString &netColumn)
{
    // leave runs first, so the record holds the new premium before premiumsChanged asks for the
    // totals.
    PremiumFields::onExit(edit, m_binder->table(), [this, edit, column, netColumn] {
        PremiumFields::leave(edit, m_binder->table(), column, netColumn);
        emit premiumsChanged();
    });
}

void FinancialPage::copiedExit(QLineEdit *edit, const QString &column, QLineEdit *partner, const QString &partnerColumn)
{
    PremiumFields::onExit(edit, m_binder->table(), [this, edit, column, partner, partnerColumn] {
        RecordTable *tbl = m_binder->table();
        // The copied amount is leave's return value, not the edit's raw text.
        const double value = PremiumFields::leave(edit, tbl, column);
        if (PremiumFields::blankOrZero(partner, tbl, partnerColumn))
            tbl->setValue(partnerColumn, value);
    });
}
