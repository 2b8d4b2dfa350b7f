/*
 * Reads one secret per call from standard input. On a terminal, the prompt goes to standard error
 * and echo is off for that line; otherwise lines are taken as they come, with no prompt. The saved
 * terminal state is shared with the signal handlers, so an interrupt while echo is off still
 * restores it.
 */
#include "secretreader.h"
#include <csignal>
#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {
struct termios g_saved;
// Set only while echo is off, so restoreEcho() acts at most once per read.
volatile sig_atomic_t g_echoOff = 0;

void restoreEcho()
{
    if (g_echoOff) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
        g_echoOff = 0;
    }
}

// Ctrl+C while a password is typed: the terminal gets its echo back before the program ends.
void onSignal(int sig)
{
    restoreEcho();
    signal(sig, SIG_DFL);
    raise(sig);
}

bool readLine(std::string *line)
{
    line->clear();
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        line->push_back(static_cast<char>(c));
    // Only end of input with nothing read counts as missing. An empty line gives an empty secret,
    // and a last line without a newline is kept.
    if (c == EOF && line->empty())
        return false;
    // A trailing carriage return from a CRLF line is dropped: "abc\r" becomes "abc".
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
    return true;
}
}

SecretReader::SecretReader()
    : m_terminal(isatty(STDIN_FILENO) == 1)
{
    if (m_terminal) {
        signal(SIGINT, onSignal);
        signal(SIGTERM, onSignal);
        signal(SIGHUP, onSignal);
    }
}

SecretReader::~SecretReader()
{
    restoreEcho();
}

bool SecretReader::read(const QString &prompt, QString *secret)
{
    std::string line;
    if (!m_terminal) {
        if (!readLine(&line))
            return false;
        *secret = QString::fromUtf8(line.data(), static_cast<int>(line.size()));
        return true;
    }
    std::fprintf(stderr, "%s", prompt.toLocal8Bit().constData());
    std::fflush(stderr);
    // If the terminal state cannot be read, echo stays on and the line is read anyway.
    if (tcgetattr(STDIN_FILENO, &g_saved) == 0) {
        struct termios quiet = g_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL keeps the newline echoed, so the cursor moves on after the hidden password.
        quiet.c_lflag |= ECHONL;
        g_echoOff = 1;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const bool ok = readLine(&line);
    restoreEcho();
    if (!ok)
        return false;
    *secret = QString::fromUtf8(line.data(), static_cast<int>(line.size()));
    // The local copy of the password is overwritten before it is released.
    std::fill(line.begin(), line.end(), '\0');
    return true;
}
