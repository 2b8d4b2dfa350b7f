#pragma once
#include <QString>

// The users (cadusuario): the login's statements, shared by the login dialog and the benchmarks.
namespace UserStatements {

// The users named `?` joined with their profile, the lowest code first ("the first matching row").
// As typed, bound with the name, the password and the AES key: a password stored as
// AES_ENCRYPT(typed, key), in whichever form an older database brings it into the text column: the
// bytes themselves (only possible when they happen to be valid UTF-8), those bytes read as Latin-1
// (a Latin-1 column converted to utf8mb4 by a migration: every byte is one letter, so the conversion
// back to Latin-1 gives the bytes again), or their hexadecimal text. Rows holding a password hash
// come back too: the program checks them.
QString loginAsTyped();
// Trimmed, bound with the name and the password: a clear-text password, compared by the server (letter
// case ignored), and the hash rows.
QString loginTrimmed();

// Rewrites a user's password after a successful login, bound with the new value, the user's code and
// the value the login read: nothing happens when the row changed meanwhile.
inline const QString RewritePassword = QStringLiteral(
    "update cadusuario set senha = ? where codusur = ? and cast(senha as binary) = cast(? as binary)");

}
