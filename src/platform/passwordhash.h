#pragma once
#include <QString>

// User passwords are stored as a salted PBKDF2-HMAC-SHA256 hash of the upper-cased password, in a text
// that names its algorithm and iteration count and fits the 50-character password column:
//
//     pbkdf2_sha256$<iterations>$<salt>$<key>
//
// with the salt (9 random bytes) and the derived key (10 bytes) in base64 without padding: 41 characters
// plus the iteration count's digits. The older form "pbk$<salt>$<key>" (10,000 iterations, 24-byte key)
// is still verified; needsRehash() tells the login to rewrite it, and any hash made with fewer
// iterations than today's, in the current form.
namespace PasswordHash {

// Today's iteration count: about 100 ms per check on the machine of bench/RESULTS.md ("Password hash").
constexpr int Iterations = 60000;

// A new hash of `password` (upper-cased first), with a fresh random salt.
QString make(const QString &password, int iterations = Iterations);
// Whether `stored` begins like a hash of either form (it may still be malformed: verify() refuses it
// then). Exactly the rows sqlIsHash() selects.
bool isHash(const QString &stored);
// The SQL condition on `column` that holds for exactly the texts isHash() accepts.
QString sqlIsHash(const QString &column);
// Whether `password` (upper-cased first) matches the hash `stored`; false for anything not a
// well-formed hash.
bool verify(const QString &password, const QString &stored);
// Whether `stored` should be rewritten with make(): anything but a current-form hash of at least
// today's iterations (older hashes, AES values, clear text).
bool needsRehash(const QString &stored);

}
