#pragma once
#include <QString>

// Reads passwords from the standard input: on a terminal, after a prompt and without echo; otherwise
// one line each, in the order they are asked for. A password never comes from the command line.
class SecretReader
{
public:
    SecretReader();
    ~SecretReader();
    SecretReader(const SecretReader &) = delete;
    SecretReader &operator=(const SecretReader &) = delete;

    // The next password (line end removed). False when the input ended first.
    bool read(const QString &prompt, QString *secret);
    bool interactive() const { return m_terminal; }

private:
    bool m_terminal;
};
