#pragma once
#include <QString>
#include <QVariant>

// The policy that the policy window holds, as the windows it opens see it: the client and coverage
// searches, the producer and brokerage commission windows, the instalment change window and the
// printout. They receive a CurrentPolicy * and never touch the policy window's controls.
//
// A commission slot is one of the policy's four producers (codfunc1..4, flag lanc_comiss1..4) or its
// broker (codcorretor1, flag lanc_comiss_corr1).
class CurrentPolicy
{
public:
    enum Slot { Broker = 0, Producer1 = 1, Producer2 = 2, Producer3 = 3, Producer4 = 4 };

    // A producer or broker as chosen in a slot's look-up list (code null when none is chosen).
    struct Party {
        QVariant code;
        QString name;
    };

    virtual ~CurrentPolicy() = default;

    // codseguros of the policy shown (null when no policy is shown).
    virtual QVariant policyCode() const = 0;
    // codcli of the policy as it stands in the window.
    virtual QVariant clientCode() const = 0;
    // especie ("VEICULOS", "SAUDE", ...; empty while no kind is chosen).
    virtual QString kind() const = 0;
    // premio_liq_total as the window shows it, read by the one amount rule (throws ConversionError).
    virtual double netPremium() const = 0;
    // Any column of the policy row as the window holds it (what was typed into a field counts once the
    // field was left).
    virtual QVariant value(const QString &column) const = 0;

    // The producer (Producer1..4) or the broker (Broker) chosen in the slot's look-up list.
    virtual Party party(Slot slot) const = 0;
    // The slot's commission flag: "S", "N" or empty.
    virtual QString commissionFlag(Slot slot) const = 0;
    // Sets the slot's commission flag in the row being edited (stored by storeAndEdit()).
    virtual void setCommissionFlag(Slot slot, const QString &flag) = 0;
    // Locks (disables) or unlocks the slot's look-up list.
    virtual void setSlotLocked(Slot slot, bool locked) = 0;

    // Puts the policy row into editing (nothing when it already is).
    virtual void edit() = 0;
    // Stores the policy row with everything typed so far and puts it back into editing. A refusal (the
    // proposal and item of another policy) or an error is shown to the user; then false, the row still
    // being edited with what was typed.
    virtual bool storeAndEdit() = 0;
    // Reads the policy's instalments again (the grid of "Dados do Parcelamento:").
    virtual void reloadInstalments() = 0;
    // Runs the policy list again with its current filter and text.
    virtual void reloadList() = 0;

    // A client code chosen in the client search: put into the client "Código" field and the policy's
    // codcli, then the client look-up runs as if the user had typed it (an empty code counts as "0").
    virtual void chooseClient(const QString &code) = 0;
    // A coverage code chosen in the coverage search: put into "Cód. Cobertura:", then the coverage
    // look-up runs.
    virtual void chooseCoverage(const QString &code) = 0;
};
