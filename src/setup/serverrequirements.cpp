/*
 * Compares two server settings with what the program needs. For each one that differs, it returns
 * a Portuguese paragraph naming the current value, the lines to add, and the place from
 * ConfigPlace.
 */
#include "serverrequirements.h"

namespace {
const QString ConfigPlace = QStringLiteral(
    "à seção [mysqld] da configuração do servidor (no Debian, /etc/mysql/mariadb.conf.d/50-server.cnf) "
    "e reinicie o servidor");
}

QStringList ServerRequirements::problems(int lowerCaseTableNames, const QString &characterSetServer)
{
    QStringList out;
    // Any value but 1, such as 0 or 2, adds a paragraph.
    if (lowerCaseTableNames != 1)
        out << QStringLiteral(
                   "O servidor usa lower_case_table_names=%1, e o sistema precisa de lower_case_table_names=1 "
                   "(os comandos do sistema escrevem os nomes das tabelas ora em minúsculas, ora em maiúsculas). "
                   "Acrescente a linha\n    lower_case_table_names=1\n%2. No MySQL 8 esse valor só pode ser "
                   "escolhido quando a pasta de dados do servidor é criada.")
                   .arg(lowerCaseTableNames)
                   .arg(ConfigPlace);
    // The match ignores case, so "UTF8MB4" passes, while "utf8mb3" or "latin1" adds a paragraph.
    if (characterSetServer.compare(QLatin1String("utf8mb4"), Qt::CaseInsensitive) != 0)
        out << QStringLiteral(
                   "O servidor usa o conjunto de caracteres %1, e o sistema precisa de utf8mb4 (nomes com "
                   "acentos). Acrescente as linhas\n    character-set-server=utf8mb4\n"
                   "    collation-server=utf8mb4_general_ci\n%2.")
                   .arg(characterSetServer, ConfigPlace);
    return out;
}
