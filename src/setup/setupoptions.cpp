/*
 * Turns the command line into a SetupOptions. A loop maps each option to the field it fills; then
 * the values are checked and normalized in turn, and the defaults that depend on other options are
 * derived. The first problem found stops parsing with a single message in *error, so the order of
 * the checks decides which message is shown when several options are wrong.
 */
#include "setupoptions.h"
#include "platform/systemservices.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <pwd.h>

namespace {

// The names that go into statements as identifiers: letters, digits and "_" only, so that quoting
// them can never change a statement.
bool plainName(const QString &name, int maxLength)
{
    // The pattern is compiled once, on the first call, and reused.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return !name.isEmpty() && name.size() <= maxLength && plain.match(name).hasMatch();
}

bool plainHost(const QString &host)
{
    // Hosts may also hold ".", "-", ":" and the "%" wildcard, as in "192.168.0.%", up to 60
    // characters.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.%:-]+$"));
    return !host.isEmpty() && host.size() <= 60 && plain.match(host).hasMatch();
}

// The value that follows an option, or an error.
bool takeValue(const QStringList &args, int *i, QString *value, QString *error)
{
    // The index is moved past the value, so the loop resumes at the next option. The value is
    // taken as it is, even when it starts with "--".
    if (*i + 1 >= args.size()) {
        *error = QStringLiteral("Falta o valor de %1.").arg(args.at(*i));
        return false;
    }
    *value = args.at(++*i);
    return true;
}

}

bool SetupOptions::parse(const QStringList &args, SetupOptions *o, QString *error)
{
    // The port stays text until the loop ends, so a repeated --port is checked only in its last
    // form; every other repeated option also keeps its last value.
    QString port;
    bool portGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        QString *target = nullptr;
        // Help returns at once, so the arguments after it are not read; an unknown option before
        // it still fails first.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o->help = true;
            return true;
        } else if (a == QLatin1String("--host")) target = &o->host;
        else if (a == QLatin1String("--port")) { target = &port; portGiven = true; }
        else if (a == QLatin1String("--socket")) target = &o->socket;
        else if (a == QLatin1String("--admin")) target = &o->admin;
        else if (a == QLatin1String("--database")) target = &o->database;
        else if (a == QLatin1String("--company")) target = &o->company;
        else if (a == QLatin1String("--login")) target = &o->login;
        else if (a == QLatin1String("--account")) target = &o->account;
        else if (a == QLatin1String("--account-host")) target = &o->accountHost;
        else if (a == QLatin1String("--config-dir")) target = &o->configDir;
        else if (a == QLatin1String("--owner")) target = &o->owner;
        else if (a == QLatin1String("--schema")) target = &o->schema;
        else {
            *error = QStringLiteral("Opção desconhecida: %1").arg(a);
            return false;
        }
        if (!takeValue(args, &i, target, error))
            return false;
    }

    // Example: "0", "70000" and "abc" are refused; without --port the default 3306 stays.
    if (portGiven) {
        bool ok = false;
        o->port = port.toInt(&ok);
        if (!ok || o->port < 1 || o->port > 65535) {
            *error = QStringLiteral("Porta inválida: %1").arg(port);
            return false;
        }
    }
    // The host is not trimmed: " localhost" is refused rather than corrected.
    if (o->host.trimmed().isEmpty() || o->host != o->host.trimmed()) {
        *error = QStringLiteral("Informe o servidor em --host, sem brancos.");
        return false;
    }
    if (o->admin.isEmpty()) {
        *error = QStringLiteral("Informe a conta de administrador do servidor em --admin.");
        return false;
    }
    if (!plainName(o->database, 64)) {
        *error = QStringLiteral("Nome de banco de dados inválido: \"%1\". Use só letras, algarismos e _ "
                                "(até 64).").arg(o->database);
        return false;
    }
    // The company is trimmed and upper-cased before the length check, so "  acme seguros " is
    // stored as "ACME SEGUROS".
    o->company = o->company.trimmed().toUpper();
    if (o->company.isEmpty() || o->company.size() > 50) {
        *error = QStringLiteral("Informe o nome da corretora em --company (até 50 caracteres).");
        return false;
    }
    // The login is upper-cased but not trimmed; blanks at either end are refused, not removed.
    o->login = o->login.toUpper();
    if (o->login.trimmed().isEmpty() || o->login != o->login.trimmed() || o->login.size() > 15) {
        *error = QStringLiteral("Login inválido: \"%1\". Use até 15 caracteres, sem brancos nas pontas.")
                     .arg(o->login);
        return false;
    }
    // The default account is built from the database name checked above, so database "zirera"
    // gives "vendral_zirera". A database name longer than 24 characters pushes it past 32, and it
    // fails below.
    if (o->account.isEmpty())
        o->account = QStringLiteral("vendral_") + o->database;
    if (!plainName(o->account, 32)) {
        *error = QStringLiteral("Nome de conta inválido: \"%1\". Use só letras, algarismos e _ (até 32); "
                                "escolha outro com --account.").arg(o->account);
        return false;
    }
    if (!plainHost(o->accountHost)) {
        *error = QStringLiteral("Origem da conta inválida: \"%1\" (por exemplo %, 192.168.0.% ou "
                                "localhost).").arg(o->accountHost);
        return false;
    }
    // The owner must exist as a system user; this also ensures that the second lookup below finds
    // it.
    if (!o->owner.isEmpty() && !getpwnam(o->owner.toLocal8Bit().constData())) {
        *error = QStringLiteral("Usuário do sistema desconhecido: %1").arg(o->owner);
        return false;
    }
    // Without --config-dir, the folder is .config/vendral in the owner's home, or else the running
    // user's config folder as SystemServices gives it.
    if (o->configDir.isEmpty()) {
        if (!o->owner.isEmpty())
            o->configDir = QDir(QString::fromLocal8Bit(getpwnam(o->owner.toLocal8Bit().constData())->pw_dir))
                               .filePath(QStringLiteral(".config/vendral"));
        else
            o->configDir = SystemServices::instance().userConfigDir();
    }
    // A relative folder is made absolute against the current directory and cleaned, so "a/../cfg"
    // becomes the current directory plus "/cfg".
    o->configDir = QDir::cleanPath(QFileInfo(o->configDir).absoluteFilePath());
    // The schema default is found from the executable's folder, so a program in /usr/bin gives
    // /usr/share/vendral/schema.sql.
    if (o->schema.isEmpty())
        o->schema = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                    + QStringLiteral("/../share/vendral/schema.sql"));
    return true;
}

