/*
 * The program's main window. The constructor builds the menus, the toolbar buttons, the background
 * and two status bars, and starts a one-second clock. initialize() then reads the host, the
 * database name and the settings files, and opens the shared connection. The first show or
 * activation queues FormActivate. That opens the login dialog once, and applyLogin copies its
 * result into Session and onto this window; updateActions then enables each action from the rights
 * Session holds. Sair, the logoff outcomes and closing the window all end in closeEvent or
 * endWithoutConnection, which set m_ended so that later activations, closes and end() calls do
 * nothing.
 */
#include "tfrmprincipal.h"
#include "actions.h"
#include "statuspanels.h"
#include "tlogin.h"
#include "windowtable.h"
#include "data/session.h"
#include "forms/windowrunner.h"
#include "platform/appsettings.h"
#include "platform/appversion.h"
#include "platform/configfiles.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

// The pictures live in the core library; make sure its resources are linked and registered.
static void registerResources()
{
    // Kept in a free function at global scope because the macro declares a function and cannot be
    // expanded inside a namespace.
    Q_INIT_RESOURCE(resources);
}

namespace {

// initialize() appends " - Versão: " and the version text to this caption.
const QString CaptionBase = QStringLiteral("Vendral - Gerenciamento de Seguradora");

// Information bar: the panels the login writes.
constexpr int CodePanel = 2;
// Zero-based panel indices in the order buildClientArea adds them: index 2 is the empty centred
// 56-pixel panel after "Usuário:", index 3 the empty 120-pixel one.
constexpr int LoginPanel = 3;

// The client area: the background picture stretched over the whole area (cropped, never distorted).
class Background : public QWidget
{
public:
    // If the resource cannot be loaded, m_imagem is null and paintEvent paints only the flat fill.
    explicit Background(QWidget *parent) : QWidget(parent), m_imagem(QStringLiteral(":/shell/fundo.jpg"))
    {
        setObjectName(QStringLiteral("imgFundo"));
        // paintEvent covers every pixel itself, with the fill below, so Qt skips erasing the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x12, 0x2a, 0x4c));
        if (m_imagem.isNull())
            return;
        // Rescales only when the widget size changes. Example: a 1600x1000 picture in a 1280x700
        // area scales by max(0.8, 0.7) = 0.8 to 1280x800.
        if (m_escalada.isNull() || m_tamanho != size()) {
            m_tamanho = size();
            m_escalada = m_imagem.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
        // A negative offset crops evenly. In the example the top is (700 - 800) / 2 = -50, so 50
        // pixels are lost at the top and 50 at the bottom.
        p.drawPixmap((width() - m_escalada.width()) / 2, (height() - m_escalada.height()) / 2, m_escalada);
    }

private:
    // The picture as loaded; it is only read, never changed.
    QPixmap m_imagem;
    QPixmap m_escalada; // scaled once per size
    // The widget size m_escalada was scaled for; compared on each paint.
    QSize m_tamanho;
};

}

// The flags give a title, a system menu, minimise and close, but no maximise button, since
// fillScreen fixes the size.
TfrmPrincipal::TfrmPrincipal(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Must run before any ":/shell/..." path below is loaded.
    registerResources();
    // A new main window starts a new run: nobody logged in, the unfiltered parameters query.
    Session::clear();

    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(CaptionBase);
    setWindowIcon(QIcon(QStringLiteral(":/shell/vendral.png")));
    // The order matters: buildMenu creates the actions the toolbar buttons take as default
    // actions, and buildToolbar creates the buttons buildClientArea lays out. Swapped, these would
    // use null pointers.
    buildMenu();
    buildToolbar();
    buildClientArea();

    m_tmrRelogio = new QTimer(this);
    m_tmrRelogio->setObjectName(QStringLiteral("tmrRelogio"));
    // Each tick, every 1000 ms, updateClock rewrites panel 0 of the clock bar.
    m_tmrRelogio->setInterval(1000);
    connect(m_tmrRelogio, &QTimer::timeout, this, &TfrmPrincipal::updateClock);
    m_tmrRelogio->start();

    // Sets each action's enabled state from the cleared session before anyone logs in.
    updateActions();
}

// ---------------------------------------------------------------------------------------------------
// Layout

QAction *TfrmPrincipal::createAction(const QString &name)
{
    // Precondition: name is one of the Actions definitions; the assert checks it only in debug
    // builds.
    const Action *def = Actions::find(name);
    Q_ASSERT(def);
    auto *a = new QAction(def->caption, this);
    a->setObjectName(def->name);
    // The definition's category and right travel with the QAction as dynamic properties.
    a->setProperty("category", def->category);
    a->setProperty("right", def->right);
    a->setStatusTip(def->caption);
    // name is captured by value, so each action opens its own window through runAction.
    connect(a, &QAction::triggered, this, [this, name] { runAction(name); });
    // Registered under the definition key, where action() and updateActions find it. A repeated
    // name would replace the earlier pointer.
    m_actions.insert(name, a);
    return a;
}

void TfrmPrincipal::buildMenu()
{
    QMenuBar *barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu"));
    // Creates a submenu of pai, or a top-level menu when pai is null. Each menu re-runs
    // updateActions when about to show, so entries follow the current Session rights.
    auto menu = [this, barra](QMenu *pai, const QString &titulo, const QString &nome) {
        QMenu *m = pai ? pai->addMenu(titulo) : barra->addMenu(titulo);
        m->setObjectName(nome);
        connect(m, &QMenu::aboutToShow, this, &TfrmPrincipal::updateActions);
        return m;
    };

    QMenu *cadastros = menu(nullptr, QStringLiteral("Cadastros"), QStringLiteral("mnuCadastros"));
    QMenu *empresa = menu(cadastros, QStringLiteral("&Empresa"), QStringLiteral("mnuEmpresa"));
    for (const char *n : {"CadUsuario", "CadPerfil", "CadParametros", "CadEmpresa"})
        empresa->addAction(createAction(QString::fromLatin1(n)));
    cadastros->addAction(createAction(QStringLiteral("CadCliente")));
    QMenu *basicos = menu(cadastros, QStringLiteral("Cadastros Básicos"), QStringLiteral("mnuCadastrosBasicos"));
    basicos->addAction(createAction(QStringLiteral("CadSeguradora")));
    basicos->addAction(createAction(QStringLiteral("CadCorretores")));
    basicos->addAction(createAction(QStringLiteral("CadFunc")));
    basicos->addSeparator();
    basicos->addAction(createAction(QStringLiteral("CadRamos")));
    basicos->addAction(createAction(QStringLiteral("CadUso")));
    basicos->addAction(createAction(QStringLiteral("CadCobertura")));
    cadastros->addSeparator();
    // Logoff, Sair, Backup and Sistema bypass createAction. They are absent from m_actions, so
    // updateActions never disables them, and action() finds them by objectName.
    m_actLogoff = cadastros->addAction(QStringLiteral("Logoff:"));
    m_actLogoff->setObjectName(QStringLiteral("Logoff"));
    connect(m_actLogoff, &QAction::triggered, this, &TfrmPrincipal::mnuLogoffClick);
    cadastros->addSeparator();
    m_actSair = cadastros->addAction(QStringLiteral("Sai&r"));
    m_actSair->setObjectName(QStringLiteral("Sair"));
    connect(m_actSair, &QAction::triggered, this, &TfrmPrincipal::btnSairClick);

    QMenu *operacoes = menu(nullptr, QStringLiteral("Operações"), QStringLiteral("mnuOperacoes"));
    operacoes->addAction(createAction(QStringLiteral("OpSeguros")));
    operacoes->addSeparator();
    operacoes->addAction(createAction(QStringLiteral("OpBaixaComissao")));
    operacoes->addAction(createAction(QStringLiteral("OpBaixaComissCorretor")));
    operacoes->addSeparator();
    operacoes->addAction(createAction(QStringLiteral("OpReciboAvulso")));

    QMenu *relatorios = menu(nullptr, QStringLiteral("Relatórios"), QStringLiteral("mnuRelatorios"));
    relatorios->addAction(createAction(QStringLiteral("RelReciboComiss")));
    relatorios->addSeparator();
    relatorios->addAction(createAction(QStringLiteral("RelDesempenho")));
    relatorios->addSeparator();
    for (const char *n : {"RelProdSintetico", "RelComissAnalitico", "RelComissoesPagas", "RelComissPendente"})
        relatorios->addAction(createAction(QString::fromLatin1(n)));
    relatorios->addSeparator();
    QMenu *analises = menu(relatorios, QStringLiteral("Análises de Vendas"), QStringLiteral("mnuAnalises"));
    analises->addAction(createAction(QStringLiteral("RelEvolSeguradora")));
    analises->addAction(createAction(QStringLiteral("RelEvolRamo")));
    relatorios->addSeparator();
    relatorios->addAction(createAction(QStringLiteral("RelAniversariantes")));
    relatorios->addAction(createAction(QStringLiteral("RelRenovacoes")));
    relatorios->addSeparator();
    relatorios->addAction(createAction(QStringLiteral("RelComissPendenteCorretor")));
    relatorios->addAction(createAction(QStringLiteral("RelComissPagasCorretor")));

    QMenu *utilitarios = menu(nullptr, QStringLiteral("Utilitários"), QStringLiteral("mnuUtilitarios"));
    m_actBackup = utilitarios->addAction(QStringLiteral("Backup"));
    m_actBackup->setObjectName(QStringLiteral("Backup"));
    // Goes through runAction by name, so it opens a window only if WindowTable has a factory for
    // "Backup".
    connect(m_actBackup, &QAction::triggered, this, [this] { runAction(QStringLiteral("Backup")); });

    QMenu *sobre = menu(nullptr, QStringLiteral("Sobre"), QStringLiteral("mnuSobre"));
    m_actSistema = sobre->addAction(QStringLiteral("Sistema"));
    m_actSistema->setObjectName(QStringLiteral("Sistema"));

    // Both names were inserted above, so value() does not return null here. The toolbar buttons
    // that use these actions show the same icons.
    m_actions.value(QStringLiteral("CadCliente"))->setIcon(QIcon(QStringLiteral(":/shell/clientes.png")));
    m_actions.value(QStringLiteral("OpSeguros"))->setIcon(QIcon(QStringLiteral(":/shell/seguros.png")));
    m_actLogoff->setIcon(QIcon(QStringLiteral(":/shell/logoff.png")));
    m_actSair->setIcon(QIcon(QStringLiteral(":/shell/sair.png")));
}

void TfrmPrincipal::buildToolbar()
{
    // Built into the central widget by buildClientArea(); here only the buttons.
    auto botao = [this](const QString &nome) {
        // Parented to the window for now; buildClientArea moves them into the toolbar panel.
        auto *b = new QToolButton(this);
        b->setObjectName(nome);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIconSize(QSize(40, 40));
        b->setAutoRaise(true);
        b->setMinimumWidth(124);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_btnClientes = botao(QStringLiteral("btnClientes"));
    // With a default action, the button takes the action's text, icon and enabled state, so a
    // denied right disables the button too.
    m_btnClientes->setDefaultAction(m_actions.value(QStringLiteral("CadCliente")));
    m_btnSeguros = botao(QStringLiteral("btnSeguros"));
    m_btnSeguros->setDefaultAction(m_actions.value(QStringLiteral("OpSeguros")));
    m_btnLogoff = botao(QStringLiteral("btnLogoff"));
    // Logoff and Sair have no default action. The Logoff button goes through btnLogoffClick, which
    // asks first, and applyLogin sets its text separately.
    m_btnLogoff->setText(QStringLiteral("Logoff"));
    m_btnLogoff->setIcon(QIcon(QStringLiteral(":/shell/logoff.png")));
    m_btnLogoff->setMinimumWidth(96);
    connect(m_btnLogoff, &QToolButton::clicked, this, &TfrmPrincipal::btnLogoffClick);
    m_btnSair = botao(QStringLiteral("btnSair"));
    m_btnSair->setText(QStringLiteral("Sair"));
    m_btnSair->setIcon(QIcon(QStringLiteral(":/shell/sair.png")));
    m_btnSair->setMinimumWidth(72);
    connect(m_btnSair, &QToolButton::clicked, this, &TfrmPrincipal::btnSairClick);
}

void TfrmPrincipal::buildClientArea()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlPrincipal"));
    auto *coluna = new QVBoxLayout(central);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    // The toolbar panel: the two action buttons at the left; "Sair" at the right edge and "Logoff"
    // 2 pixels to its left.
    auto *ferramentas = new QFrame(central);
    ferramentas->setObjectName(QStringLiteral("pnlFerramentas"));
    ferramentas->setStyleSheet(QStringLiteral(
        "#pnlFerramentas { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe, stop:1 #dde4ee);"
        " border-bottom: 1px solid #9fabbd; }"
        "#pnlFerramentas QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 2px 4px;"
        " color: #1c2d4a; }"
        "#pnlFerramentas QToolButton:hover { background: #e8effb; border-color: #9db4da; }"
        "#pnlFerramentas QToolButton:pressed { background: #cddbf2; }"
        "#pnlFerramentas QToolButton:disabled { color: #98a1ae; }"));
    auto *linha = new QHBoxLayout(ferramentas);
    // No right margin, so Sair reaches the right edge; the spacing of 2 leaves the 2 pixels
    // between Logoff and Sair.
    linha->setContentsMargins(2, 2, 0, 2);
    linha->setSpacing(2);
    m_btnClientes->setParent(ferramentas);
    m_btnSeguros->setParent(ferramentas);
    m_btnLogoff->setParent(ferramentas);
    m_btnSair->setParent(ferramentas);
    linha->addWidget(m_btnClientes);
    linha->addWidget(m_btnSeguros);
    // The stretch pushes Logoff and Sair to the right.
    linha->addStretch(1);
    linha->addWidget(m_btnLogoff);
    linha->addWidget(m_btnSair);
    coluna->addWidget(ferramentas);

    // The background picture with the greeting and the backup warning at its top left, hidden until
    // the login fills them.
    m_background = new Background(central);
    // Stretch 1 gives the background all the height the toolbar and the two bars leave.
    coluna->addWidget(m_background, 1);

    // Both labels are placed with move() on the background, not in a layout, so applyLogin resizes
    // them with adjustSize.
    m_lblSaudacao = new QLabel(m_background);
    m_lblSaudacao->setObjectName(QStringLiteral("lblSaudacao"));
    QFont negrito = m_lblSaudacao->font();
    negrito.setBold(true);
    negrito.setPointSize(10);
    m_lblSaudacao->setFont(negrito);
    m_lblSaudacao->setStyleSheet(QStringLiteral("color: white;"));
    m_lblSaudacao->move(10, 1);
    m_lblSaudacao->hide();

    m_lblBackup = new QLabel(m_background);
    m_lblBackup->setObjectName(QStringLiteral("lblBackup"));
    m_lblBackup->setStyleSheet(QStringLiteral(
        "color: #7a1010; background: rgba(255, 236, 179, 225); border: 1px solid #d9a400;"
        " border-radius: 3px; padding: 2px 6px; font-weight: bold;"));
    // Sits below the greeting, which is at y = 1.
    m_lblBackup->move(10, 26);
    m_lblBackup->hide();

    // The information bar: fourteen fixed panels; the login writes the user's code and name.
    m_barInformacoes = new StatusPanels(central);
    m_barInformacoes->setObjectName(QStringLiteral("barInformacoes"));
    const QIcon icVendral(QStringLiteral(":/shell/vendral16.png"));
    const QIcon icUsuario(QStringLiteral(":/shell/usuario16.png"));
    const QIcon icBanco(QStringLiteral(":/shell/banco16.png"));
    const QIcon icServidor(QStringLiteral(":/shell/servidor16.png"));
    const QIcon icCorretora(QStringLiteral(":/shell/corretora16.png"));
    m_barInformacoes->addPanel(90, QStringLiteral("Vendral"), Qt::AlignLeft, &icVendral);
    m_barInformacoes->addPanel(84, QStringLiteral("Usuário:"), Qt::AlignLeft, &icUsuario);
    // Index 2 (CodePanel); the next panel is index 3 (LoginPanel), both written by showUser.
    m_barInformacoes->addPanel(56, QString(), Qt::AlignCenter);
    m_barInformacoes->addPanel(120, QString());
    m_barInformacoes->addPanel(96, QStringLiteral("Servidor:"), Qt::AlignLeft, &icServidor);
    // Index 5, written with the host by initialize(); index 7, two lines below, takes the database
    // name.
    m_barInformacoes->addPanel(100, QString());
    m_barInformacoes->addPanel(76, QStringLiteral("Banco:"), Qt::AlignLeft, &icBanco);
    m_barInformacoes->addPanel(90, QString());
    m_barInformacoes->addPanel(60, QStringLiteral("Versão:"));
    m_barInformacoes->addPanel(84, AppVersion::text(), Qt::AlignCenter);
    m_barInformacoes->addPanel(176, QStringLiteral("Corretora de Seguros"), Qt::AlignLeft, &icCorretora);
    m_barInformacoes->addPanel(52, QStringLiteral("pt-BR"), Qt::AlignCenter);
    m_barInformacoes->addPanel(66, QStringLiteral("MariaDB"), Qt::AlignCenter);
    m_barInformacoes->addPanel(0, QString());
    coluna->addWidget(m_barInformacoes);

    // The clock bar: clock, date, two empty panels.
    m_barRelogio = new StatusPanels(central);
    m_barRelogio->setObjectName(QStringLiteral("barRelogio"));
    // Panel 0: the time, written by updateClock.
    m_barRelogio->addPanel(90, QString(), Qt::AlignCenter);
    // 250 pixels, or what the longest date needs in this font.
    const int larguraData = fontMetrics().horizontalAdvance(QStringLiteral(" Hoje é quarta-feira , 30 de setembro de 2009")) + 16;
    // Example: if the sample text measures 270 pixels, the panel is max(250, 286) = 286.
    m_barRelogio->addPanel(qMax(250, larguraData), QString());
    m_barRelogio->addPanel(400, QString());
    m_barRelogio->addPanel(50, QString());
    coluna->addWidget(m_barRelogio);

    // The window takes ownership of the central widget and everything built in it.
    setCentralWidget(central);
}

// ---------------------------------------------------------------------------------------------------
// Creation, activation, exit

bool TfrmPrincipal::initialize()
{
    // 1. Maximised, as high and as wide as the screen, and not resizable.
    fillScreen();
    // fillScreen has already fixed the size; the state is set as maximised as well.
    setWindowState(windowState() | Qt::WindowMaximized);
    // 2. The caption with the version.
    setWindowTitle(CaptionBase + QStringLiteral(" - Versão: ") + AppVersion::text());
    // 3. "Sair" and "Logoff" sit at the right edge of the toolbar panel (its layout).
    // 4. The clock.
    updateClock();

    // 5. sys.txt: the program's folder, then the folders of an installed program (ConfigFiles).
    const QStringList pastasSys = ConfigFiles::sysFolders();
    // Empty when no listed folder holds the file; the user is told which folders were searched,
    // and the program ends.
    const QString arquivoSys = ConfigFiles::find(ConfigFiles::SysFile, pastasSys);
    if (arquivoSys.isEmpty()) {
        Msg::show(this, QMessageBox::Critical, QStringLiteral("Atenção!"), ConfigFiles::missingSysMessage(pastasSys));
        endWithoutConnection();
        return false;
    }
    // 6. Its first line, exactly as it stands, is the host.
    QString host;
    QString erro;
    // On failure, erro holds the reason shown to the user.
    if (!ConfigFiles::firstLine(arquivoSys, &host, &erro)) {
        Msg::error(this, erro);
        endWithoutConnection();
        return false;
    }
    // 7. The connection is closed (opened again below on that host).
    Database::close();
    // 8. banco.txt: the same folders but the installation folder; else "zirera".
    QString banco = ConfigFiles::DefaultDatabase;
    const QString arquivoBanco = ConfigFiles::find(ConfigFiles::DatabaseFile, ConfigFiles::databaseFolders());
    if (!arquivoBanco.isEmpty() && !ConfigFiles::firstLine(arquivoBanco, &banco, &erro)) {
        Msg::error(this, erro);
        endWithoutConnection();
        return false;
    }
    // The connection settings: the first vendral.ini found, else the defaults. One that exists but
    // cannot be read is an error, never a silent fall-back to the defaults.
    const QString arquivoIni = ConfigFiles::find(AppSettings::fileName(), ConfigFiles::settingsFolders());
    if (!arquivoIni.isEmpty() && !ConfigFiles::readable(arquivoIni, &erro)) {
        Msg::error(this, erro);
        endWithoutConnection();
        return false;
    }
    // Defaults are used only when no file was found; a found file was checked as readable just
    // above.
    const AppSettings settings = arquivoIni.isEmpty() ? AppSettings() : AppSettings::load(arquivoIni);
    // Written before the open, so host and database show even when the connection fails.
    m_barInformacoes->setText(5, host);
    m_barInformacoes->setText(7, banco);
    // 9. The connection.
    try {
        // Throws DbError on failure. Each failure path ends the program and returns false, so the
        // caller knows it must not go on.
        Database::open(host, banco, settings);
    } catch (const DbError &e) {
        Msg::dbError(this, e);
        endWithoutConnection();
        return false;
    }
    return true;
}

void TfrmPrincipal::fillScreen()
{
    // Falls back to the primary screen before the window has one; with no screen at all, nothing
    // changes.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame the window system draws around the window is known once the window is shown.
    const QRect area = screen->availableGeometry();
    // Zero before the native window exists. Example: a 1920x1040 area with 1-pixel sides and
    // bottom and a 30-pixel top fixes the size at 1918x1009.
    m_frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Guards the move() below, whose moveEvent would otherwise call fillScreen again from inside
    // itself.
    m_filling = true;
    setFixedSize(area.size().shrunkBy(m_frame));
    move(area.topLeft());
    m_filling = false;
}

void TfrmPrincipal::moveEvent(QMoveEvent *event)
{
    // Refits only outside fillScreen, only while the size is fixed (minimum equals maximum), and
    // only when the frame margins now differ from m_frame. Storing them stops a second refit.
    QMainWindow::moveEvent(event);
    // Once the window system has framed the window, its size is fitted again inside the frame.
    if (!m_filling && minimumSize() == maximumSize() && windowHandle() && windowHandle()->frameMargins() != m_frame)
        fillScreen();
}

void TfrmPrincipal::endWithoutConnection()
{
    // Set first, so FormActivate, end() and closeEvent do nothing from now on and no exit record
    // is written. Unlike closeEvent, this does not close the window.
    m_ended = true;
    m_tmrRelogio->stop();
    Database::close();
    emit programEnded();
}

// The zero-delay timer runs FormActivate after this event is handled, so the login dialog's exec()
// is not nested inside a show or activate event. A show and an activation may both queue it.
bool TfrmPrincipal::event(QEvent *event)
{
    // Activation writes the date and, the first time, opens the login. The first showing counts as
    // the first activation too: without a window manager the window may never be activated.
    if (!m_ended && (event->type() == QEvent::WindowActivate
                         || (event->type() == QEvent::Show && !m_loginOpened)))
        QTimer::singleShot(0, this, &TfrmPrincipal::FormActivate);
    return QMainWindow::event(event);
}

void TfrmPrincipal::FormActivate()
{
    if (m_ended)
        return;
    writeDate();
    // Later activations only refresh the date; m_loginOpened makes sure the dialog opens once even
    // if FormActivate is queued twice.
    if (m_loginOpened)
        return;
    // The login dialog opens once, at the first activation.
    m_loginOpened = true;
    // Inactive ends with the exit record, for the refused user applyLogin stored; Cancelled and
    // NoBranch end without it.
    switch (openLogin().outcome) {
    case LoginResult::LoggedIn:
        break;
    case LoginResult::Inactive:
        end(true);
        break;
    case LoginResult::Cancelled:
    case LoginResult::NoBranch:
        end(false);
        break;
    }
}

LoginResult TfrmPrincipal::openLogin()
{
    // The result is copied before the dialog is deleted, so nothing refers to the dialog after
    // delete.
    auto *dialog = new TLogin(this);
    dialog->exec();
    const LoginResult result = dialog->loginResult();
    delete dialog;
    applyLogin(result);
    // Runs after applyLogin, so the enabled state follows the rights just stored in Session.
    updateActions();
    return result;
}

void TfrmPrincipal::applyLogin(const LoginResult &r)
{
    switch (r.outcome) {
    case LoginResult::LoggedIn: {
        // The user, rights and company go into Session before anything on screen changes.
        Session::setUser(r.login, r.code);
        Session::setRights(r.rights);
        Session::setCompany(r.companyCode, r.branchParameters);
        showUser(r.code, r.login);
        m_lblSaudacao->setText(r.greeting);
        m_lblSaudacao->adjustSize();
        // Keeps x and resets y to 1 after adjustSize.
        m_lblSaudacao->move(m_lblSaudacao->x(), 1);
        m_lblSaudacao->show();
        m_lblBackup->setText(r.backupText);
        m_lblBackup->adjustSize();
        // The text is set even when the warning stays hidden; backupOld alone decides visibility.
        m_lblBackup->setVisible(r.backupOld);
        // The logoff captions use the login from the user's row (rowLogin); the greeting and the
        // name panel use the name as typed.
        const QString logoff = QStringLiteral("Logoff de: ") + r.rowLogin;
        m_actLogoff->setText(logoff);
        m_actLogoff->setToolTip(logoff);
        m_actLogoff->setStatusTip(logoff);
        m_btnLogoff->setText(logoff);
        break;
    }
    case LoginResult::Inactive:
        // Only for the exit record the program now writes: no rights.
        Session::setUser(r.login, r.code);
        showUser(r.code, r.login);
        break;
    case LoginResult::Cancelled:
    case LoginResult::NoBranch:
        break;
    }
}

void TfrmPrincipal::end(bool exitRecord)
{
    // A second end() is ignored. The flag tells closeEvent, which close() triggers, whether to
    // write the exit record.
    if (m_ended)
        return;
    m_writeExitRecord = exitRecord;
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent *event)
{
    // The window's own close button also reaches here, with m_writeExitRecord still true, so it
    // writes the record as Sair does.
    if (!m_ended) {
        // The exit steps: the exit record when someone is logged in, then the connection closed.
        if (m_writeExitRecord && !Session::UsuarioLogado().isEmpty())
            writeExitRecord();
        // Set after the record, so a later close event skips every step.
        m_ended = true;
        m_tmrRelogio->stop();
        Database::close();
        emit programEnded();
    }
    // The close is never refused.
    event->accept();
}

void TfrmPrincipal::btnSairClick()
{
    end(true);
}

bool TfrmPrincipal::writeExitRecord()
{
    const SystemServices &s = SystemServices::instance();
    const QDateTime now = s.now();
    const QString code = Session::CodUsuarioLogado();
    // An empty code is stored as a SQL null; a non-numeric code converts to 0.
    const QVariant codeValue = code.isEmpty() ? Sql::nullInt() : QVariant(code.toInt());
    try {
        // Values bind in placeholder order: "S" is the type, the time is formatted as HH:mm:ss,
        // and the host name is cut to 255 characters.
        Sql::exec(QStringLiteral("insert into login (data,hora,codusuario,usuario,tipo,ip,host)  values (?,?,?,?,?,?,?)"),
                  {now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), codeValue, Session::UsuarioLogado(),
                   QStringLiteral("S"), s.ipv4Address(), s.hostName().left(255)},
                  QStringLiteral("Gravação do registro de saída"));
    } catch (const DbError &e) {
        // The error is shown and false returned; the callers in this file end the program
        // regardless.
        Msg::dbError(this, e);
        return false;
    }
    return true;
}

