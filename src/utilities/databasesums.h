#pragma once
#include "backupfailure.h"
#include "backupmanifest.h"
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class ToolRun;

// Reads a database through the server's own client program: its character set and collation, its
// base tables, and every table's row count and checksum (CHECKSUM TABLE), the tables shared out over
// a few client runs at once. Used on the scratch server of a copy (the proof and the restore's
// source) and on a restored database. Asynchronous: finished() follows start().
class DatabaseSums : public QObject
{
    Q_OBJECT
public:
    explicit DatabaseSums(QObject *parent = nullptr);
    ~DatabaseSums() override;

    // `connection` holds the client's connection options, the option file or "--no-defaults" first.
    void start(const QString &clientProgram, const QStringList &connection, const QString &database);
    void cancel();

    bool schemaExists() const { return m_schemaExists; }
    QString charset() const { return m_charset; }
    QString collation() const { return m_collation; }
    QString serverVersion() const { return m_serverVersion; }
    // The tables in name order.
    QList<TableSum> sums() const { return m_sums; }
    BackupFailure failure() const { return m_failure; }

    // How many client runs share the tables.
    static int parallelRuns();
    // A name as a quoted identifier, a text as a quoted literal.
    static QString identifier(const QString &name);
    static QString literal(const QString &text);
    // One field of the client's batch output, its escapes (\t \n \\ \0) undone.
    static QString unescape(const QByteArray &field);

signals:
    void finished();

private:
    void listed();
    void summed();
    void fail(const BackupFailure &failure);
    std::unique_ptr<ToolRun> newRun();

    QString m_client;
    QStringList m_connection;
    QString m_database;
    std::unique_ptr<ToolRun> m_list;
    std::vector<std::unique_ptr<ToolRun>> m_runs;
    std::vector<QStringList> m_groups;
    int m_pending = 0;
    bool m_schemaExists = false;
    QString m_charset, m_collation, m_serverVersion;
    QList<TableSum> m_sums;
    BackupFailure m_failure;
    bool m_done = false;
};
