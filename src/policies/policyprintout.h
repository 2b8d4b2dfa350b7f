#pragma once
#include <QString>
#include <memory>

class CurrentPolicy;
class Report;

// The printout of a policy ("Imprimir" of the policy window): one A4 portrait page for the client and
// the insurer. Every kind shares the frame (the logo and the kind's title, the shaded strip of the
// proposal's numbers, the client, the shaded strip of the insurer, line and period of cover, and the
// premium summary in a box) and has a block of its own: the vehicle with its options, financial
// details, deductibles and bonuses; the risk address; the insured good; the dependents; the aircraft.
// Every kind but vehicle prints its coverage items in a table of twelve lines.
//
// The values are the policy's as the window holds them, with its client, insurer, line and usage.
class PolicyPrintout
{
public:
    // Lines of the coverage table and of the dependents: items and dependents beyond them are left out.
    static constexpr int CoverageLines = 12;
    static constexpr int DependentLines = 10;

    // The title of a kind's printout ("Seguro de Veículos", ...); empty for an unknown kind.
    static QString title(const QString &especie);

    // The printout of the policy in the window, in the layout of the kind chosen for it; nullptr when
    // no policy is shown or no kind is chosen. Throws DbError.
    static std::unique_ptr<Report> create(const CurrentPolicy &policy);
};
