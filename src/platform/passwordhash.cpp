/*
 * Creates and checks salted PBKDF2-HMAC-SHA256 password hashes kept as "$"-separated text, and
 * still verifies an older form with a fixed iteration count. parse() splits a stored text into
 * iteration count, salt and key and rejects anything malformed. verify() and needsRehash() both
 * rely on it, so a text that does not parse never verifies and always needs rehashing.
 */
#include "passwordhash.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QString CurrentPrefix = QStringLiteral("pbkdf2_sha256$");
constexpr int SaltBytes = 9;
constexpr int KeyBytes = 10;
// Bounds on a stored iteration count, so that a damaged row cannot make a login hang.
constexpr qint64 MinIterations = 1000;
constexpr qint64 MaxIterations = 99'999'999;

// The older form: "pbk$" + base64(9-byte salt) + "$" + base64(24-byte key), 10,000 iterations.
const QString OldPrefix = QStringLiteral("pbk$");
constexpr int OldIterations = 10000;
constexpr int OldKeyBytes = 24;

constexpr auto Base64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations, int keyBytes)
{
    // The password is upper-cased before hashing, so "senha" and "SENHA" give the same key.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUpper().toUtf8(), salt,
                                              iterations, keyBytes);
}

bool decode(const QString &text, QByteArray *out)
{
    // With the abort option, an invalid character makes decoding fail, and no partial result is
    // used.
    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *out = *result;
    return true;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // In verify() both sides have the stored key's length, so this early exit is not taken there.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0; // constant time for equal sizes
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

struct Parsed
{
    bool current = false;
    int iterations = 0;
    QByteArray salt;
    QByteArray key;
};

bool parse(const QString &stored, Parsed *p)
{
    // Splitting on "$" gives [prefix, count, salt, key] for the current form and [prefix, salt,
    // key] for the old one, hence the part counts 4 and 3.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (stored.startsWith(CurrentPrefix)) {
        if (parts.size() != 4)
            return false;
        bool ok = false;
        const qint64 iterations = parts.at(1).toLongLong(&ok);
        // The round-trip comparison rejects spellings such as "060000" that toLongLong accepts, so
        // only the plain digits make() writes are taken; the bounds also make the int conversion
        // below lossless.
        if (!ok || iterations < MinIterations || iterations > MaxIterations
            || parts.at(1) != QString::number(iterations))
            return false;
        p->current = true;
        p->iterations = int(iterations);
        return decode(parts.at(2), &p->salt) && decode(parts.at(3), &p->key) && p->salt.size() == SaltBytes
               && p->key.size() == KeyBytes;
    }
    if (stored.startsWith(OldPrefix)) {
        if (parts.size() != 3)
            return false;
        // The old form carries no count, so the fixed one is supplied; current stays false, which
        // makes needsRehash() true.
        p->iterations = OldIterations;
        return decode(parts.at(1), &p->salt) && decode(parts.at(2), &p->key) && p->salt.size() == SaltBytes
               && p->key.size() == OldKeyBytes;
    }
    return false;
}
}

QString PasswordHash::make(const QString &password, int iterations)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // A fresh salt from the system random generator makes two hashes of the same password differ.
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return CurrentPrefix + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64(Base64))
           + QLatin1Char('$') + QString::fromLatin1(derive(password, salt, iterations, KeyBytes).toBase64(Base64));
}

bool PasswordHash::isHash(const QString &stored)
{
    return stored.startsWith(CurrentPrefix) || stored.startsWith(OldPrefix);
}

// For a column named senha this yields a condition testing the first 14 bytes against the current
// prefix or the first 4 against the old one; the column text is inserted as given.
QString PasswordHash::sqlIsHash(const QString &column)
{
    // Compared as bytes, like startsWith() above: a clear-text password "PBK$..." is not a hash.
    return QStringLiteral("(cast(left(%1, %2) as binary) = '%3' or cast(left(%1, %4) as binary) = '%5')")
        .arg(column)
        .arg(CurrentPrefix.size())
        .arg(CurrentPrefix)
        .arg(OldPrefix.size())
        .arg(OldPrefix);
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    Parsed p;
    if (!parse(stored, &p))
        return false;
    // The key length comes from the stored key, so one call checks both 10-byte current keys and
    // 24-byte old ones.
    return sameBytes(derive(password, p.salt, p.iterations, int(p.key.size())), p.key);
}

bool PasswordHash::needsRehash(const QString &stored)
{
    Parsed p;
    // Example: a current-form hash with 20000 iterations parses but is below 60000, so it needs
    // rehashing; clear text fails to parse and needs it too.
    return !parse(stored, &p) || !p.current || p.iterations < Iterations;
}
