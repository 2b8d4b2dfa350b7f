#include "tlogin.h"
#include "tfrmprincipal.h"
#include "barrastatus.h"
#include "data/usuariologado.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QAction>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QToolButton>

namespace {

const QString SelecaoUsuario = QStringLiteral(
    "select * from cadusuario, cadperfil where cadusuario.perfil=cadperfil.codperfil ");

// What the login changes on the main window, restored when the command fails with an error.
struct Estado {
    QString usuario, codigo, botaoLogoff, menuLogoff, dicaLogoff, painelCodigo, painelLogin;
};

}

TLogin::TLogin(TfrmPrincipal *principal)
    : QDialog(principal, Qt::Dialog | Qt::FramelessWindowHint), m_principal(principal),
      m_fundo(QStringLiteral(":/shell/login.png"))
{
    setObjectName(QStringLiteral("Login"));
    setWindowTitle(QStringLiteral("Login do Sistema"));
    setFixedSize(Largura, Altura);
    setWindowOpacity(220.0 / 255.0);

    auto *titulo = new QLabel(QStringLiteral("Login do Sistema"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(13);
    titulo->setFont(fonte);
    titulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    titulo->setGeometry(124, 14, 250, 26);

    const QString estiloRotulo = QStringLiteral("color: #e8eefc; background: transparent; font-weight: bold;");
    auto *lblNome = new QLabel(QStringLiteral("Usuário:"), this);
    lblNome->setObjectName(QStringLiteral("lblUsuario"));
    lblNome->setStyleSheet(estiloRotulo);
    lblNome->setGeometry(124, 58, 70, 24);
    ValorNome = new UpperLineEdit(15, this);
    ValorNome->setObjectName(QStringLiteral("ValorNome"));
    ValorNome->setGeometry(196, 57, 176, 26);
    lblNome->setBuddy(ValorNome);

    auto *lblSenha = new QLabel(QStringLiteral("Senha:"), this);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    lblSenha->setStyleSheet(estiloRotulo);
    lblSenha->setGeometry(124, 94, 70, 24);
    ValorSenha = new LowerLineEdit(7, this);
    ValorSenha->setObjectName(QStringLiteral("ValorSenha"));
    ValorSenha->setEchoMode(QLineEdit::Password);
    ValorSenha->setGeometry(196, 93, 110, 26);
    lblSenha->setBuddy(ValorSenha);

    // Yellow while focused, white otherwise (the style sheet draws what Ui2::highlightFocus sets).
    const QString estiloCampo = QStringLiteral(
        "QLineEdit { border: 1px solid #7f93bd; border-radius: 3px; padding: 1px 4px; color: #101828;"
        " background: white; }"
        "QLineEdit:focus { background: yellow; border-color: #e9b949; }");
    ValorNome->setStyleSheet(estiloCampo);
    ValorSenha->setStyleSheet(estiloCampo);
    Ui2::highlightFocus(ValorNome);
    Ui2::highlightFocus(ValorSenha);

    auto *dica = new QLabel(QStringLiteral("Enter confirma  ·  Esc cancela"), this);
    dica->setObjectName(QStringLiteral("lblDica"));
    dica->setStyleSheet(QStringLiteral("color: #9fb2d8; background: transparent; font-size: 8pt;"));
    dica->setGeometry(124, 138, 250, 18);

    // Below the visible area: the user confirms by leaving the password box and cancels with Esc.
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(196, Altura + 8, 80, 26);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(284, Altura + 8, 88, 26);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(ValorNome, ValorSenha);
    setTabOrder(ValorSenha, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    for (QWidget *w : {static_cast<QWidget *>(ValorNome), static_cast<QWidget *>(ValorSenha),
                       static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(BitBtn2)})
        w->installEventFilter(this);
    ValorNome->setFocus();
    Ui2::nameUncaptionedControls(this);

    sincronizarRelogio();
}

void TLogin::showEvent(QShowEvent *event)
{
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(tela->geometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
}

void TLogin::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x1f, 0x5c));
    if (!m_fundo.isNull())
        p.drawPixmap(0, 0, m_fundo);
}

bool TLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter moves to the next control and goes no further.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == ValorSenha) {
        // Leaving the password box runs the login command; a window switch or a popup is not leaving.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible())
            BitBtn1Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TLogin::done(int resultado)
{
    m_concluido = true;
    QDialog::done(resultado);
}

void TLogin::sincronizarRelogio()
{
    if (Database::host() == QLatin1String("localhost"))
        return;
    try {
        QSqlQuery q = Sql::exec(QStringLiteral("Select Current_Time,Current_date"), {},
                                QStringLiteral("Sincronização do relógio com o servidor"));
        if (q.next()) {
            const QTime hora = q.value(0).toTime();
            const QDate data = q.value(1).toDate();
            // A refusal by the system (no privilege) is ignored.
            SystemServices::instance().setClock(QDateTime(data, QTime(hora.hour(), hora.minute(), hora.second(), 0)));
        }
    } catch (const DbError &e) {
        Msg::dbError(this, e);
    }
}

QString TLogin::saudacao(const QTime &hora)
{
    QString texto = hora >= QTime(12, 0) ? QStringLiteral("Boa tarde ") : QStringLiteral("Bom dia ");
    if (hora > QTime(18, 0))
        texto = QStringLiteral("Boa noite ");
    return texto;
}

QString TLogin::textoBackup(const QVariant &ultBackup)
{
    if (ultBackup.isNull() || !ultBackup.toDateTime().isValid())
        return QString();
    const QDateTime quando = ultBackup.toDateTime();
    const QLocale local;
    QString texto = QStringLiteral("Última Cópia de Segurança feita foi em ")
                    + local.toString(quando.date(), QLocale::ShortFormat);
    if (quando.time() != QTime(0, 0))
        texto += QLatin1Char(' ') + quando.time().toString(QStringLiteral("HH:mm:ss"));
    return texto;
}

bool TLogin::backupAntigo(const QVariant &ultBackup, const QDate &hoje)
{
    if (ultBackup.isNull() || !ultBackup.toDateTime().isValid())
        return true;
    const QDateTime meiaNoite(hoje, QTime(0, 0));
    return ultBackup.toDateTime().msecsTo(meiaNoite) > qint64(5) * 24 * 60 * 60 * 1000;
}

bool TLogin::localizarUsuario(const QString &nome, const QString &senha, bool comoDigitado, QSqlRecord *linha)
{
    // The name and the password are bound values. The first statement compares them as typed and takes
    // a password stored as AES_ENCRYPT(typed, key); the second compares them trimmed and takes a legacy
    // clear-text password (the server's comparison ignores letter case). A password stored as a hash by
    // the user registry is checked here, against the same text the statement uses.
    QSqlQuery q;
    if (comoDigitado) {
        q = Sql::exec(SelecaoUsuario + QStringLiteral("and login = ? and (senha = AES_ENCRYPT(?, ?) or senha like 'pbk$%')"),
                      {nome, senha, Database::settings().aesKey}, QStringLiteral("Validação do usuário"));
    } else {
        q = Sql::exec(SelecaoUsuario + QStringLiteral("and login = ? and (senha = ? or senha like 'pbk$%')"),
                      {nome, senha}, QStringLiteral("Validação do usuário"));
    }
    while (q.next()) {
        const QString guardada = q.value(QStringLiteral("senha")).toString();
        if (PasswordHash::isHash(guardada) && !PasswordHash::verify(senha, guardada))
            continue;
        *linha = q.record();
        return true;
    }
    return false;
}

void TLogin::voltarAoNome()
{
    // The message box has closed: the dialog takes the keyboard back, in the name box.
    activateWindow();
    ValorNome->setFocus();
}

bool TLogin::BitBtn1Click()
{
    if (m_executando || m_concluido)
        return false;
    m_executando = true;
    const Estado antes{UsuarioLogado,
                       CodUsuarioLogado,
                       m_principal->m_btnLogoff->text(),
                       m_principal->m_actLogoff->text(),
                       m_principal->m_actLogoff->toolTip(),
                       m_principal->m_barInformacoes->texto(2),
                       m_principal->m_barInformacoes->texto(3)};
    bool logado = false;
    try {
        logado = executarLogin();
    } catch (const std::exception &e) {
        // The command stops; nobody is logged in by it and the dialog stays open.
        TfrmPrincipal::fecharQueryLogin();
        UsuarioLogado = antes.usuario;
        CodUsuarioLogado = antes.codigo;
        m_principal->m_btnLogoff->setText(antes.botaoLogoff);
        m_principal->m_actLogoff->setText(antes.menuLogoff);
        m_principal->m_actLogoff->setToolTip(antes.dicaLogoff);
        m_principal->m_barInformacoes->setTexto(2, antes.painelCodigo);
        m_principal->m_barInformacoes->setTexto(3, antes.painelLogin);
        m_principal->m_lblSaudacao->hide();
        Msg::exception(this, e);
        if (!m_concluido)
            voltarAoNome();
    }
    m_executando = false;
    return logado;
}

bool TLogin::executarLogin()
{
    TfrmPrincipal &p = *m_principal;
    const QDateTime agora = SystemServices::instance().now();

    // 1. The parameters row and the date of the last backup.
    m_principal->mostrarBackup(textoBackup(TfrmPrincipal::parametros().value(QStringLiteral("UltBackup"))));

    // 2-3. The user's row: as typed, then trimmed.
    TfrmPrincipal::fecharQueryLogin();
    QSqlRecord linha;
    if (!localizarUsuario(ValorNome->text(), ValorSenha->text(), true, &linha)
        && !localizarUsuario(ValorNome->text().trimmed(), ValorSenha->text().trimmed(), false, &linha)) {
        // 4. Wrong name or password: the user may try again.
        Msg::warning(this, QStringLiteral("Usuário ou senha incorretos.\nVerifique os dados digitados e tente novamente."),
                     QStringLiteral("Informação"));
        ValorSenha->clear();
        voltarAoNome();
        return false;
    }
    TfrmPrincipal::setQueryLogin(linha);

    // 5. The logged-in user.
    UsuarioLogado = ValorNome->text();
    CodUsuarioLogado = linha.value(QStringLiteral("codusur")).toString();

    // 6. Shown on the main window.
    p.mostrarUsuario(CodUsuarioLogado, UsuarioLogado);

    // 7. Company and branch.
    {
        QSqlQuery empresas = Sql::exec(QStringLiteral("select codempresa from cadempresa"), {},
                                       QStringLiteral("Leitura da empresa"));
        int linhas = 0;
        int codigo = 0;
        while (empresas.next()) {
            if (linhas == 0)
                codigo = empresas.value(0).toInt();
            ++linhas;
        }
        TfrmPrincipal::setEmpresa(codigo, false);
        if (linhas > 1) {
            QSqlQuery filiais = Sql::exec(
                QStringLiteral("select cadusurfilial.*, cadempresa.codempresa, ifnull(cadempresa.apelido, "
                               "cadempresa.fantasia) as nome, cadempresa.cnpj FROM cadusurfilial left join "
                               "cadempresa on cadempresa.codempresa = cadusurfilial.codfilial where "
                               "cadusurfilial.codusur=?"),
                {CodUsuarioLogado.toInt()}, QStringLiteral("Leitura das filiais do usuário"));
            QList<int> ligacoes;
            while (filiais.next())
                ligacoes << filiais.value(QStringLiteral("codfilial")).toInt();
            if (ligacoes.size() == 1) {
                const int filial = ligacoes.first();
                if (filial == 0) {
                    Msg::show(this, QMessageBox::Information, QStringLiteral("Atenção!"),
                              QStringLiteral("Seu usuário não tem acesso a nenhuma filial da empresa, solicite a "
                                             "liberação ao administrador!"));
                    done(SemFilial);
                    return false;
                }
                TfrmPrincipal::setEmpresa(filial, true);
                TfrmPrincipal::parametros(); // the re-pointed query is opened
            }
        }
    }

    // 8. Greeting.
    p.m_lblSaudacao->setText(saudacao(agora.time()) + UsuarioLogado + QStringLiteral(" !!!"));
    p.m_lblSaudacao->adjustSize();
    p.m_lblSaudacao->move(p.m_lblSaudacao->x(), 1);
    p.m_lblSaudacao->show();

    // 9. Active flag.
    if (linha.value(QStringLiteral("status")).toString() == QLatin1String("N")) {
        Msg::show(this, QMessageBox::Critical, QStringLiteral("Login não autorizado"),
                  QStringLiteral("Você está cadastrado no sistema, mas, não \rpossui autorização para usá-lo neste "
                                 "momento. \r\rConsulte o administrador do sistema."));
        done(Inativo);
        return false;
    }
    const QString logoff = QStringLiteral("Logoff de: ") + linha.value(QStringLiteral("login")).toString();
    p.m_actLogoff->setText(logoff);
    p.m_actLogoff->setToolTip(logoff);
    p.m_actLogoff->setStatusTip(logoff);
    p.m_btnLogoff->setText(logoff);

    // 10. A company without CNPJ gets the blank one.
    Sql::exec(QStringLiteral("update cadempresa set cnpj = '00.000.000/0000-00' where cnpj is null"), {},
              QStringLiteral("Atualização do CNPJ da empresa"));

    // 11. Backup warning.
    const QVariant ultBackup = TfrmPrincipal::parametros().value(QStringLiteral("UltBackup"));
    p.m_lblBackup->setVisible(backupAntigo(ultBackup, agora.date()));

    // 12. Logged in.
    done(Logado);
    return true;
}