void TfrmPrincipal::mnuLogoffClick()
{
    // 1. The user's rights are closed; no action is enabled while the new dialog is open.
    Session::closeRights();
    // With the rights closed, every action is disabled while the new dialog is open.
    updateActions();
    // 2. A new login dialog, 3. the exit record with the state as it now stands.
    switch (openLogin().outcome) {
    case LoginResult::LoggedIn:
        writeExitRecord();
        break;
    case LoginResult::Cancelled:
        if (!Session::UsuarioLogado().isEmpty())
            writeExitRecord();
        end(false);
        break;
    case LoginResult::Inactive:
        // The refused user's exit record, written by the exit steps.
        end(true);
        break;
    case LoginResult::NoBranch:
        end(false);
        break;
    }
}

void TfrmPrincipal::btnLogoffClick()
{
    // Only a confirmed question goes on to the logoff steps.
    if (Msg::question(this, QStringLiteral("Deseja realmente sair do sistema?"), QStringLiteral("Pergunta")))
        mnuLogoffClick();
}

// ---------------------------------------------------------------------------------------------------
// Clock, date, logged-in user

void TfrmPrincipal::updateClock()
{
    // Uses the SystemServices clock, the same one TLogin may set from the database server.
    m_barRelogio->setText(0, SystemServices::instance().now().time().toString(QStringLiteral("HH:mm:ss")));
}

