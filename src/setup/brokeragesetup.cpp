/*
 * Prepares a new brokerage database on a MySQL server. check() verifies the schema file, the admin
 * connection and the server settings, and makes sure the target database has no tables and the
 * program's account does not exist yet. create() then runs its steps in order: the database and
 * schema script, the first rows, a new account with data-only rights and a random password, a test
 * login with that account, and the workstation configuration. The m_made flags record what each
 * step built, so on any DbError undo() drops only those and reports what it could not remove.
 * check() must run first: it sets the admin password and m_databaseExisted.
 */
#include "brokeragesetup.h"
#include "serverrequirements.h"
#include "workstationconfig.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include "platform/sqlscript.h"
#include "platform/transaction.h"
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>

namespace {

// Identifiers and account names are checked to hold letters, digits, "_" (and, for a host, ".%:-")
// alone before they get here (SetupOptions), so quoting them this way is safe.
QString quotedName(const QString &name)
{
    // Backtick quoting for database, table and column names used in statement text.
    return QLatin1Char('`') + name + QLatin1Char('`');
}

QString quotedAccount(const QString &user, const QString &host)
{
    // The 'user'@'host' form that CREATE USER, GRANT and DROP USER take.
    return QStringLiteral("'%1'@'%2'").arg(user, host);
}

// A password for the program's account: 24 letters and digits from the system's random source.
QString newAccountPassword()
{
    // The alphabet leaves out look-alike characters (I, O, l, 0 and 1), 57 characters in all.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString out;
    for (int i = 0; i < 24; ++i)
        out += letters.at(static_cast<int>(QRandomGenerator::system()->bounded(static_cast<quint32>(letters.size()))));
    return out;
}

}

BrokerageSetup::BrokerageSetup(const SetupOptions &options)
    : m_options(options)
{
    m_admin.user = options.admin;
    m_admin.port = options.port;
    m_admin.socket = options.socket;
    m_admin.connectTimeout = 30;
    m_admin.compression = false;
}

void BrokerageSetup::openAdmin(const QString &databaseName)
{
    // check, create and undo call this with an empty name before server-wide statements;
    // createDatabase calls it with the new database before the schema runs.
    Database::open(m_options.host, databaseName, m_admin);
}

bool BrokerageSetup::check(const QString &adminPassword, QString *error)
{
    // Kept for every later openAdmin, including those made by create and undo.
    m_admin.password = adminPassword;
    // The schema file is checked before any connection is tried.
    if (!QFileInfo(m_options.schema).isFile()) {
        *error = QStringLiteral("Não encontrei as tabelas do sistema em %1; indique o arquivo schema.sql com "
                                "--schema.").arg(m_options.schema);
        return false;
    }
    try {
        openAdmin(QString());
    } catch (const DbError &e) {
        *error = QStringLiteral("Não foi possível conectar ao servidor %1 como %2:\n%3")
                     .arg(m_options.host, m_options.admin, e.serverMessage());
        return false;
    }
    try {
        // Both settings go to ServerRequirements, which lists what must change; any problem at all
        // stops the setup.
        QSqlQuery q = Sql::exec(QStringLiteral("select @@lower_case_table_names, @@character_set_server"), {},
                                QStringLiteral("Lendo a configuração do servidor"));
        q.next();
        const QStringList problems = ServerRequirements::problems(q.value(0).toInt(), q.value(1).toString());
        if (!problems.isEmpty()) {
            *error = QStringLiteral("O servidor precisa de ajustes antes de receber o banco da corretora:\n\n")
                     + problems.join(QStringLiteral("\n\n"));
            return false;
        }
        // Remembered so that createDatabase alters rather than creates, and undo does not drop a
        // database this run did not make.
        m_databaseExisted = Sql::exists(QStringLiteral("select 1 from information_schema.schemata where schema_name = ?"),
                                        {m_options.database}, QStringLiteral("Procurando o banco de dados"));
        const int tables = Sql::scalar(QStringLiteral("select count(*) from information_schema.tables where table_schema = ?"),
                                       {m_options.database}, QStringLiteral("Contando as tabelas do banco"))
                               .toInt();
        // An existing database is accepted only with zero tables; a single table refuses it.
        if (tables > 0) {
            *error = QStringLiteral("O banco de dados %1 já tem %2 tabela(s): este comando só prepara um banco novo "
                                    "ou vazio, e não mexe no que já existe. Escolha outro nome com --database.")
                         .arg(m_options.database)
                         .arg(tables);
            return false;
        }
        // The account is looked up by the exact user and host pair that CREATE USER will use.
        if (Sql::exists(QStringLiteral("select 1 from mysql.user where user = ? and host = ?"),
                        {m_options.account, m_options.accountHost}, QStringLiteral("Procurando a conta do programa"))) {
            *error = QStringLiteral("A conta %1 já existe no servidor. Escolha outra com --account (ou apague-a, se "
                                    "não for usada).").arg(quotedAccount(m_options.account, m_options.accountHost));
            return false;
        }
    } catch (const DbError &e) {
        *error = e.displayText();
        return false;
    }
    return true;
}

