#include "tfrmprincipal.h"
#include "acoes.h"
#include "barrastatus.h"
#include "configuracao.h"
#include "janelas.h"
#include "tlogin.h"
#include "data/usuariologado.h"
#include "platform/appsettings.h"
#include "platform/appversion.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QAction>
#include <QCloseEvent>
#include <QDir>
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

// The pictures live in the core library; make sure its resources are linked and registered.
static void registrarRecursos()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

TfrmPrincipal *g_instancia = nullptr;
QSqlRecord g_queryLogin;
int g_codEmpresa = 0;
bool g_filtrarParametros = false;

const QString CaptionBase = QStringLiteral("Vendral - Gerenciamento de Seguradora");

// Information bar: the panels the login writes.
constexpr int PainelCodigo = 2;
constexpr int PainelLogin = 3;

// The client area: the background picture stretched over the whole area (cropped, never distorted).
class PainelFundo : public QWidget
{
public:
    explicit PainelFundo(QWidget *parent) : QWidget(parent), m_imagem(QStringLiteral(":/shell/fundo.jpg"))
    {
        setObjectName(QStringLiteral("imgFundo"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x12, 0x2a, 0x4c));
        if (m_imagem.isNull())
            return;
        if (m_escalada.isNull() || m_tamanho != size()) {
            m_tamanho = size();
            m_escalada = m_imagem.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
        p.drawPixmap((width() - m_escalada.width()) / 2, (height() - m_escalada.height()) / 2, m_escalada);
    }

private:
    QPixmap m_imagem;
    QPixmap m_escalada; // scaled once per size
    QSize m_tamanho;
};

}

