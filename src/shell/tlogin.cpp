#include "tlogin.h"
#include "data/parameterstatements.h"
#include "data/session.h"
#include "data/userstatements.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>

namespace {

// Silent unless asked for (QT_LOGGING_RULES="vendral.start.info=true"): reports that the login dialog is
// on screen, so that a check of an installed program can see it got that far.
Q_LOGGING_CATEGORY(lcStart, "vendral.start", QtWarningMsg)

}

TLogin::TLogin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_background(QStringLiteral(":/shell/login.png"))
{
    setObjectName(QStringLiteral("Login"));
    setWindowTitle(QStringLiteral("Login do Sistema"));
    setFixedSize(Width, Height);
    setWindowOpacity(220.0 / 255.0);

    auto *title = new QLabel(QStringLiteral("Login do Sistema"), this);
    title->setObjectName(QStringLiteral("lblTitulo"));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(13);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    title->setGeometry(124, 14, 250, 26);

    const QString captionStyle = QStringLiteral("color: #e8eefc; background: transparent; font-weight: bold;");
    auto *lblNome = new QLabel(QStringLiteral("Usuário:"), this);
    lblNome->setObjectName(QStringLiteral("lblUsuario"));
    lblNome->setStyleSheet(captionStyle);
    lblNome->setGeometry(124, 58, 70, 24);
    ValorNome = new UpperLineEdit(15, this);
    ValorNome->setObjectName(QStringLiteral("ValorNome"));
    ValorNome->setGeometry(196, 57, 176, 26);
    lblNome->setBuddy(ValorNome);

    auto *lblSenha = new QLabel(QStringLiteral("Senha:"), this);
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    lblSenha->setStyleSheet(captionStyle);
    lblSenha->setGeometry(124, 94, 70, 24);
    ValorSenha = new LowerLineEdit(7, this);
    ValorSenha->setObjectName(QStringLiteral("ValorSenha"));
    ValorSenha->setEchoMode(QLineEdit::Password);
    ValorSenha->setGeometry(196, 93, 110, 26);
    lblSenha->setBuddy(ValorSenha);

    // Yellow while focused, white otherwise (the style sheet draws what FocusStyle::highlight sets).
    const QString fieldStyle = QStringLiteral(
        "QLineEdit { border: 1px solid #7f93bd; border-radius: 3px; padding: 1px 4px; color: #101828;"
        " background: white; }"
        "QLineEdit:focus { background: yellow; border-color: #e9b949; }");
    ValorNome->setStyleSheet(fieldStyle);
    ValorSenha->setStyleSheet(fieldStyle);
    FocusStyle::highlight(ValorNome);
    FocusStyle::highlight(ValorSenha);

    auto *hint = new QLabel(QStringLiteral("Enter confirma  ·  Esc cancela"), this);
    hint->setObjectName(QStringLiteral("lblDica"));
    hint->setStyleSheet(QStringLiteral("color: #9fb2d8; background: transparent; font-size: 8pt;"));
    hint->setGeometry(124, 138, 250, 18);

    // Below the visible area: the user confirms by leaving the password box and cancels with Esc.
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(196, Height + 8, 80, 26);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(284, Height + 8, 88, 26);
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(ValorNome, ValorSenha);
    setTabOrder(ValorSenha, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    for (QWidget *w : {static_cast<QWidget *>(ValorNome), static_cast<QWidget *>(ValorSenha),
                       static_cast<QWidget *>(BitBtn1), static_cast<QWidget *>(BitBtn2)})
        w->installEventFilter(this);
    ValorNome->setFocus();
    AccessibleNames::nameUncaptioned(this);

    synchroniseClock();
}

void TLogin::showEvent(QShowEvent *event)
{
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(screen->geometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(event);
    qCInfo(lcStart, "login dialog shown: database %s on %s", qPrintable(Database::databaseName()),
           qPrintable(Database::host()));
}

void TLogin::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x1f, 0x5c));
    if (!m_background.isNull())
        p.drawPixmap(0, 0, m_background);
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
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible())
            BitBtn1Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TLogin::done(int result)
{
    m_finished = true;
    QDialog::done(result);
}

