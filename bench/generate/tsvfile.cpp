/*
 * Collects each row in a memory buffer and writes it to the file in large blocks. separator() puts
 * a tab before every field but the first, and counts the fields so endRow() can check them. Each
 * field type formats straight into the buffer: escaped text, to_chars numbers, and dates via
 * Days::toYmd. close() writes whatever is left; the destructor calls it if the file is still open.
 */
#include "tsvfile.h"
#include "days.h"
#include <charconv>
#include <stdexcept>

namespace {
constexpr std::size_t FlushSize = 1 << 20;
}

TsvFile::TsvFile(const std::string &path, int columns)
    : m_path(path)
    , m_columns(columns)
{
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file)
        throw std::runtime_error("cannot write " + path);
    // The buffer flushes only at row ends, so it grows past FlushSize; the extra capacity holds
    // the row that crosses it.
    m_buffer.reserve(FlushSize + 4096);
}

TsvFile::~TsvFile()
{
    if (m_file)
        close();
}

void TsvFile::close()
{
    if (!m_buffer.empty())
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file);
    m_buffer.clear();
    // m_file is cleared before any throw, so the destructor will not close it a second time.
    const bool failed = std::fclose(m_file) != 0;
    m_file = nullptr;
    if (failed)
        throw std::runtime_error("cannot finish " + m_path);
}

void TsvFile::separator()
{
    // The post-increment means the row's first field sees 0 and gets no tab.
    if (m_fields++ > 0)
        m_buffer += '\t';
}

void TsvFile::flushIfFull()
{
    if (m_buffer.size() >= FlushSize) {
        if (std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            throw std::runtime_error("cannot write " + m_path);
        m_buffer.clear();
    }
}

void TsvFile::text(std::string_view value)
{
    separator();
    for (const char c : value) {
        switch (c) {
        case '\t': m_buffer += "\\t"; break;
        case '\n': m_buffer += "\\n"; break;
        case '\\': m_buffer += "\\\\"; break;
        default: m_buffer += c;
        }
    }
}

void TsvFile::integer(long long value)
{
    separator();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_buffer.append(digits, end);
}

void TsvFile::number(double value)
{
    separator();
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_buffer.append(digits, end);
}

void TsvFile::date(int julianDay)
{
    // A day of 0 or below is written as \N.
    if (julianDay <= 0) {
        null();
        return;
    }
    separator();
    int y, m, d;
    Days::toYmd(julianDay, &y, &m, &d);
    // Day 5 of March 2024 gives "2024-03-05"; the year is always four digits.
    char text[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10), '-',
                     char('0' + m / 10), char('0' + m % 10), '-', char('0' + d / 10), char('0' + d % 10)};
    m_buffer.append(text, sizeof text);
}

void TsvFile::null()
{
    separator();
    m_buffer += "\\N";
}

void TsvFile::endRow()
{
    if (m_fields != m_columns)
        throw std::logic_error(m_path + ": row " + std::to_string(m_rows + 1) + " has " + std::to_string(m_fields) +
                               " fields instead of " + std::to_string(m_columns));
    m_buffer += '\n';
    m_fields = 0;
    ++m_rows;
    // Flushing only here keeps each row whole in a single write.
    flushIfFull();
}
