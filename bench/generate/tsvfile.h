#pragma once
#include <cstdio>
#include <string>
#include <string_view>

// A tab-separated file in the form LOAD DATA reads by default: fields separated by tabs, rows by "\n",
// "\N" for null, tab, newline and backslash escaped with a backslash. Dates are Julian day numbers
// (0 = null) written as yyyy-mm-dd. Buffered, and written without any allocation per field, because
// the large sizes write a few gigabytes.
class TsvFile
{
public:
    // `columns`: the number of fields every row must have (a row with another count is a generator fault).
    TsvFile(const std::string &path, int columns);
    ~TsvFile();
    TsvFile(const TsvFile &) = delete;
    TsvFile &operator=(const TsvFile &) = delete;

    void text(std::string_view value);
    void integer(long long value);
    // An amount or percentage: the shortest text that reads back as exactly this double.
    void number(double value);
    void date(int julianDay);
    void null();
    // A text, or null when empty.
    void textOrNull(std::string_view value) { value.empty() ? null() : text(value); }
    void endRow();

    long long rows() const { return m_rows; }
    const std::string &path() const { return m_path; }
    // Flushes and closes the file; the object must not be written afterwards.
    void close();

private:
    void separator();
    void flushIfFull();

    std::string m_path;
    std::FILE *m_file = nullptr;
    std::string m_buffer;
    int m_columns;
    int m_fields = 0;
    long long m_rows = 0;
};
