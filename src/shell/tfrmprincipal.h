#pragma once
#include "loginresult.h"
#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QString>

class StatusPanels;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

// The main window: menu, toolbar, background, status bars and clock; it opens the shared connection,
// runs the login and applies its result to the session (data/session.h: the logged-in user, rights,
// company and parameters, which every window reads), enables each action by the user's rights and
// writes the exit record.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT
public:
    // A new main window starts a new run: the session is cleared.
    explicit TfrmPrincipal(QWidget *parent = nullptr);

    // The creation steps: maximised, caption with the version, clock, sys.txt / banco.txt /
    // vendral.ini, connection opened. False, after telling the user why, when the program must end
    // (ended() is then true and programEnded() was emitted).
    bool initialize();
    // Whether the program has ended (exit steps run, or ended without them).
    bool ended() const { return m_ended; }

    // The action with this objectName ("CadCliente", ...), or nullptr.
    QAction *action(const QString &name) const;
    QAction *actLogoff() const { return m_actLogoff; }
    QAction *actSair() const { return m_actSair; }
    QAction *actBackup() const { return m_actBackup; }
    QAction *actSistema() const { return m_actSistema; }
    QToolButton *btnLogoff() const { return m_btnLogoff; }
    QToolButton *btnSair() const { return m_btnSair; }
    QLabel *lblSaudacao() const { return m_lblSaudacao; }
    QLabel *lblBackup() const { return m_lblBackup; }
    StatusPanels *barInformacoes() const { return m_barInformacoes; }
    StatusPanels *barRelogio() const { return m_barRelogio; }

    // Each action enabled exactly when its rights column in Session::QueryLogin() reads "S".
    void updateActions();
    // Applies what a login dialog handed back: the session's user, rights and company, and the user,
    // greeting, backup warning and logoff captions on this window. A refused user is recorded for the
    // exit record only; a cancelled login changes nothing.
    void applyLogin(const LoginResult &result);

public slots:
    // Activation: writes the date panel; the first time, opens the login dialog.
    void FormActivate();
    // Runs an action: its window created with this window as owner, shown modally and destroyed; an
    // action whose window does not exist yet says so.
    void runAction(const QString &name);
    // The logoff menu entry: closes the user's rights, opens a new login dialog, writes the exit record.
    void mnuLogoffClick();
    // The toolbar's "Logoff": asks first.
    void btnLogoffClick();
    // "Sair": the exit steps (exit record when someone is logged in, connection closed, program ended).
    void btnSairClick();
    // Writes the exit record of the logged-in user; shows the error and returns false on failure.
    bool writeExitRecord();

signals:
    // The program has ended; main() quits the event loop on it.
    void programEnded();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // The window's size fixed to the screen's available area (inside the window system's frame).
    void fillScreen();
    void buildMenu();
    void buildToolbar();
    void buildClientArea();
    QAction *createAction(const QString &name);
    // Opens a login dialog modally, destroys it and applies its result.
    LoginResult openLogin();
    // Ends the program: with `exitRecord` the exit record is written when someone is logged in.
    void end(bool exitRecord);
    void updateClock();
    void writeDate();
    void endWithoutConnection();
    void showUser(const QString &code, const QString &name);

    QHash<QString, QAction *> m_actions;
    QAction *m_actLogoff = nullptr;
    QAction *m_actSair = nullptr;
    QAction *m_actBackup = nullptr;
    QAction *m_actSistema = nullptr;
    QToolButton *m_btnClientes = nullptr;
    QToolButton *m_btnSeguros = nullptr;
    QToolButton *m_btnLogoff = nullptr;
    QToolButton *m_btnSair = nullptr;
    QWidget *m_background = nullptr;
    QLabel *m_lblSaudacao = nullptr;
    QLabel *m_lblBackup = nullptr;
    StatusPanels *m_barInformacoes = nullptr;
    StatusPanels *m_barRelogio = nullptr;
    QTimer *m_tmrRelogio = nullptr;
    bool m_loginOpened = false;
    bool m_ended = false;
    bool m_writeExitRecord = true;
    QMargins m_frame;
    bool m_filling = false;
};
