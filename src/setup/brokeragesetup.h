#pragma once
#include "setupoptions.h"
#include "platform/appsettings.h"
#include <QString>

class WorkstationConfig;

// Prepares a brokerage's database on a server, through the administrator's account: checks the
// server's settings and that the database is new or empty, then creates the database (utf8mb4), its
// tables, the first user (password stored as the program's own hash) with a profile of every right,
// the company, and an account of the server that may use this database alone, with which the program
// connects; last, the workstation's configuration. When a step fails, what the earlier ones made is
// undone, so that the command can simply be run again.
class BrokerageSetup
{
public:
    explicit BrokerageSetup(const SetupOptions &options);

    // Connects as the administrator and checks the server and the database. False, with the reasons
    // in *error, when the setup must not go on.
    bool check(const QString &adminPassword, QString *error);
    // Creates everything (after check()). False, with the reason in *error, when a step failed; what
    // was made is then removed again.
    bool create(const QString &userPassword, WorkstationConfig &config, QString *error);

    // The settings the program connects with (known after create()).
    const AppSettings &programSettings() const { return m_program; }

private:
    void openAdmin(const QString &databaseName);
    void createDatabase();
    void insertFirstRows(const QString &userPassword);
    void createAccount();
    void checkProgramLogin();
    // Removes what create() made; the text says what could not be removed (empty when all was).
    QString undo();

    SetupOptions m_options;
    AppSettings m_admin;
    AppSettings m_program;
    bool m_databaseExisted = false;
    bool m_madeDatabase = false;
    bool m_madeTables = false;
    bool m_madeAccount = false;
};
