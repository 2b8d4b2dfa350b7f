#pragma once
#include <QDialog>
#include <QPixmap>
#include <QSqlRecord>

class QLabel;
class QPushButton;
class LowerLineEdit;
class TfrmPrincipal;
class UpperLineEdit;

// The login dialog: a borderless, slightly translucent navy box. The user types the name, the password
// and leaves the password box (Enter or Tab), which runs the login command; Esc cancels (the program
// ends). The buttons lie below the visible area.
class TLogin : public QDialog
{
    Q_OBJECT
public:
    // How the dialog ended (its result()).
    enum Resultado {
        Cancelado = QDialog::Rejected, // Esc: the program ends, nothing recorded
        Logado = QDialog::Accepted,    // the login succeeded
        Inativo = 2,                   // the user's status is "N": the program ends by its exit steps
        SemFilial = 3                  // the user's only branch is 0: the program ends, no exit record
    };

    // Creating the dialog synchronises the workstation's clock with the server's unless the
    // connection's host is exactly "localhost".
    explicit TLogin(TfrmPrincipal *principal);

    UpperLineEdit *ValorNome;
    LowerLineEdit *ValorSenha;
    QPushButton *BitBtn1; // OK: runs the login command
    QPushButton *BitBtn2; // Cancelar (Esc)

    // The login command; true when the user is logged in (the dialog is then closed).
    bool BitBtn1Click();

    // "Bom dia ", "Boa tarde " (from 12:00:00) or "Boa noite " (after 18:00:00).
    static QString saudacao(const QTime &hora);
    // "Última Cópia de Segurança feita foi em " + date [+ " " + time unless midnight]; empty for null.
    static QString textoBackup(const QVariant &ultBackup);
    // Whether the backup is old: today at midnight lies more than 5 days after it (null: old).
    static bool backupAntigo(const QVariant &ultBackup, const QDate &hoje);

    static constexpr int Largura = 393;
    static constexpr int Altura = 173;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void sincronizarRelogio();
    void voltarAoNome();
    bool executarLogin();
    // The user's joined row for this name and password, by one of the two statements.
    bool localizarUsuario(const QString &nome, const QString &senha, bool comoDigitado, QSqlRecord *linha);

    TfrmPrincipal *m_principal;
    QPixmap m_fundo;
    bool m_executando = false;
    bool m_concluido = false;
};
