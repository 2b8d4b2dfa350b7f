/*
 * Turns what a server tool printed into a BackupFailure: errorLines picks the few lines worth
 * quoting, and fromToolOutput sorts the whole output into a failure kind by pattern and builds the
 * user's message around those quoted lines.
 */
#include "backupfailure.h"
#include <QRegularExpression>
#include <QStringList>

QString BackupFailure::errorLines(const QString &output, int count)
{
    // Broad words that mark a line as an error report; a line only has to contain one, so "fail"
    // also matches "Failed" and "failure", case aside.
    static const QRegularExpression error(QStringLiteral("error|fail|denied|can't|cannot|no space|errno|fatal"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.trimmed();
    QStringList chosen;
    for (const QString &line : lines)
        if (error.match(line).hasMatch())
            chosen << line;
    // When no line matches, the last lines of any kind are quoted, so a tool that fails without an
    // error word still shows its closing output.
    if (chosen.isEmpty())
        chosen = lines;
    // Keeps the last `count` lines: with 5 chosen and count 3, mid(2) gives the third to fifth;
    // qMax keeps the start at 0 when fewer were chosen, and a count of 0 gives an empty string.
    return chosen.mid(qMax(0, chosen.size() - count)).join(QLatin1Char('\n'));
}

BackupFailure BackupFailure::fromToolOutput(const QString &tool, int exitCode, const QString &output)
{
    static const QRegularExpression noSpace(
        QStringLiteral("No space left on device|errno[: ]*28\\b|Errcode: 28\\b|error 28\\b|Disk full"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression refused(
        QStringLiteral("Access denied|Can't connect to|Failed to connect|Lost connection to|"
                       "server has gone away|Unknown database|Too many connections"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression permission(QStringLiteral("Permission denied|Errcode: 13\\b|errno[: ]*13\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    // The patterns below run over the whole output, not just the quoted lines, so a telling line
    // earlier in the output still sets the kind.
    const QString lines = errorLines(output);
    const QString quoted = lines.isEmpty() ? QString() : QStringLiteral("\n\n") + lines;
    // The order sets precedence: output that reports both a full disk and a refused connection
    // becomes NoSpace, and a denied permission is checked only after the connection patterns.
    if (noSpace.match(output).hasMatch())
        return {NoSpace, QStringLiteral("Não há espaço livre no disco de destino: a cópia foi interrompida "
                                        "(%1).%2").arg(tool, quoted)};
    if (refused.match(output).hasMatch())
        return {ServerRefused, QStringLiteral("O servidor do banco de dados recusou a conexão de %1.%2")
                                   .arg(tool, quoted)};
    if (permission.match(output).hasMatch())
        return {NoAccess, QStringLiteral("Permissão negada a %1 ao ler ou gravar os arquivos da cópia.%2")
                              .arg(tool, quoted)};
    // A negative exit code is worded as an interruption; any other code, 0 included, is quoted as
    // the code the tool ended with.
    const QString how = exitCode < 0 ? QStringLiteral("foi interrompido")
                                     : QStringLiteral("terminou com o código %1").arg(exitCode);
    return {ToolFailed, QStringLiteral("%1 %2.%3").arg(tool, how, quoted)};
}
