#pragma once
#include <QString>
#include <array>

// The program's four-part version (major, minor, release, build), fixed at build time.
namespace AppVersion {
std::array<int, 4> numbers();
// Each number with at least two digits, joined by points: 7.10.1.9 gives "07.10.01.09".
QString text(const std::array<int, 4> &numbers);
QString text();
}
