// vendral-setup-db: prepares a brokerage's database on a MariaDB or MySQL server and the
// workstation's configuration (vendral-setup-db --help).
#include "brokeragesetup.h"
#include "secretreader.h"
#include "setupoptions.h"
#include "workstationconfig.h"
#include "platform/configfiles.h"
#include <QCoreApplication>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes one line to standard output and flushes it at once, so the report appears in order with
// what goes to standard error.
void say(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Prints the reason to standard error after the program's name and gives exit status 1; main()
// returns its result directly, so each failure after the options are read ends with 1.
int fail(const QString &text)
{
    std::fprintf(stderr, "vendral-setup-db: %s\n", text.toLocal8Bit().constData());
    return 1;
}

}

int main(int argc, char *argv[])
{
    // Whatever this program creates is for its owner alone.
    umask(077);
    QCoreApplication app(argc, argv);

    SetupOptions options;
    QString error;
    // The program name is dropped before parsing; a wrong option ends with status 2 and a hint to
    // --help, which sets it apart from the status 1 of later failures.
    if (!SetupOptions::parse(app.arguments().mid(1), &options, &error)) {
        std::fprintf(stderr, "vendral-setup-db: %s\nVeja vendral-setup-db --help.\n", error.toLocal8Bit().constData());
        return 2;
    }
    if (options.help) {
        std::fprintf(stdout, "%s", SetupOptions::usage().toLocal8Bit().constData());
        return 0;
    }
    // Giving the files to another user needs root, so --owner is refused here, before any password
    // is read.
    if (!options.owner.isEmpty() && geteuid() != 0)
        return fail(QStringLiteral("Só o root pode gravar os arquivos para outro usuário (--owner)."));

    // Existing files are looked for before any password is asked or anything is made on the
    // server, so a second run into the same folder stops with nothing changed.
    WorkstationConfig config(options.configDir, options.owner);
    const QStringList existing = config.existing();
    if (!existing.isEmpty())
        return fail(QStringLiteral("Esta estação já tem configuração em %1 (%2). Para não apagá-la, nada foi "
                                   "feito: escolha outra pasta com --config-dir ou remova esses arquivos.")
                        .arg(options.configDir, existing.join(QStringLiteral(", "))));

    // The three reads come in a fixed order: the administrator's password, then the user's
    // password twice. That is the order the lines must have when the input is not a terminal.
    SecretReader secrets;
    QString adminPassword;
    if (!secrets.read(QStringLiteral("Senha da conta %1 no servidor %2 (vazia se não houver): ")
                          .arg(options.admin, options.host),
                      &adminPassword))
        return fail(QStringLiteral("Faltou a senha da conta de administrador do servidor."));

    BrokerageSetup setup(options);
    // check() runs before the user's password is asked, so an unsuitable server is reported before
    // anything more is typed.
    if (!setup.check(adminPassword, &error))
        return fail(error);

    QString password, again;
    if (!secrets.read(QStringLiteral("Senha do usuário %1 do sistema (até 7 caracteres): ").arg(options.login),
                      &password)
        || !secrets.read(QStringLiteral("Repita a senha do usuário %1: ").arg(options.login), &again))
        return fail(QStringLiteral("Faltou a senha do primeiro usuário (digitada duas vezes)."));
    if (password != again)
        return fail(QStringLiteral("As duas senhas do usuário %1 não são iguais; nada foi feito.").arg(options.login));
    // Example: "abc" passes, while "", "abcdefgh" (8 characters) and " abc" fail.
    if (password.isEmpty() || password.size() > 7 || password != password.trimmed())
        return fail(QStringLiteral("A senha do usuário %1 deve ter de 1 a 7 caracteres, sem brancos nas pontas (a "
                                   "janela de login aceita até 7); nada foi feito.")
                        .arg(options.login));

    // create() is given config so that it can write the workstation files as its last step; the
    // report below is printed only when every step succeeded.
    if (!setup.create(password, config, &error))
        return fail(error);

    say(QStringLiteral("Banco de dados %1 preparado no servidor %2 para %3.")
            .arg(options.database, options.host, options.company));
    say(QStringLiteral("Primeiro usuário: %1, com o perfil ADMINISTRADOR (todos os direitos).").arg(options.login));
    say(QStringLiteral("O programa se conecta com a conta '%1'@'%2', que só tem acesso a esse banco.")
            .arg(options.account, options.accountHost));
    say(QStringLiteral("Configuração desta estação gravada em %1: %2, %3 e %4 (só o dono e o root podem ler).")
            .arg(options.configDir, ConfigFiles::SysFile, ConfigFiles::DatabaseFile, AppSettings::fileName()));
    QString others = QStringLiteral("Outras estações: copie esses três arquivos para a pasta ~/.config/vendral de cada "
                                    "usuário, com a mesma permissão (chmod 600)");
    // The extra advice is added only for localhost, because other workstations cannot reach a
    // server by that name.
    if (options.host == QLatin1String("localhost"))
        others += QStringLiteral(", e troque em sys.txt localhost pelo nome ou endereço deste servidor, que deve "
                                 "aceitar conexões pela rede (bind-address na seção [mysqld])");
    say(others + QLatin1Char('.'));
    say(QStringLiteral("Para começar: vendral"));
    return 0;
}
