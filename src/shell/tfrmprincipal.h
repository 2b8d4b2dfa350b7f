#pragma once
#include <QHash>
#include <QMainWindow>
#include <QSqlRecord>
#include <QString>

class BarraStatus;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class TLogin;

// The main window: menu, toolbar, background, status bars and clock; it opens the shared connection,
// runs the login, holds the logged-in user's state and the parameters row for the whole run, enables
// each action by the user's rights and writes the exit record.
//
// Later windows read the logged-in user from UsuarioLogado / CodUsuarioLogado (data/usuariologado.h),
// the user's joined cadusuario+cadperfil row from TfrmPrincipal::QueryLogin(), and the parameters row
// that applies (the user's branch, or the first row) from TfrmPrincipal::parametros().
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // The main window of the run (nullptr when none exists).
    static TfrmPrincipal *instance();

    // The creation steps: maximised, caption with the version, clock, sys.txt / banco.txt /
    // vendral.ini, connection opened. False, after telling the user why, when the program must end
    // (ended() is then true and programaEncerrado() was emitted).
    bool initialize();
    // Whether the program has ended (exit steps run, or ended without them).
    bool ended() const { return m_encerrado; }

    // The logged-in user's joined cadusuario+cadperfil row, as read at login; an empty record while
    // nobody is logged in or during a logoff.
    static QSqlRecord QueryLogin();
    static void setQueryLogin(const QSqlRecord &linha);
    static void fecharQueryLogin();

    // The parameters row that applies, read from the server on each call: the first row of
    // cadparametos, or, after a login that chose the user's branch, that branch's row. An empty record
    // when there is none. Throws DbError.
    static QSqlRecord parametros();
    // The statement of the parameters query, as the program has always described it.
    static QString parametrosSql();
    // The company code: the first company row's, or the user's branch.
    static int codEmpresa();
    // Sets the company code; with `filtrarParametros` the parameters query is re-pointed to it.
    static void setEmpresa(int codigo, bool filtrarParametros);

    // The action with this objectName ("CadCliente", ...), or nullptr.
    QAction *acao(const QString &nome) const;
    QAction *actLogoff() const { return m_actLogoff; }
    QAction *actSair() const { return m_actSair; }
    QAction *actBackup() const { return m_actBackup; }
    QAction *actSistema() const { return m_actSistema; }
    QToolButton *btnLogoff() const { return m_btnLogoff; }
    QToolButton *btnSair() const { return m_btnSair; }
    QLabel *lblSaudacao() const { return m_lblSaudacao; }
    QLabel *lblBackup() const { return m_lblBackup; }
    BarraStatus *barInformacoes() const { return m_barInformacoes; }
    BarraStatus *barRelogio() const { return m_barRelogio; }

    // Each action enabled exactly when its rights column in QueryLogin() reads "S".
    void atualizarAcoes();

public slots:
    // Activation: writes the date panel; the first time, opens the login dialog.
    void FormActivate();
    // Runs an action: its window created with this window as owner, shown modally and destroyed; an
    // action whose window does not exist yet says so.
    void executarAcao(const QString &nome);
    // The logoff menu entry: closes the user's row, opens a new login dialog, writes the exit record.
    void mnuLogoffClick();
    // The toolbar's "Logoff": asks first.
    void btnLogoffClick();
    // "Sair": the exit steps (exit record when someone is logged in, connection closed, program ended).
    void btnSairClick();
    // Writes the exit record of the logged-in user; shows the error and returns false on failure.
    bool gravarRegistroSaida();

signals:
    // The program has ended; main() quits the event loop on it.
    void programaEncerrado();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class TLogin;

    void montarMenu();
    void montarFerramentas();
    void montarAreaCliente();
    QAction *criarAcao(const QString &nome);
    // Opens a login dialog modally and destroys it; returns TLogin::Resultado.
    int abrirLogin();
    // Ends the program: with `registrarSaida` the exit record is written when someone is logged in.
    void encerrar(bool registrarSaida);
    void atualizarRelogio();
    void escreverData();
    void terminarSemConexao();

    // Written by the login.
    void mostrarUsuario(const QString &codigo, const QString &nome);
    void mostrarBackup(const QString &texto);

    QHash<QString, QAction *> m_acoes;
    QAction *m_actLogoff = nullptr;
    QAction *m_actSair = nullptr;
    QAction *m_actBackup = nullptr;
    QAction *m_actSistema = nullptr;
    QToolButton *m_btnClientes = nullptr;
    QToolButton *m_btnSeguros = nullptr;
    QToolButton *m_btnLogoff = nullptr;
    QToolButton *m_btnSair = nullptr;
    QWidget *m_fundo = nullptr;
    QLabel *m_lblSaudacao = nullptr;
    QLabel *m_lblBackup = nullptr;
    BarraStatus *m_barInformacoes = nullptr;
    BarraStatus *m_barRelogio = nullptr;
    QTimer *m_tmrRelogio = nullptr;
    bool m_loginAberto = false;
    bool m_encerrado = false;
    bool m_registrarSaida = true;
};
