#include "passwordhash.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
constexpr int kIterations = 10000;
constexpr int kSaltBytes = 9;
constexpr int kKeyBytes = 24;
const QString kPrefix = QStringLiteral("pbk$");

QByteArray derive(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUpper().toUtf8(), salt,
                                              kIterations, kKeyBytes);
}
}

QString PasswordHash::make(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return kPrefix + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(derive(password, salt).toBase64());
}

bool PasswordHash::isHash(const QString &stored)
{
    return stored.startsWith(kPrefix) && stored.count(QLatin1Char('$')) == 2;
}

bool PasswordHash::verify(const QString &password, const QString &stored)
{
    if (!isHash(stored))
        return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts.at(1).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(2).toLatin1());
    if (salt.size() != kSaltBytes || expected.size() != kKeyBytes)
        return false;
    const QByteArray actual = derive(password, salt);
    // Constant-time comparison.
    unsigned char diff = 0;
    for (int i = 0; i < kKeyBytes; ++i)
        diff |= static_cast<unsigned char>(actual.at(i) ^ expected.at(i));
    return diff == 0;
}
