#pragma once

// The premium computation of a policy, apart from any window: the amounts go in as numbers (the window
// reads them from its fields by the one amount rule) and the two totals come out. Nothing is rounded.
struct PremiumAmounts {
    // Whether the policy is a vehicle policy (especie "VEICULOS"): its net total is the sum of its own
    // net premiums; every other kind (and a policy whose kind is not chosen yet) takes the coverage total.
    bool vehicle = false;
    // The net premiums of a vehicle policy, added in this order.
    double premio_liq_auto = 0;
    double premio_liq_acess = 0;
    double premio_liq_rcf = 0;
    double premio_liq_app = 0;
    double premio_liq_24hs = 0;
    double premio_DMH = 0;
    // tot_premio: the sum of the premiums of the policy's coverage items.
    double tot_premio = 0;
    double desconto = 0;
    double adic_fracionamento = 0;
    double custo_apolice = 0;
    double iof = 0;
};

struct PremiumTotals {
    double premio_liq_total = 0;
    double premio_total = 0;
};

// premio_liq_total: the vehicle's net premiums added in order, or the coverage total;
// premio_total = premio_liq_total + adic_fracionamento + custo_apolice + iof - desconto, left to right.
PremiumTotals CalculaTotais(const PremiumAmounts &amounts);
