#pragma once
#include <QDate>
#include <QString>
#include <QVariant>

// "Gerar / Baixar": records the insurer's payment of a policy's brokerage commission, its receipt
// row 0 and, when the rest was agreed in further instalments, rows 1 to n due monthly, and marks the
// policy "S". All of it is one transaction: a failure leaves the policy "N" and no row written.
class BrokerageReceipt
{
public:
    struct Policy {
        qint64 codcli = 0;
        int codseguros = 0;
        int codcorretor1 = 0;
        QVariant apolice; // the policy number, null when the policy has none
    };
    struct Terms {
        double expected = 0.0;  // the commission expected on the policy (vlcomissaoreal)
        double paid = 0.0;      // received now
        bool instalments = false; // "Parcelado:" "Sim"
        int count = 0;          // further instalments
        double amount = 0.0;    // of each further instalment
        QDate firstDue;         // "Próximo Vencimento:"
    };

    // Writes the rows (throws DbError; nothing is then written). `lastStatement` receives, as each
    // statement is run, its step tag and the statement with its values.
    static void record(const Policy &policy, const Terms &terms, QString *lastStatement);

    // The policy number as the receipt rows keep it (text), null when the policy has none: bound so
    // for writing the rows and for finding them again.
    static QVariant apoliceText(const QVariant &apolice);

    // Due date of further instalment i (1..n): the first due date plus i - 1 calendar months, a day
    // beyond the month's end becoming its last day.
    static QDate dueDate(const QDate &firstDue, int i);
};
