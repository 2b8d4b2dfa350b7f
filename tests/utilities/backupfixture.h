#pragma once
// Shared by the backup tests: tool folders with stand-ins, running the engine and the restore to
// their end, the live database's sums, and the check that no table is left locked.
#include "testdb.h"
#include "platform/database.h"
#include "platform/sql.h"
#include "utilities/backupengine.h"
#include "utilities/backuprestore.h"
#include "utilities/backuptools.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace BackupFixture {

// A folder of tools: the real ones, except those given a shell script of their own. In a script,
// @TOOL@ stands for the real tool it replaces and @CLIENT@ for the real client.
inline QString toolsFolder(const QString &folder, const QHash<BackupTools::Tool, QString> &scripts = {})
{
    QDir().mkpath(folder);
    const BackupTools real;
    for (BackupTools::Tool t : {BackupTools::Backup, BackupTools::Server, BackupTools::Client, BackupTools::Dump}) {
        const QString path = QDir(folder).filePath(BackupTools::name(t));
        QFile::remove(path);
        if (scripts.contains(t)) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return QString();
            QString script = scripts.value(t);
            script.replace(QStringLiteral("@TOOL@"), real.path(t)).replace(QStringLiteral("@CLIENT@"), real.path(BackupTools::Client));
            f.write("#!/bin/sh\n" + script.toUtf8() + "\n");
            f.close();
            f.setPermissions(f.permissions() | QFile::ExeOwner);
        } else {
            QFile::link(real.path(t), path);
        }
    }
    return folder;
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the engine to its end; false when it did not end in time.
inline bool runEngine(BackupEngine &engine, const BackupRequest &request)
{
    QSignalSpy done(&engine, &BackupEngine::finished);
    engine.start(request);
    return done.wait(300000);
}

inline bool runRestore(BackupRestore &restore, const RestoreRequest &request)
{
    QSignalSpy done(&restore, &BackupRestore::finished);
    restore.start(request);
    return done.wait(300000);
}

inline BackupRequest request(const QString &database, const QString &datedFolder, const AppSettings &settings)
{
    BackupRequest r;
    r.settings = settings;
    r.host = QStringLiteral("localhost");
    r.database = database;
    r.datedFolder = datedFolder;
    r.when = QDateTime::currentDateTime();
    return r;
}

// Every table's rows and checksum as the live server gives them, in name order.
inline QList<TableSum> liveSums(const QString &database)
{
    QList<TableSum> out;
    QSqlQuery q = Sql::exec(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                           "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"),
                            {database});
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    for (const QString &t : tables) {
        const QString name = QStringLiteral("`%1`.`%2`").arg(database, t);
        QSqlQuery c = Sql::exec(QStringLiteral("CHECKSUM TABLE ") + name);
        c.next();
        out.append({t, Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + name).toLongLong(), c.value(1).toString()});
    }
    return out;
}

// Empty when every table of `database` can be locked for writing at once from another connection,
// and the shared connection holds no table lock; else what is wrong.
inline QString lockedTables(const QString &database)
{
    QString problem;
    QString first;
    {
        QSqlDatabase probe = QSqlDatabase::cloneDatabase(Database::db(), QStringLiteral("lockprobe"));
        probe.setDatabaseName(database);
        if (!probe.open())
            return QStringLiteral("probe connection: ") + probe.lastError().text();
        QSqlQuery q(probe);
        q.exec(QStringLiteral("SET SESSION lock_wait_timeout = 3"));
        QSqlQuery list(probe);
        list.exec(QStringLiteral("SHOW TABLES"));
        while (list.next() && problem.isEmpty()) {
            const QString t = list.value(0).toString();
            if (first.isEmpty())
                first = t;
            if (!q.exec(QStringLiteral("LOCK TABLES `%1` WRITE").arg(t)))
                problem = t + QStringLiteral(": ") + q.lastError().text();
            q.exec(QStringLiteral("UNLOCK TABLES"));
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lockprobe"));
    if (problem.isEmpty() && !first.isEmpty()) {
        // The shared connection reads any table: it holds no LOCK TABLES of its own.
        try {
            Sql::exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.`%2`").arg(database, first));
        } catch (const std::exception &e) {
            problem = QStringLiteral("shared connection: ") + QString::fromUtf8(e.what());
        }
    }
    return problem;
}

// The copies and unfinished copies in a dated folder.
inline QStringList entries(const QString &datedFolder)
{
    return QDir(datedFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

}
