/*
 * Builds the list of report statements to time, querying the database as it goes. For each of two
 * periods derived from the newest dtremessa in cadseguros, it adds the production, commission,
 * brokerage and birthday statements, each as the program builds it and, when asked, beside its
 * reference SQL. Two period-free pending brokerage statements close the list. The order of the
 * returned vector is the order of the report's rows.
 */
#include "reportstatements.h"
#include "platform/sql.h"
#include "referencestatements.h"
#include "reports/birthdaystatements.h"

namespace {

// A named date range; name becomes the typed column of every statement built for it.
struct Period {
    QString name;
    QDate d1, d2;
};

}

std::vector<TimedStatement> reportStatements(bool withReference, int repetitions)
{
    std::vector<TimedStatement> out;
    const QDate last = Sql::scalar(QStringLiteral("select max(dtremessa) from cadseguros")).toDate();
    // A whole month of the data (a window's default period), and the twelve months up to the last whole one.
    // (The month: six months before the last whole one, so that its policies have their commissions.)
    const QDate lastMonth = QDate(last.year(), last.month(), 1).addMonths(last.day() == last.daysInMonth() ? 0 : -1);
    const QDate monthStart = lastMonth.addMonths(-6);
    const QDate monthEnd = lastMonth.addMonths(1).addDays(-1);
    // The twelve months run from eleven months before lastMonth to the end of lastMonth: with
    // lastMonth at month 12, months 1 to 12 inclusive.
    const QList<Period> periods{{QStringLiteral("12 months"), lastMonth.addMonths(-11), monthEnd},
                                {QStringLiteral("a month"), monthStart, monthStart.addMonths(1).addDays(-1)}};
    // Every statement is marked heavy with one warm-up and the caller's repetitions. With
    // withReference and a non-empty reference, a copy carrying the reference SQL and no bound
    // values is pushed first. Each reference row then sits just above its program row in the same
    // group.
    auto add = [&](const QString &group, const QString &typed, const Sql::Statement &program, const QString &reference) {
        TimedStatement s;
        s.group = group.toStdString();
        s.typed = (typed + QStringLiteral(", program")).toStdString();
        s.sql = program.sql;
        s.values = program.values;
        s.heavy = true;
        s.warmups = 1;
        s.repetitions = repetitions;
        if (withReference && !reference.isEmpty()) {
            TimedStatement r = s;
            r.typed = (typed + QStringLiteral(", reference")).toStdString();
            r.sql = reference;
            r.values.clear();
            out.push_back(r);
        }
        out.push_back(s);
    };
    for (const Period &p : periods) {
        ProductionFilter pf;
        pf.d1 = p.d1;
        pf.d2 = p.d2;
        const Sql::Statement total = ProductionStatements::total(pf);
        add(QStringLiteral("Production total"), p.name, total, ReferenceStatements::productionTotal(pf));
        // The list binds the total itself, found now by running the total's statement once at
        // build time.
        add(QStringLiteral("Production list (the total bound)"), p.name,
            ProductionStatements::lista(pf, Sql::scalar(total.sql, total.values)), ReferenceStatements::productionLista(pf));
        add(QStringLiteral("Production per broker"), p.name, ProductionStatements::totCorretor(pf),
            ReferenceStatements::productionTotCorretor(pf));

        CommissionFilter cf;
        cf.d1 = p.d1;
        cf.d2 = p.d2;
        // The producer with most commission rows on the policies of the period.
        cf.produtor = Sql::scalar(QStringLiteral("select comissao_produtor.codfunc from comissao_produtor, cadseguros "
                                                 "where cadseguros.codseguros = comissao_produtor.codseguros and "
                                                 "cadseguros.dtremessa between ? and ? group by comissao_produtor.codfunc "
                                                 "order by count(*) desc limit 1"),
                                  {p.d1, p.d2});
        // These three use the top producer; the lists after them are built with produtor cleared,
        // so they cover every producer.
        add(QStringLiteral("Commission analytic list, top producer"), p.name, CommissionStatements::analiticaLista(cf),
            ReferenceStatements::analiticaLista(cf));
        add(QStringLiteral("Commission analytic total, top producer"), p.name, CommissionStatements::analiticaTotal(cf),
            ReferenceStatements::analiticaTotal(cf));
        add(QStringLiteral("Commission analytic lines, top producer"), p.name, CommissionStatements::analiticaRamos(cf),
            ReferenceStatements::analiticaRamos(cf));
        // Cleared so the pending and general lists do not filter by the top producer.
        cf.produtor = QVariant();
        for (CommissionFilter::Kind k : {CommissionFilter::Pendente, CommissionFilter::Geral}) {
            cf.tipo = k;
            const QString tipo = k == CommissionFilter::Pendente ? QStringLiteral("Pendente") : QStringLiteral("Geral");
            add(QStringLiteral("Commission list ") + tipo, p.name, CommissionStatements::geralLista(cf),
                ReferenceStatements::geral(cf, false));
            add(QStringLiteral("Commission lines ") + tipo, p.name, CommissionStatements::geralRamos(cf),
                ReferenceStatements::geral(cf, true));
        }
        // Set for the paid-commission statements after the pending and general ones were built,
        // and not reset within the period; the brokerage statements use their own filter.
        cf.porPagamento = true;
        add(QStringLiteral("Paid commissions list"), p.name, CommissionStatements::pagasLista(cf),
            ReferenceStatements::pagas(cf, false));
        add(QStringLiteral("Paid commissions total"), p.name, CommissionStatements::pagasTotal(cf),
            ReferenceStatements::pagas(cf, true));

        BrokerageFilter bf;
        bf.d1 = p.d1;
        bf.d2 = p.d2;
        add(QStringLiteral("Brokerage paid list"), p.name, BrokerageStatements::pagasLista(bf),
            ReferenceStatements::brokerage(bf, true, false));
        add(QStringLiteral("Brokerage paid total"), p.name, BrokerageStatements::pagasTotal(bf),
            ReferenceStatements::brokerage(bf, true, true));

        // Days encoded as month*100+day, e.g. month 3 day 5 is 305 and month 12 day 31 is 1231.
        // The birthday list has no reference form, so only its program row appears.
        const int inicio = p.d1.month() * 100 + p.d1.day(), fim = p.d2.month() * 100 + p.d2.day();
        add(QStringLiteral("Birthday list"), p.name, BirthdayStatements::lista(inicio, fim, QVariant()), QString());
    }
    // The pending brokerage rows have no period.
    add(QStringLiteral("Brokerage pending list"), QStringLiteral("all"), BrokerageStatements::pendentesLista({}),
        ReferenceStatements::brokerage({}, false, false));
    add(QStringLiteral("Brokerage pending total"), QStringLiteral("all"), BrokerageStatements::pendentesTotal({}),
        ReferenceStatements::brokerage({}, false, true));
    return out;
}