void BrokerageSetup::createDatabase()
{
    const QString charset = QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    if (m_databaseExisted) {
        // An existing, empty database only gets its character set changed; m_madeDatabase stays
        // false, so undo will not drop it.
        Sql::exec(QStringLiteral("ALTER DATABASE ") + quotedName(m_options.database) + charset, {},
                  QStringLiteral("Ajustando o conjunto de caracteres do banco"));
    } else {
        Sql::exec(QStringLiteral("CREATE DATABASE ") + quotedName(m_options.database) + charset, {},
                  QStringLiteral("Criando o banco de dados"));
        m_madeDatabase = true;
    }
    // Reconnects on the new database so that the schema script's tables are created in it.
    openAdmin(m_options.database);
    // Set before the script runs, so a script failing halfway still has its partial tables dropped
    // by undo.
    m_madeTables = true;
    SqlScript::run(m_options.schema);
}

void BrokerageSetup::insertFirstRows(const QString &userPassword)
{
    // All the first rows are written in one transaction, committed at the end.
    Transaction t(QStringLiteral("Gravando o primeiro usuário e a empresa"));
    // The profile: every rights column of the table holds "S".
    QStringList columns{QStringLiteral("codperfil"), QStringLiteral("perfil")};
    QVariantList values{1, QStringLiteral("ADMINISTRADOR")};
    // Rights columns are found by their type: every varchar(1) column of cadperfil, in table
    // order, gets "S"; e.g. three such columns make five columns with codperfil and perfil.
    QSqlQuery rights = Sql::exec(
        QStringLiteral("select column_name from information_schema.columns where table_schema = database() "
                       "and table_name = 'cadperfil' and data_type = 'varchar' and character_maximum_length = 1 "
                       "order by ordinal_position"));
    while (rights.next()) {
        columns << quotedName(rights.value(0).toString());
        values << QStringLiteral("S");
    }
    // One placeholder per column, e.g. five columns give "?,?,?,?,?".
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // The column names come from information_schema and are backtick-quoted; the values are bound.
    Sql::exec(QStringLiteral("insert into cadperfil (%1) values (%2)").arg(columns.join(','), marks.join(',')), values,
              QStringLiteral("Gravando o perfil"));
    // The administrator: user 1, the password as the program's own hash.
    Sql::exec(QStringLiteral("insert into cadusuario (codusur, login, senha, perfil, status, depto, codcaixa) "
                             "values (1, ?, ?, '1', 'S', 'ADMINISTRAÇÃO', 1)"),
              {m_options.login, PasswordHash::make(userPassword)}, QStringLiteral("Gravando o primeiro usuário"));
    Sql::exec(QStringLiteral("insert into cadbanco (codbanco, banco) values (1, 'CAIXA')"), {},
              QStringLiteral("Gravando o caixa"));
    // The company name fills both razaosocial and fantasia.
    Sql::exec(QStringLiteral("insert into cadempresa (codempresa, razaosocial, fantasia) values (1, ?, ?)"),
              {m_options.company, m_options.company}, QStringLiteral("Gravando a empresa"));
    Sql::exec(QStringLiteral("insert into cadparametos (codempresa, perc_IOF, vlcustoapolice) values (1, 0, 0)"), {},
              QStringLiteral("Gravando os parâmetros"));
    t.commit();
}

