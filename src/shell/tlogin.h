#pragma once
#include "loginresult.h"
#include <QDialog>
#include <QPixmap>
#include <QSqlRecord>

class QLabel;
class QPushButton;
class LowerLineEdit;
class UpperLineEdit;

// The login dialog: a borderless, slightly translucent navy box. The user types the name, the password
// and leaves the password box (Enter or Tab), which runs the login command; Esc cancels (the program
// ends). The buttons lie below the visible area. The dialog changes nothing outside itself: it hands
// its result (loginResult()) back to the main window, which applies it.
class TLogin : public QDialog
{
    Q_OBJECT
public:
    // Creating the dialog synchronises the workstation's clock with the server's unless the
    // connection's host is exactly "localhost".
    explicit TLogin(QWidget *parent);

    UpperLineEdit *ValorNome;
    LowerLineEdit *ValorSenha;
    QPushButton *BitBtn1; // OK: runs the login command
    QPushButton *BitBtn2; // Cancelar (Esc)

    // The login command; true when the user is logged in (the dialog is then closed).
    bool BitBtn1Click();
    // How the dialog ended, and what the main window applies; result() is its outcome.
    const LoginResult &loginResult() const { return m_result; }

    // "Bom dia ", "Boa tarde " (from 12:00:00) or "Boa noite " (after 18:00:00).
    static QString greeting(const QTime &time);
    // "Última Cópia de Segurança feita foi em " + date [+ " " + time unless midnight]; empty for null.
    static QString backupText(const QVariant &ultBackup);
    // Whether the backup is old: today at midnight lies more than 5 days after it (null: old).
    static bool backupOld(const QVariant &ultBackup, const QDate &today);

    static constexpr int Width = 393;
    static constexpr int Height = 173;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void synchroniseClock();
    void backToName();
    // The steps of the login command; the result is handed back only when the dialog closes.
    bool runLogin();
    void finish(LoginResult::Outcome outcome, LoginResult result);
    // The user found by the login: the joined row, the password as the matching statement took it and
    // the stored value.
    struct Match {
        QSqlRecord row;
        QString password;
        QString stored;
    };
    // The user's joined row for this name and password, by one of the two statements; the hash rows
    // are checked only when `checkHashes`.
    bool findUser(const QString &name, const QString &password, bool asTyped, bool checkHashes, Match *match);
    void rewritePassword(const Match &match);

    QPixmap m_background;
    LoginResult m_result;
    bool m_running = false;
    bool m_finished = false;
};
