#pragma once
#include <QString>

class TfrmPrincipal;

// The measurements of vendral_appbench, each returning its part of the Markdown report.
namespace Bench {

struct Options {
    QString database;
    QString settingsPath;
    int reps = 5;                 // repetitions of each typing, opening and command
    int reportReps = 3;           // repetitions of each large report
    QString clientName;           // typed in the clients' name search
    int reportEmployees = 10000;  // employees added (in a transaction rolled back) for the employee list
    int reportClients = 50000;    // client rows of the large report
    QString vendral;              // the program, for the start measurement (empty: skipped)
    QString startScript;          // bench/startup/time-start.sh
    QString startWatch;           // vendral_startwatch
    int startRuns = 5;
    QString workDir;              // where PDFs and the start folder go
};

// The connection's opening (the statement side of the program's start) and the login command.
QString connectionAndLogin(const Options &options, TfrmPrincipal *principal);
// Opening each window that exists: construction, show, first paint with the first list screen.
QString windowOpening(const Options &options, TfrmPrincipal *principal);
// Search as you type in every registry list, one letter at a time.
QString searchAsYouType(const Options &options, TfrmPrincipal *principal);
// Page times and memory while scrolling the whole client list to its end, and the jumps Home and End.
QString scrollMemory(const Options &options, TfrmPrincipal *principal);
// The first keystrokes of a connection (run right after the server started: cold).
QString coldKeystrokes(const Options &options, TfrmPrincipal *principal);
// Bursts of real key events at eight a second: the time from the last key until its rows are listed.
QString typingBursts(const Options &options, TfrmPrincipal *principal);
// The commission settlement windows: lists, filter keystrokes, a settlement (rolled back).
QString commissionSettlement(const Options &options, TfrmPrincipal *principal);
// Large reports laid out and written to PDF.
QString largeReports(const Options &options);
// The report windows' searches and printouts over a month and twelve months, beside their statements.
QString reportWindows(const Options &options);
// The analyses' windows with their charts drawn over a month and twelve months, beside their statements.
QString analyses(const Options &options);
// The renewals list's search over a month of ends of cover, many times, beside its statement alone.
QString renewals(const Options &options);
// The program's start until the login dialog is on screen (a separate process under a virtual X server).
QString programStart(const Options &options, double connectMedianMs);

// Set by connectionAndLogin(): the median time of opening the connection alone.
double connectMedianMs();

}