TfrmPrincipal::TfrmPrincipal(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    registrarRecursos();
    g_instancia = this;
    // A new main window starts a new run: nobody logged in, the unfiltered parameters query.
    g_queryLogin = QSqlRecord();
    g_codEmpresa = 0;
    g_filtrarParametros = false;

    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(CaptionBase);
    setWindowIcon(QIcon(QStringLiteral(":/shell/vendral.png")));
    montarMenu();
    montarFerramentas();
    montarAreaCliente();

    m_tmrRelogio = new QTimer(this);
    m_tmrRelogio->setObjectName(QStringLiteral("tmrRelogio"));
    m_tmrRelogio->setInterval(1000);
    connect(m_tmrRelogio, &QTimer::timeout, this, &TfrmPrincipal::atualizarRelogio);
    m_tmrRelogio->start();

    atualizarAcoes();
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

TfrmPrincipal *TfrmPrincipal::instance()
{
    return g_instancia;
}

// ---------------------------------------------------------------------------------------------------
// Layout

QAction *TfrmPrincipal::criarAcao(const QString &nome)
{
    const Acao *def = Acoes::buscar(nome);
    Q_ASSERT(def);
    auto *a = new QAction(def->caption, this);
    a->setObjectName(def->nome);
    a->setProperty("categoria", def->categoria);
    a->setProperty("direito", def->direito);
    a->setStatusTip(def->caption);
    connect(a, &QAction::triggered, this, [this, nome] { executarAcao(nome); });
    m_acoes.insert(nome, a);
    return a;
}

void TfrmPrincipal::montarMenu()
{
    QMenuBar *barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu"));
    auto menu = [this, barra](QMenu *pai, const QString &titulo, const QString &nome) {
        QMenu *m = pai ? pai->addMenu(titulo) : barra->addMenu(titulo);
        m->setObjectName(nome);
        connect(m, &QMenu::aboutToShow, this, &TfrmPrincipal::atualizarAcoes);
        return m;
    };

    QMenu *cadastros = menu(nullptr, QStringLiteral("Cadastros"), QStringLiteral("mnuCadastros"));
    QMenu *empresa = menu(cadastros, QStringLiteral("&Empresa"), QStringLiteral("mnuEmpresa"));
    for (const char *n : {"CadUsuario", "CadPerfil", "CadParametros", "CadEmpresa"})
        empresa->addAction(criarAcao(QString::fromLatin1(n)));
    cadastros->addAction(criarAcao(QStringLiteral("CadCliente")));
    QMenu *basicos = menu(cadastros, QStringLiteral("Cadastros Básicos"), QStringLiteral("mnuCadastrosBasicos"));
    basicos->addAction(criarAcao(QStringLiteral("CadSeguradora")));
    basicos->addAction(criarAcao(QStringLiteral("CadCorretores")));
    basicos->addAction(criarAcao(QStringLiteral("CadFunc")));
    basicos->addSeparator();
    basicos->addAction(criarAcao(QStringLiteral("CadRamos")));
    basicos->addAction(criarAcao(QStringLiteral("CadUso")));
    basicos->addAction(criarAcao(QStringLiteral("CadCobertura")));
    cadastros->addSeparator();
    m_actLogoff = cadastros->addAction(QStringLiteral("Logoff:"));
    m_actLogoff->setObjectName(QStringLiteral("Logoff"));
    connect(m_actLogoff, &QAction::triggered, this, &TfrmPrincipal::mnuLogoffClick);
    cadastros->addSeparator();
    m_actSair = cadastros->addAction(QStringLiteral("Sai&r"));
    m_actSair->setObjectName(QStringLiteral("Sair"));
    connect(m_actSair, &QAction::triggered, this, &TfrmPrincipal::btnSairClick);

    QMenu *operacoes = menu(nullptr, QStringLiteral("Operações"), QStringLiteral("mnuOperacoes"));
    operacoes->addAction(criarAcao(QStringLiteral("OpSeguros")));
    operacoes->addSeparator();
    operacoes->addAction(criarAcao(QStringLiteral("OpBaixaComissao")));
    operacoes->addAction(criarAcao(QStringLiteral("OpBaixaComissCorretor")));
    operacoes->addSeparator();
    operacoes->addAction(criarAcao(QStringLiteral("OpReciboAvulso")));

    QMenu *relatorios = menu(nullptr, QStringLiteral("Relatórios"), QStringLiteral("mnuRelatorios"));
    relatorios->addAction(criarAcao(QStringLiteral("RelReciboComiss")));
    relatorios->addSeparator();
    relatorios->addAction(criarAcao(QStringLiteral("RelDesempenho")));
    relatorios->addSeparator();
    for (const char *n : {"RelProdSintetico", "RelComissAnalitico", "RelComissoesPagas", "RelComissPendente"})
        relatorios->addAction(criarAcao(QString::fromLatin1(n)));
    relatorios->addSeparator();
    QMenu *analises = menu(relatorios, QStringLiteral("Análises de Vendas"), QStringLiteral("mnuAnalises"));
    analises->addAction(criarAcao(QStringLiteral("RelEvolSeguradora")));
    analises->addAction(criarAcao(QStringLiteral("RelEvolRamo")));
    relatorios->addSeparator();
    relatorios->addAction(criarAcao(QStringLiteral("RelAniversariantes")));
    relatorios->addSeparator();
    relatorios->addAction(criarAcao(QStringLiteral("RelComissPendenteCorretor")));
    relatorios->addAction(criarAcao(QStringLiteral("RelComissPagasCorretor")));

    QMenu *utilitarios = menu(nullptr, QStringLiteral("Utilitários"), QStringLiteral("mnuUtilitarios"));
    m_actBackup = utilitarios->addAction(QStringLiteral("Backup"));
    m_actBackup->setObjectName(QStringLiteral("Backup"));
    connect(m_actBackup, &QAction::triggered, this, [this] { executarAcao(QStringLiteral("Backup")); });

    QMenu *sobre = menu(nullptr, QStringLiteral("Sobre"), QStringLiteral("mnuSobre"));
    m_actSistema = sobre->addAction(QStringLiteral("Sistema"));
    m_actSistema->setObjectName(QStringLiteral("Sistema"));

    m_acoes.value(QStringLiteral("CadCliente"))->setIcon(QIcon(QStringLiteral(":/shell/clientes.png")));
    m_acoes.value(QStringLiteral("OpSeguros"))->setIcon(QIcon(QStringLiteral(":/shell/seguros.png")));
    m_actLogoff->setIcon(QIcon(QStringLiteral(":/shell/logoff.png")));
    m_actSair->setIcon(QIcon(QStringLiteral(":/shell/sair.png")));
}

void TfrmPrincipal::montarFerramentas()
{
    // Built into the central widget by montarAreaCliente(); here only the buttons.
    auto botao = [this](const QString &nome) {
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
    m_btnClientes->setDefaultAction(m_acoes.value(QStringLiteral("CadCliente")));
    m_btnSeguros = botao(QStringLiteral("btnSeguros"));
    m_btnSeguros->setDefaultAction(m_acoes.value(QStringLiteral("OpSeguros")));
    m_btnLogoff = botao(QStringLiteral("btnLogoff"));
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

void TfrmPrincipal::montarAreaCliente()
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
    linha->setContentsMargins(2, 2, 0, 2);
    linha->setSpacing(2);
    m_btnClientes->setParent(ferramentas);
    m_btnSeguros->setParent(ferramentas);
    m_btnLogoff->setParent(ferramentas);
    m_btnSair->setParent(ferramentas);
    linha->addWidget(m_btnClientes);
    linha->addWidget(m_btnSeguros);
    linha->addStretch(1);
    linha->addWidget(m_btnLogoff);
    linha->addWidget(m_btnSair);
    coluna->addWidget(ferramentas);

    // The background picture with the greeting and the backup warning at its top left, hidden until
    // the login fills them.
    m_fundo = new PainelFundo(central);
    coluna->addWidget(m_fundo, 1);

    m_lblSaudacao = new QLabel(m_fundo);
    m_lblSaudacao->setObjectName(QStringLiteral("lblSaudacao"));
    QFont negrito = m_lblSaudacao->font();
    negrito.setBold(true);
    negrito.setPointSize(10);
    m_lblSaudacao->setFont(negrito);
    m_lblSaudacao->setStyleSheet(QStringLiteral("color: white;"));
    m_lblSaudacao->move(10, 1);
    m_lblSaudacao->hide();

    m_lblBackup = new QLabel(m_fundo);
    m_lblBackup->setObjectName(QStringLiteral("lblBackup"));
    m_lblBackup->setStyleSheet(QStringLiteral(
        "color: #7a1010; background: rgba(255, 236, 179, 225); border: 1px solid #d9a400;"
        " border-radius: 3px; padding: 2px 6px; font-weight: bold;"));
    m_lblBackup->move(10, 26);
    m_lblBackup->hide();

    // The information bar: fourteen fixed panels; the login writes the user's code and name.
    m_barInformacoes = new BarraStatus(central);
    m_barInformacoes->setObjectName(QStringLiteral("barInformacoes"));
    const QIcon icVendral(QStringLiteral(":/shell/vendral16.png"));
    const QIcon icUsuario(QStringLiteral(":/shell/usuario16.png"));
    const QIcon icBanco(QStringLiteral(":/shell/banco16.png"));
    const QIcon icServidor(QStringLiteral(":/shell/servidor16.png"));
    const QIcon icCorretora(QStringLiteral(":/shell/corretora16.png"));
    m_barInformacoes->adicionarPainel(90, QStringLiteral("Vendral"), Qt::AlignLeft, &icVendral);
    m_barInformacoes->adicionarPainel(84, QStringLiteral("Usuário:"), Qt::AlignLeft, &icUsuario);
    m_barInformacoes->adicionarPainel(56, QString(), Qt::AlignCenter);
    m_barInformacoes->adicionarPainel(120, QString());
    m_barInformacoes->adicionarPainel(96, QStringLiteral("Servidor:"), Qt::AlignLeft, &icServidor);
    m_barInformacoes->adicionarPainel(100, QString());
    m_barInformacoes->adicionarPainel(76, QStringLiteral("Banco:"), Qt::AlignLeft, &icBanco);
    m_barInformacoes->adicionarPainel(90, QString());
    m_barInformacoes->adicionarPainel(60, QStringLiteral("Versão:"));
    m_barInformacoes->adicionarPainel(84, AppVersion::text(), Qt::AlignCenter);
    m_barInformacoes->adicionarPainel(176, QStringLiteral("Corretora de Seguros"), Qt::AlignLeft, &icCorretora);
    m_barInformacoes->adicionarPainel(52, QStringLiteral("pt-BR"), Qt::AlignCenter);
    m_barInformacoes->adicionarPainel(66, QStringLiteral("MariaDB"), Qt::AlignCenter);
    m_barInformacoes->adicionarPainel(0, QString());
    coluna->addWidget(m_barInformacoes);

    // The clock bar: clock, date, two empty panels.
    m_barRelogio = new BarraStatus(central);
    m_barRelogio->setObjectName(QStringLiteral("barRelogio"));
    m_barRelogio->adicionarPainel(90, QString(), Qt::AlignCenter);
    // 250 pixels, or what the longest date needs in this font.
    const int larguraData = fontMetrics().horizontalAdvance(QStringLiteral(" Hoje é quarta-feira , 30 de setembro de 2009")) + 16;
    m_barRelogio->adicionarPainel(qMax(250, larguraData), QString());
    m_barRelogio->adicionarPainel(400, QString());
    m_barRelogio->adicionarPainel(50, QString());
    coluna->addWidget(m_barRelogio);

    setCentralWidget(central);
}

// ---------------------------------------------------------------------------------------------------
// Creation, activation, exit

bool TfrmPrincipal::initialize()
{
    // 1. Maximised, as high and as wide as the screen.
    if (QScreen *tela = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(tela->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // 2. The caption with the version.
    setWindowTitle(CaptionBase + QStringLiteral(" - Versão: ") + AppVersion::text());
    // 3. "Sair" and "Logoff" sit at the right edge of the toolbar panel (its layout).
    // 4. The clock.
    atualizarRelogio();

    // 5. sys.txt: the program's folder, the installation folder, the backup folder.
    const QString arquivoSys = Configuracao::localizar(Configuracao::ArquivoSys, Configuracao::pastasSys());
    if (arquivoSys.isEmpty()) {
        Msg::show(this, QMessageBox::Critical, QStringLiteral("Atenção!"),
                  QStringLiteral("Está faltando o arquivo de configuração do sistema procure o resposável pelo sistema"));
        terminarSemConexao();
        return false;
    }
    // 6. Its first line, exactly as it stands, is the host.
    QString host;
    QString erro;
    if (!Configuracao::primeiraLinha(arquivoSys, &host, &erro)) {
        Msg::error(this, erro);
        terminarSemConexao();
        return false;
    }
    // 7. The connection is closed (opened again below on that host).
    Database::close();
    // 8. banco.txt: the program's folder, then the backup folder; else "zirera".
    QString banco = Configuracao::BancoPadrao;
    const QString arquivoBanco = Configuracao::localizar(Configuracao::ArquivoBanco, Configuracao::pastasBanco());
    if (!arquivoBanco.isEmpty() && !Configuracao::primeiraLinha(arquivoBanco, &banco, &erro)) {
        Msg::error(this, erro);
        terminarSemConexao();
        return false;
    }
    const AppSettings settings =
        AppSettings::load(QDir(SystemServices::instance().programDir()).filePath(AppSettings::fileName()));
    m_barInformacoes->setTexto(5, host);
    m_barInformacoes->setTexto(7, banco);
    // 9. The connection.
    try {
        Database::open(host, banco, settings);
    } catch (const DbError &e) {
        Msg::dbError(this, e);
        terminarSemConexao();
        return false;
    }
    return true;
}

void TfrmPrincipal::terminarSemConexao()
{
    m_encerrado = true;
    m_tmrRelogio->stop();
    Database::close();
    emit programaEncerrado();
}

bool TfrmPrincipal::event(QEvent *event)
{
    // Activation writes the date and, the first time, opens the login. The first showing counts as
    // the first activation too: without a window manager the window may never be activated.
    if (!m_encerrado && (event->type() == QEvent::WindowActivate
                         || (event->type() == QEvent::Show && !m_loginAberto)))
        QTimer::singleShot(0, this, &TfrmPrincipal::FormActivate);
    return QMainWindow::event(event);
}

void TfrmPrincipal::FormActivate()
{
    if (m_encerrado)
        return;
    escreverData();
    if (m_loginAberto)
        return;
    // The login dialog opens once, at the first activation.
    m_loginAberto = true;
    switch (abrirLogin()) {
    case TLogin::Logado:
        break;
    case TLogin::Inativo:
        encerrar(true);
        break;
    case TLogin::Cancelado:
    case TLogin::SemFilial:
    default:
        encerrar(false);
        break;
    }
}

int TfrmPrincipal::abrirLogin()
{
    auto *dialogo = new TLogin(this);
    const int resultado = dialogo->exec();
    delete dialogo;
    atualizarAcoes();
    return resultado;
}

void TfrmPrincipal::encerrar(bool registrarSaida)
{
    if (m_encerrado)
        return;
    m_registrarSaida = registrarSaida;
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent *event)
{
    if (!m_encerrado) {
        // The exit steps: the exit record when someone is logged in, then the connection closed.
        if (m_registrarSaida && !UsuarioLogado.isEmpty())
            gravarRegistroSaida();
        m_encerrado = true;
        m_tmrRelogio->stop();
        Database::close();
        emit programaEncerrado();
    }
    event->accept();
}

void TfrmPrincipal::btnSairClick()
{
    encerrar(true);
}

bool TfrmPrincipal::gravarRegistroSaida()
{
    const SystemServices &s = SystemServices::instance();
    const QDateTime agora = s.now();
    const QVariant codigo = CodUsuarioLogado.isEmpty() ? Sql::nullInt() : QVariant(CodUsuarioLogado.toInt());
    try {
        Sql::exec(QStringLiteral("insert into login (data,hora,codusuario,usuario,tipo,ip,host)  values (?,?,?,?,?,?,?)"),
                  {agora.date(), agora.time().toString(QStringLiteral("HH:mm:ss")), codigo, UsuarioLogado,
                   QStringLiteral("S"), s.ipv4Address(), s.hostName().left(255)},
                  QStringLiteral("Gravação do registro de saída"));
    } catch (const DbError &e) {
        Msg::dbError(this, e);
        return false;
    }
    return true;
}

void TfrmPrincipal::mnuLogoffClick()
{
    // 1. The user's row is closed; no action is enabled while the new dialog is open.
    fecharQueryLogin();
    atualizarAcoes();
    // 2. A new login dialog.
    const int resultado = abrirLogin();
    // 3. The exit record with the state as it now stands.
    switch (resultado) {
    case TLogin::Logado:
        gravarRegistroSaida();
        break;
    case TLogin::Cancelado:
        if (!UsuarioLogado.isEmpty())
            gravarRegistroSaida();
        encerrar(false);
        break;
    case TLogin::Inativo:
        // The refused user's exit record, written by the exit steps.
        encerrar(true);
        break;
    case TLogin::SemFilial:
    default:
        encerrar(false);
        break;
    }
}

void TfrmPrincipal::btnLogoffClick()
{
    if (Msg::question(this, QStringLiteral("Deseja realmente sair do sistema?"), QStringLiteral("Pergunta")))
        mnuLogoffClick();
}

// ---------------------------------------------------------------------------------------------------
// Clock, date, logged-in user

void TfrmPrincipal::atualizarRelogio()
{
    m_barRelogio->setTexto(0, SystemServices::instance().now().time().toString(QStringLiteral("HH:mm:ss")));
}

void TfrmPrincipal::escreverData()
{
    const QDate hoje = SystemServices::instance().now().date();
    const QLocale local;
    m_barRelogio->setTexto(1, QStringLiteral(" Hoje é %1 , %2 de %3 de %4")
                                  .arg(local.dayName(hoje.dayOfWeek(), QLocale::LongFormat))
                                  .arg(hoje.day(), 2, 10, QLatin1Char('0'))
                                  .arg(local.monthName(hoje.month(), QLocale::LongFormat))
                                  .arg(hoje.year()));
}

void TfrmPrincipal::mostrarUsuario(const QString &codigo, const QString &nome)
{
    m_btnLogoff->setText(QStringLiteral("LogOff de ") + nome);
    m_barInformacoes->setTexto(PainelLogin, nome);
    bool ok = false;
    const int n = codigo.toInt(&ok);
    m_barInformacoes->setTexto(PainelCodigo, ok ? QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')) : codigo);
}

void TfrmPrincipal::mostrarBackup(const QString &texto)
{
    m_lblBackup->setText(texto);
    m_lblBackup->adjustSize();
    m_lblBackup->show();
}

void TfrmPrincipal::keyPressEvent(QKeyEvent *event)
{
    // A comma or a point typed while the main window itself has the focus is the decimal separator.
    const QString texto = event->text();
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

QAction *TfrmPrincipal::acao(const QString &nome) const
{
    if (QAction *a = m_acoes.value(nome))
        return a;
    for (QAction *a : {m_actLogoff, m_actSair, m_actBackup, m_actSistema})
        if (a && a->objectName() == nome)
            return a;
    return nullptr;
}

void TfrmPrincipal::atualizarAcoes()
{
    for (const Acao &def : Acoes::todas())
        if (QAction *a = m_acoes.value(def.nome))
            a->setEnabled(Acoes::concedido(g_queryLogin, def.direito));
}

void TfrmPrincipal::executarAcao(const QString &nome)
{
    const Janelas::Fabrica fabrica = Janelas::fabrica(nome);
    if (!fabrica) {
        Msg::notAvailable(this);
        return;
    }
    Janelas::executar(this, fabrica);
}

// ---------------------------------------------------------------------------------------------------
// Logged-in state and parameters

QSqlRecord TfrmPrincipal::QueryLogin()
{
    return g_queryLogin;
}

void TfrmPrincipal::setQueryLogin(const QSqlRecord &linha)
{
    g_queryLogin = linha;
}

void TfrmPrincipal::fecharQueryLogin()
{
    g_queryLogin = QSqlRecord();
}

QString TfrmPrincipal::parametrosSql()
{
    if (g_filtrarParametros)
        return QStringLiteral("select * from cadparametos where codempresa=%1").arg(g_codEmpresa);
    return QStringLiteral("select * from cadparametos");
}

QSqlRecord TfrmPrincipal::parametros()
{
    const QString finalidade = QStringLiteral("Leitura dos parâmetros do sistema");
    QSqlQuery q = g_filtrarParametros
                      ? Sql::exec(QStringLiteral("select * from cadparametos where codempresa=?"), {g_codEmpresa}, finalidade)
                      : Sql::exec(QStringLiteral("select * from cadparametos"), {}, finalidade);
    if (q.next())
        return q.record();
    return QSqlRecord();
}

int TfrmPrincipal::codEmpresa()
{
    return g_codEmpresa;
}

void TfrmPrincipal::setEmpresa(int codigo, bool filtrarParametros)
{
    g_codEmpresa = codigo;
    if (filtrarParametros)
        g_filtrarParametros = true;
}