QString SetupOptions::usage()
{
    return QStringLiteral(
        "Uso: vendral-setup-db --company NOME [opções]\n"
        "\n"
        "Prepara o banco de dados de uma corretora num servidor MariaDB ou MySQL e a configuração desta\n"
        "estação: cria o banco (utf8mb4) com as tabelas do sistema, o primeiro usuário com um perfil de\n"
        "todos os direitos, a empresa, e uma conta do servidor só para esse banco, com que o programa se\n"
        "conecta; grava sys.txt, banco.txt e vendral.ini (permissão 600: só o dono e o root leem).\n"
        "Recusa um banco que já tenha tabelas.\n"
        "\n"
        "  --company NOME        nome da corretora (razão social), obrigatório\n"
        "  --host HOST           servidor (padrão localhost, pelo socket)\n"
        "  --port PORTA          porta do servidor (padrão 3306)\n"
        "  --socket CAMINHO      socket do servidor, para o host localhost\n"
        "  --admin CONTA         conta de administrador do servidor que cria o banco (padrão root)\n"
        "  --database NOME       banco a criar (padrão zirera)\n"
        "  --login NOME          login do primeiro usuário (padrão ADMIN)\n"
        "  --account CONTA       conta com que o programa se conecta (padrão vendral_<banco>)\n"
        "  --account-host ORIGEM de onde essa conta se conecta (padrão %: qualquer estação)\n"
        "  --config-dir PASTA    onde gravar os três arquivos (padrão ~/.config/vendral)\n"
        "  --owner USUÁRIO       dono dos arquivos gravados (só o root); a pasta padrão passa a ser a dele\n"
        "  --schema ARQUIVO      as tabelas (padrão /usr/share/vendral/schema.sql)\n"
        "\n"
        "Pede a senha da conta de administrador e, duas vezes, a senha do primeiro usuário (até 7\n"
        "caracteres), sem mostrá-las. Quando a entrada não é um terminal, lê as três, uma por linha, nessa\n"
        "ordem; senhas nunca vão na linha de comando.\n");
}