void TLogin::finish(LoginResult::Outcome outcome, LoginResult result)
{
    result.outcome = outcome;
    // A refused user's rights are never handed on.
    if (outcome != LoginResult::LoggedIn)
        result.rights = QSqlRecord();
    m_result = result;
    done(outcome);
}

void TLogin::synchroniseClock()
{
    if (Database::host() == QLatin1String("localhost"))
        return;
    try {
        QSqlQuery q = Sql::exec(QStringLiteral("Select Current_Time,Current_date"), {},
                                QStringLiteral("Sincronização do relógio com o servidor"));
        if (q.next()) {
            const QTime time = q.value(0).toTime();
            const QDate date = q.value(1).toDate();
            // A refusal by the system (no privilege) is ignored.
            SystemServices::instance().setClock(QDateTime(date, QTime(time.hour(), time.minute(), time.second(), 0)));
        }
    } catch (const DbError &e) {
        Msg::dbError(this, e);
    }
}

QString TLogin::greeting(const QTime &time)
{
    QString text = time >= QTime(12, 0) ? QStringLiteral("Boa tarde ") : QStringLiteral("Bom dia ");
    if (time > QTime(18, 0))
        text = QStringLiteral("Boa noite ");
    return text;
}

QString TLogin::backupText(const QVariant &ultBackup)
{
    if (ultBackup.isNull() || !ultBackup.toDateTime().isValid())
        return QString();
    const QDateTime when = ultBackup.toDateTime();
    const QLocale locale;
    QString text = QStringLiteral("Última Cópia de Segurança feita foi em ")
                   + locale.toString(when.date(), QLocale::ShortFormat);
    if (when.time() != QTime(0, 0))
        text += QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"));
    return text;
}

bool TLogin::backupOld(const QVariant &ultBackup, const QDate &today)
{
    if (ultBackup.isNull() || !ultBackup.toDateTime().isValid())
        return true;
    const QDateTime midnight(today, QTime(0, 0));
    return ultBackup.toDateTime().msecsTo(midnight) > qint64(5) * 24 * 60 * 60 * 1000;
}

bool TLogin::findUser(const QString &name, const QString &password, bool asTyped, bool checkHashes,
                      Match *match)
{
    // The name and the password are bound values. The first statement compares them as typed and takes
    // a password stored as AES_ENCRYPT(typed, key); the second compares them trimmed and takes a legacy
    // clear-text password (the server's comparison ignores letter case). Both return the rows holding a
    // hash, which is checked here against the same text the statement uses. Of several users with this
    // name, the first whose password matches is the one logged in.
    QSqlQuery q = asTyped ? Sql::exec(UserStatements::loginAsTyped(), {name, password, Database::settings().aesKey},
                                      QStringLiteral("Validação do usuário"))
                          : Sql::exec(UserStatements::loginTrimmed(), {name, password},
                                      QStringLiteral("Validação do usuário"));
    while (q.next()) {
        const QString stored = q.value(QStringLiteral("senha")).toString();
        if (PasswordHash::isHash(stored) && (!checkHashes || !PasswordHash::verify(password, stored)))
            continue;
        match->row = q.record();
        match->password = password;
        match->stored = stored;
        return true;
    }
    return false;
}

void TLogin::rewritePassword(const Match &match)
{
    // Hashes of an older form or of fewer iterations, AES values and clear text become a current hash.
    // A failure here does not undo the login: the next one tries again.
    if (!PasswordHash::needsRehash(match.stored))
        return;
    try {
        Sql::exec(UserStatements::RewritePassword,
                  {PasswordHash::make(match.password), match.row.value(QStringLiteral("codusur")), match.stored},
                  QStringLiteral("Atualização da senha do usuário"));
    } catch (const DbError &e) {
        qWarning("The password of user %s was not rewritten: %s",
                 qPrintable(match.row.value(QStringLiteral("codusur")).toString()), qPrintable(e.serverMessage()));
    }
}

void TLogin::backToName()
{
    // The message box has closed: the dialog takes the keyboard back, in the name box.
    activateWindow();
    ValorNome->setFocus();
}

bool TLogin::BitBtn1Click()
{
    if (m_running || m_finished)
        return false;
    m_running = true;
    bool loggedIn = false;
    try {
        loggedIn = runLogin();
    } catch (const std::exception &e) {
        // The command stops; nobody is logged in by it (nothing was handed on) and the dialog stays open.
        Msg::exception(this, e);
        if (!m_finished)
            backToName();
    }
    m_running = false;
    return loggedIn;
}

