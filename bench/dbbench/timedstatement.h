#pragma once
#include <QString>
#include <QVariantList>
#include <string>
#include <vector>

// One statement timed against the database alone: prepared with its values bound (as the program's
// statement layer does), executed, and its rows read column by column, up to `readRows` of them
// (-1: the whole result). No model, view or window takes part.
struct TimedStatement {
    std::string group;        // what the user does: "Client by name", ...
    std::string typed;        // what was typed, or a note on the variant
    QString sql;
    QVariantList values;
    QString countSql;         // counts the rows the condition matches without the limit (empty: not counted)
    QVariantList countValues; // bound to countSql
    int readRows = -1;
    bool heavy = false;       // fetches a large result: fewer repetitions
    int repetitions = 0;      // timed runs when set (> 0), instead of the run's figure for its kind
    int warmups = -1;         // untimed runs first when set (>= 0): by default two, or one when heavy

    // Runs the statement once; returns the rows read.
    long long run() const;
    // The plan the server chooses, in one line: key (access type, estimated rows; extra).
    QString explain() const;
    // How many rows the statement's condition matches without its limit, or -1 when not counted.
    long long matching() const;
};

// What one benchmark measured, for the report.
struct Measurement {
    const TimedStatement *statement = nullptr;
    long long rows = 0;
    long long matching = -1;
    double p50 = 0, p95 = 0, max = 0;   // milliseconds
    int repetitions = 0;
    QString plan;
};

std::vector<Measurement> &measurements();
