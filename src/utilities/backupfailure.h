#pragma once
#include <QString>

// Why a backup or a restore did not end well, and the message the user reads.
class BackupFailure
{
public:
    enum Kind {
        None,
        Canceled,      // the user stopped it
        NoSpace,       // the destination's disk is (or would be) full
        NotWritable,   // the destination folder is missing or cannot be written
        NoAccess,      // a folder the copy reads cannot be read by this user
        ToolMissing,   // a program of the database server is not installed
        ServerRefused, // the database server refused or dropped the tool's connection
        ToolFailed,    // a tool ended with an error of another kind
        ProofFailed,   // the copy was taken but its restore or its check failed
        FilesFailed,   // the pictures and documents could not be copied
        TargetNotEmpty, // a restore's database already holds tables
        Mismatch,      // a restored database differs from the copy's manifest
    };

    BackupFailure() = default;
    BackupFailure(Kind kind, const QString &message) : m_kind(kind), m_message(message) {}

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    bool isNone() const { return m_kind == None; }

    // The failure of a tool that ended with `exitCode` (-1: it crashed or was killed), read from what it
    // wrote: no space, a refused connection or a denied permission when its output says so, otherwise a
    // plain tool failure. The message names the tool and quotes its last error lines.
    static BackupFailure fromToolOutput(const QString &tool, int exitCode, const QString &output);
    // The tool's last lines that report an error (at most `count`), else its last lines.
    static QString errorLines(const QString &output, int count = 3);

private:
    Kind m_kind = None;
    QString m_message;
};