bool TLogin::runLogin()
{
    const QDateTime now = SystemServices::instance().now();
    LoginResult r;

    // 1. The parameters row and the date of the last backup.
    r.backupText = backupText(Session::parameters().value(QStringLiteral("UltBackup")));

    // 2-3. The user's row: as typed, then trimmed (the hashes are checked again only when trimming
    // changed something).
    const QString name = ValorNome->text(), password = ValorSenha->text();
    const bool trimmedDiffers = name.trimmed() != name || password.trimmed() != password;
    Match match;
    if (!findUser(name, password, true, true, &match)
        && !findUser(name.trimmed(), password.trimmed(), false, trimmedDiffers, &match)) {
        // 4. Wrong name or password: the user may try again.
        Msg::warning(this, QStringLiteral("Usuário ou senha incorretos.\nVerifique os dados digitados e tente novamente."),
                     QStringLiteral("Informação"));
        ValorSenha->clear();
        backToName();
        return false;
    }

    const QSqlRecord &row = match.row;

    // 5-6. The user, as the main window will show it.
    r.login = ValorNome->text();
    r.code = row.value(QStringLiteral("codusur")).toString();
    r.rowLogin = row.value(QStringLiteral("login")).toString();

    // 7. Company and branch.
    {
        QSqlQuery companies = Sql::exec(QStringLiteral("select codempresa from cadempresa"), {},
                                        QStringLiteral("Leitura da empresa"));
        int rows = 0;
        while (companies.next()) {
            if (rows == 0)
                r.companyCode = companies.value(0).toInt();
            ++rows;
        }
        if (rows > 1) {
            QSqlQuery branches = Sql::exec(
                QStringLiteral("select cadusurfilial.*, cadempresa.codempresa, ifnull(cadempresa.apelido, "
                               "cadempresa.fantasia) as nome, cadempresa.cnpj FROM cadusurfilial left join "
                               "cadempresa on cadempresa.codempresa = cadusurfilial.codfilial where "
                               "cadusurfilial.codusur=?"),
                {r.code.toInt()}, QStringLiteral("Leitura das filiais do usuário"));
            QList<int> links;
            while (branches.next())
                links << branches.value(QStringLiteral("codfilial")).toInt();
            if (links.size() == 1) {
                const int branch = links.first();
                if (branch == 0) {
                    Msg::show(this, QMessageBox::Information, QStringLiteral("Atenção!"),
                              QStringLiteral("Seu usuário não tem acesso a nenhuma filial da empresa, solicite a "
                                             "liberação ao administrador!"));
                    finish(LoginResult::NoBranch, r);
                    return false;
                }
                r.companyCode = branch;
                r.branchParameters = true;
                ParameterStatements::read(branch, true); // the re-pointed parameters are read
            }
        }
    }

    // 8. Greeting.
    r.greeting = greeting(now.time()) + r.login + QStringLiteral(" !!!");

    // 9. Active flag: a refused user gets no rights, not even for a moment.
    if (row.value(QStringLiteral("status")).toString() == QLatin1String("N")) {
        Msg::show(this, QMessageBox::Critical, QStringLiteral("Login não autorizado"),
                  QStringLiteral("Você está cadastrado no sistema, mas, não \rpossui autorização para usá-lo neste "
                                 "momento. \r\rConsulte o administrador do sistema."));
        finish(LoginResult::Inactive, r);
        return false;
    }

    // 10. A company without CNPJ gets the blank one.
    Sql::exec(QStringLiteral("update cadempresa set cnpj = '00.000.000/0000-00' where cnpj is null"), {},
              QStringLiteral("Atualização do CNPJ da empresa"));

    // 11. Backup warning, from the parameters row that now applies.
    const bool branch = r.branchParameters || Session::branchParameters();
    r.backupOld = backupOld(ParameterStatements::read(r.companyCode, branch).value(QStringLiteral("UltBackup")),
                            now.date());

    // 12. Logged in; the stored password becomes a current hash if it is not one yet.
    rewritePassword(match);
    r.rights = row;
    finish(LoginResult::LoggedIn, r);
    return true;
}
