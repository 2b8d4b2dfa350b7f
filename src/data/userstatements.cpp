/*
 * Builds the two login statements on one shared select: the user named by the first placeholder,
 * joined with its profile, ordered by user code.
 */
#include "userstatements.h"
#include "platform/passwordhash.h"

namespace {
const QString Select = QStringLiteral(
    "select * from cadusuario, cadperfil where cadusuario.perfil=cadperfil.codperfil and login = ? ");
const QString Order = QStringLiteral(" order by cadusuario.codusur");
}

QString UserStatements::loginAsTyped()
{
    // After the name come the typed password and the AES key. The encrypted result is compared
    // with the stored text read three ways, or the hash test matches.
    return Select
           + QStringLiteral("and (aes_encrypt(?, ?) in (cast(senha as binary), cast(convert(senha using latin1) as "
                            "binary), unhex(senha)) or %1)")
                 .arg(PasswordHash::sqlIsHash(QStringLiteral("senha")))
           + Order;
}

QString UserStatements::loginTrimmed()
{
    return Select + QStringLiteral("and (senha = ? or %1)").arg(PasswordHash::sqlIsHash(QStringLiteral("senha")))
           + Order;
}
