/*
 * Turns a policy's premium amounts into its net and gross totals with plain double arithmetic,
 * choosing the net sum by policy kind.
 */
#include "calculatotais.h"

PremiumTotals CalculaTotais(const PremiumAmounts &a)
{
    PremiumTotals t;
    if (a.vehicle)
        t.premio_liq_total = a.premio_liq_auto + a.premio_liq_acess + a.premio_liq_rcf + a.premio_liq_app
                             + a.premio_liq_24hs + a.premio_DMH;
    else
        t.premio_liq_total = a.tot_premio;
    t.premio_total = t.premio_liq_total + a.adic_fracionamento + a.custo_apolice + a.iof - a.desconto;
    return t;
}
