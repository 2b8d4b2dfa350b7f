#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// A policy's payment plan as rows of contasreceber: the entry row "0" (the whole amount of a cash
// payment), which carries the brokerage commission base, and the monthly rows "1" to "n", due the
// entry's day i calendar months after it (the month's last day when the month is shorter).
//
// The plan is built from amounts already read and checked, and written whole: every row in one
// transaction, so that a failure on any row leaves no instalment behind.
class InstalmentPlan
{
public:
    struct Row {
        QString parcela;
        double vlliq = 0;
        QDate dtvencimento;
        std::optional<double> vlbasecomissao; // the entry row's only
    };

    // The policy the rows belong to: codseguros, codcli and the broker credited (null when none).
    InstalmentPlan(const QVariant &codseguros, const QVariant &codcli, const QVariant &codcorretor);

    // The entry row: `amount` due on `date`, with the commission base.
    void addEntry(double amount, const QDate &date, double base);
    // Rows 1 to `count` of `amount` each, counted from the entry date.
    void addMonthly(double amount, const QDate &entryDate, int count);
    const QList<Row> &rows() const { return m_rows; }

    // The due date of monthly row `month`: the entry's day `month` calendar months later, or that
    // month's last day.
    static QDate dueDate(const QDate &entryDate, int month);

    // Writes every row, generated today by the logged-in user, in one transaction (throws DbError,
    // nothing written).
    void write() const;

private:
    QVariant m_codseguros, m_codcli, m_codcorretor;
    QList<Row> m_rows;
};
