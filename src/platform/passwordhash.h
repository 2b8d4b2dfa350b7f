#pragma once
#include <QString>

// User passwords are stored as a salted PBKDF2-HMAC-SHA256 hash of the upper-cased password, in a form
// that fits the 50-character password column: "pbk$" + base64(9-byte salt) + "$" + base64(24-byte key).
namespace PasswordHash {

// A new hash of `password` (upper-cased first), with a fresh random salt.
QString make(const QString &password);
// Whether `stored` is a hash made by make().
bool isHash(const QString &stored);
// Whether `password` (upper-cased first) matches the hash `stored`; false for anything not a hash.
bool verify(const QString &password, const QString &stored);

}
