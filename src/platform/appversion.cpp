/*
 * Takes the version from the build-time version macros and formats it as dotted text.
 */
#include "appversion.h"
#include "version_config.h"
#include <QStringList>

std::array<int, 4> AppVersion::numbers()
{
    return {VENDRAL_VERSION_MAJOR, VENDRAL_VERSION_MINOR, VENDRAL_VERSION_PATCH, VENDRAL_VERSION_TWEAK};
}

QString AppVersion::text(const std::array<int, 4> &numbers)
{
    QStringList parts;
    // Width 2 is only a minimum: 123 stays "123".
    for (int n : numbers)
        parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char('.'));
}

QString AppVersion::text()
{
    return text(numbers());
}