void BrokerageSetup::createAccount()
{
    const QString account = quotedAccount(m_options.account, m_options.accountHost);
    // A new random password on each call; it is kept only in m_program.
    const QString password = newAccountPassword();
    try {
        // The password is made here of letters and digits alone; it goes into no message.
        Sql::exec(QStringLiteral("CREATE USER %1 IDENTIFIED BY '%2'").arg(account, password));
    } catch (const DbError &e) {
        // The error is rebuilt from the account name and the server's message alone.
        throw DbError(QStringLiteral("Criando a conta %1").arg(account), e.serverMessage());
    }
    // Set only once CREATE USER has succeeded, so undo drops the account only when this run made
    // it.
    m_madeAccount = true;
    // The program's account gets data rights on the new database alone, with no rights to change
    // its structure.
    Sql::exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1.* TO %2")
                  .arg(quotedName(m_options.database), account),
              {}, QStringLiteral("Dando à conta %1 acesso ao banco").arg(account));
    // m_program starts from default settings plus the new account, password, port and socket;
    // checkProgramLogin connects with it and config.write saves it.
    m_program = AppSettings();
    m_program.user = m_options.account;
    m_program.password = password;
    m_program.port = m_options.port;
    m_program.socket = m_options.socket;
}

void BrokerageSetup::checkProgramLogin()
{
    // As the program will: its account, its settings, the login's own table.
    try {
        Database::open(m_options.host, m_options.database, m_program);
    } catch (const DbError &e) {
        throw DbError(QStringLiteral("Conectando com a conta %1, como o programa fará").arg(m_options.account),
                      e.serverMessage());
    }
    // Joins the two tables insertFirstRows filled, to show the account can read them; the count
    // itself is not checked.
    Sql::scalar(QStringLiteral("select count(*) from cadusuario, cadperfil where cadusuario.perfil=cadperfil.codperfil"),
                {}, QStringLiteral("Lendo o primeiro usuário com a conta do programa"));
    Database::close();
}

bool BrokerageSetup::create(const QString &userPassword, WorkstationConfig &config, QString *error)
{
    try {
        createDatabase();
        insertFirstRows(userPassword);
        // Back on the admin connection without a database, for CREATE USER and GRANT;
        // createDatabase left it on the new database.
        openAdmin(QString());
        createAccount();
        checkProgramLogin();
        QString why;
        // A failed write becomes a DbError, so it too goes through undo.
        if (!config.write(m_options.host, m_options.database, m_program, &why))
            throw DbError(QStringLiteral("Gravando a configuração da estação"), why);
    } catch (const DbError &e) {
        *error = e.displayText();
        // Whatever undo could not remove is appended to the error message.
        const QString left = undo();
        if (!left.isEmpty())
            *error += QStringLiteral("\n") + left;
        return false;
    }
    return true;
}

QString BrokerageSetup::undo()
{
    QStringList left;
    // The list of what was made is built before any drop, so it can be named if the drops fail.
    if (m_madeAccount)
        left << QStringLiteral("a conta %1").arg(quotedAccount(m_options.account, m_options.accountHost));
    if (m_madeDatabase)
        left << QStringLiteral("o banco %1").arg(m_options.database);
    else if (m_madeTables)
        left << QStringLiteral("as tabelas criadas no banco %1").arg(m_options.database);
    QString result;
    try {
        // A fresh admin connection, since the failing step may have left another connection open.
        openAdmin(QString());
        if (m_madeAccount)
            Sql::exec(QStringLiteral("DROP USER IF EXISTS %1").arg(quotedAccount(m_options.account, m_options.accountHost)));
        if (m_madeDatabase) {
            Sql::exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quotedName(m_options.database));
        } else if (m_madeTables) {
            // The database was there, empty: it is emptied again.
            QSqlQuery q = Sql::exec(QStringLiteral("select table_name from information_schema.tables where table_schema = ?"),
                                    {m_options.database});
            QStringList tables;
            while (q.next())
                tables << quotedName(m_options.database) + QLatin1Char('.') + quotedName(q.value(0).toString());
            if (!tables.isEmpty())
                Sql::exec(QStringLiteral("DROP TABLE IF EXISTS ") + tables.join(QLatin1Char(',')));
        }
        Database::close();
    } catch (const DbError &e) {
        result = QStringLiteral("Não foi possível desfazer o que foi criado (%1); apague à mão %2.")
                     .arg(e.serverMessage(), left.join(QStringLiteral(" e ")));
    }
    // The flags are reset whether or not the drops worked, so a second undo does nothing.
    m_madeAccount = m_madeDatabase = m_madeTables = false;
    return result;
}
