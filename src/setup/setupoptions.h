#pragma once
#include <QString>
#include <QStringList>

// What vendral-setup-db was asked to do, from its command line.
struct SetupOptions {
    QString host = QStringLiteral("localhost"); // "localhost" means the Unix socket
    int port = 3306;
    QString socket;                             // the server's socket, for host "localhost"
    QString admin = QStringLiteral("root");     // the server account that creates the database
    QString database = QStringLiteral("zirera");
    QString company;                            // the brokerage's name, upper case
    QString login = QStringLiteral("ADMIN");    // the first user, upper case
    QString account;                            // the account the program connects with
    QString accountHost = QStringLiteral("%");  // where that account may connect from
    QString configDir;                          // where sys.txt, banco.txt and vendral.ini go
    QString owner;                              // the system user the written files are given to
    QString schema;                             // db/schema.sql as installed
    bool help = false;

    // Reads the arguments (without the program name). False, with the reason in *error, when they
    // are wrong; defaults that depend on other options (account, config folder, schema) are filled.
    static bool parse(const QStringList &arguments, SetupOptions *options, QString *error);
    static QString usage();
};
