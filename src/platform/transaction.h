#pragma once
#include <QString>

// A transaction on the shared connection, for a command that writes several rows that belong
// together: begun by the constructor, made permanent by commit(), and rolled back by the destructor
// when it was not committed (an exception left the scope, or the command returned early), so that a
// failure leaves nothing half-done.
//
//     Transaction t(QStringLiteral("Gerando as parcelas"));
//     Sql::exec(...);
//     Sql::exec(...);
//     t.commit();
//
// Begin, commit and rollback failures throw DbError (with `purpose`), like every statement; the
// destructor never throws. One transaction at a time: beginning a second one while another is open
// throws DbError.
class Transaction
{
public:
    explicit Transaction(const QString &purpose = QString());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Makes the writes permanent; the transaction is then over. Throws DbError (the transaction is
    // then rolled back).
    void commit();
    // Undoes the writes; the transaction is then over. Throws DbError.
    void rollback();
    // Whether it was begun and neither committed nor rolled back yet.
    bool isActive() const { return m_active; }

    // Whether a transaction is open on the shared connection.
    static bool isOpen();

private:
    void end(bool commit);

    QString m_purpose;
    bool m_active = false;
};
