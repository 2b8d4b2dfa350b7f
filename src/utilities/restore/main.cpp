// vendral-restore: restores a proven backup copy into a database and checks it against the copy's
// manifest. scripts/restore.sh runs it with the checkout's settings; see README.md.
#include "platform/appsettings.h"
#include "platform/configfiles.h"
#include "utilities/backuprestore.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The application object comes first; the parser reads its arguments.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vendral-restore"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Restaura uma cópia de segurança conferida num banco de dados e confere cada tabela com o manifesto da cópia."));
    parser.addHelpOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"),
                                            QStringLiteral("Arquivo de configuração (padrão: o vendral.ini que o programa usa)."),
                                            QStringLiteral("arquivo"));
    const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("Servidor de destino (padrão: localhost)."),
                                        QStringLiteral("host"), QStringLiteral("localhost"));
    const QCommandLineOption replaceOption(QStringLiteral("replace"),
                                           QStringLiteral("Substitui o banco de destino mesmo que ele já tenha tabelas."));
    parser.addOptions({settingsOption, hostOption, replaceOption});
    parser.addPositionalArgument(QStringLiteral("pasta"),
                                 QStringLiteral("A cópia (pasta com manifest.tsv) ou a pasta do dia (a cópia mais recente)."));
    parser.addPositionalArgument(QStringLiteral("banco"), QStringLiteral("Banco de destino (padrão: o banco da cópia)."),
                                 QStringLiteral("[banco]"));
    // process() handles --help and rejects unknown options itself, ending the program.
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // The copy is required and the target database optional; no argument or more than two prints
    // the help and exits with 2, the code for every usage or setup error.
    if (args.isEmpty() || args.size() > 2) {
        err << parser.helpText();
        return 2;
    }
    // Without --settings the file is looked up by name in the settings folders. An empty result is
    // then reported as the name together with the folders searched.
    const QString settingsPath = parser.isSet(settingsOption)
                                     ? parser.value(settingsOption)
                                     : ConfigFiles::find(AppSettings::fileName(), ConfigFiles::settingsFolders());
    if (!QFileInfo::exists(settingsPath)) {
        err << "Arquivo de configuração não encontrado: "
            << (settingsPath.isEmpty() ? AppSettings::fileName() + QStringLiteral(" em ")
                                             + ConfigFiles::settingsFolders().join(QStringLiteral(", "))
                                       : settingsPath)
            << "\n";
        return 2;
    }
    QString error;
    // findCopy turns the argument into one copy folder; when it cannot, it returns empty and fills
    // error.
    const QString copy = BackupRestore::findCopy(args[0], &error);
    if (copy.isEmpty()) {
        err << error << "\n";
        return 2;
    }

    RestoreRequest request;
    request.settings = AppSettings::load(settingsPath);
    request.host = parser.value(hostOption);
    request.copyDir = copy;
    // value(1) is empty when the second argument is absent.
    request.database = args.value(1);
    request.replace = parser.isSet(replaceOption);

    BackupRestore restore;
    // Each step is printed and flushed at once, so progress shows while the event loop runs.
    QObject::connect(&restore, &BackupRestore::stepChanged, &restore, [&out](const QString &text) {
        out << text << "...\n";
        out.flush();
    });
    // Queued, so quit() reaches the event loop even if finished is emitted inside start() before
    // exec() begins; a direct quit() there would be lost.
    QObject::connect(&restore, &BackupRestore::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    out << "Cópia: " << copy << "\n";
    restore.start(request);
    app.exec();

    // Exit code 1 for a failed restore, distinct from 2 for bad arguments or settings.
    if (!restore.failure().isNone()) {
        err << restore.failure().message() << "\n";
        return 1;
    }
    // Reached only on success: each restored table is listed with its row count and checksum.
    for (const TableSum &t : restore.restored())
        out << "  " << t.table << ": " << t.rows << " linhas, soma " << t.checksum << " - confere\n";
    out << "Banco " << restore.database() << " restaurado: " << restore.restored().size()
        << " tabelas conferem com o manifesto.\n";
    return 0;
}