void TfrmPrincipal::writeDate()
{
    const QDate hoje = SystemServices::instance().now().date();
    const QLocale local;
    // Written on activation only, not each tick. The day is padded to two digits, so the 5th gives
    // "05"; with a Portuguese default locale this reads like " Hoje é quarta-feira , 30 de
    // setembro de 2009".
    m_barRelogio->setText(1, QStringLiteral(" Hoje é %1 , %2 de %3 de %4")
                                  .arg(local.dayName(hoje.dayOfWeek(), QLocale::LongFormat))
                                  .arg(hoje.day(), 2, 10, QLatin1Char('0'))
                                  .arg(local.monthName(hoje.month(), QLocale::LongFormat))
                                  .arg(hoje.year()));
}

void TfrmPrincipal::showUser(const QString &code, const QString &name)
{
    m_barInformacoes->setText(LoginPanel, name);
    bool ok = false;
    const int n = code.toInt(&ok);
    // A numeric code is padded to five digits, so "42" shows as "00042". A non-numeric or empty
    // code is shown as given.
    m_barInformacoes->setText(CodePanel, ok ? QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')) : code);
}

void TfrmPrincipal::keyPressEvent(QKeyEvent *event)
{
    // A comma or a point typed while the main window itself has the focus is the decimal separator.
    const QString texto = event->text();
    // Only keys reaching the window itself get here. Example: with a "," decimal separator, a
    // typed "." is replaced by a Key_Comma event with text ",", and the replacement's acceptance
    // is copied back to the original.
    if (texto == QLatin1String(",") || texto == QLatin1String(".")) {
        const QString separador = QLocale().decimalPoint();
        if (separador != texto) {
            const int tecla = separador == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period;
            QKeyEvent trocado(event->type(), tecla, event->modifiers(), separador, event->isAutoRepeat(),
                              ushort(event->count()));
            QMainWindow::keyPressEvent(&trocado);
            event->setAccepted(trocado.isAccepted());
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------------
// Actions and rights

QAction *TfrmPrincipal::action(const QString &name) const
{
    // Looks in the hash first, then compares objectName with the four actions kept outside it,
    // skipping any still null.
    if (QAction *a = m_actions.value(name))
        return a;
    for (QAction *a : {m_actLogoff, m_actSair, m_actBackup, m_actSistema})
        if (a && a->objectName() == name)
            return a;
    return nullptr;
}

void TfrmPrincipal::updateActions()
{
    // Walks every definition. Definitions with no QAction here are skipped, and actions outside
    // m_actions keep their state.
    for (const Action &def : Actions::all())
        if (QAction *a = m_actions.value(def.name))
            a->setEnabled(Actions::granted(def.right));
}

void TfrmPrincipal::runAction(const QString &name)
{
    // An empty factory means the window does not exist yet: the user is told, and nothing opens.
    const WindowRunner::Factory factory = WindowTable::factory(name);
    if (!factory) {
        Msg::notAvailable(this);
        return;
    }
    WindowRunner::run(this, factory);
}
