/*
 * Builds the profile editor around one RecordTable of cadperfil keyed by codperfil and a
 * RecordBinder on it. The toolbar holds the name box bound to perfil and "Sair". The pages hold
 * one check box per entry of rights(), each bound to its column. The constructor locates the
 * requested profile and puts it in edit at once. btnSairClick saves through Forms::save and closes
 * the table and the window only when that succeeds. checkBox finds a box again through the object
 * name the constructor gave it.
 */
#include "tfrmdetalhesperfil.h"
#include "forms/forms.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The list is built once, on the first call. Entries of one page sit next to each other, which the
// constructor relies on, since it opens a new page whenever the page name changes.
const QList<TfrmDetalhesPerfil::Right> &TfrmDetalhesPerfil::rights()
{
    // These shared page names are what each Right's page is compared against when the constructor
    // opens pages and names them.
    static const QString cad = QStringLiteral("Cadastros");
    static const QString op = QStringLiteral("Operações");
    static const QString rel = QStringLiteral("Relatórios");
    static const QList<Right> list = {
        {QStringLiteral("cadclient"), QStringLiteral("Cadastro de Clientes"), cad},
        {QStringLiteral("cadcorretor"), QStringLiteral("Cadastro de Corretores"), cad},
        {QStringLiteral("CadCobertura"), QStringLiteral("Cadastro de Coberturas"), cad},
        {QStringLiteral("cadempresa"), QStringLiteral("Cadastro da Empresa"), cad},
        {QStringLiteral("cadfuncionario"), QStringLiteral("Cadastro de Funcionários"), cad},
        {QStringLiteral("CadParametros"), QStringLiteral("Cadastro de Parâmetros"), cad},
        {QStringLiteral("cadperfil"), QStringLiteral("Cadastro de Perfil"), cad},
        {QStringLiteral("cadramos"), QStringLiteral("Cadastro de Ramos"), cad},
        {QStringLiteral("cadseguradora"), QStringLiteral("Cadastro de Seguradora"), cad},
        {QStringLiteral("cadusuario"), QStringLiteral("Cadastro de Usuários"), cad},
        {QStringLiteral("caduso"), QStringLiteral("Cadastro de Uso"), cad},
        {QStringLiteral("OpBaixaComissao"), QStringLiteral("Baixa de Comissão dos Produtores"), op},
        {QStringLiteral("OpBaixaComissCorretor"), QStringLiteral("Baixa de Comissão dos Corretores"), op},
        {QStringLiteral("OpSeguros"), QStringLiteral("Cadastro de Seguros"), op},
        {QStringLiteral("OpReciboAvulso"), QStringLiteral("Emissão de Recibo Avulso"), op},
        {QStringLiteral("RelReciboComiss"), QStringLiteral("Emissão de Recibo de Comissão"), op},
        {QStringLiteral("RelAniversariantes"), QStringLiteral("Relação de Aniversariantes"), rel},
        {QStringLiteral("RelComissAnalitico"), QStringLiteral("Relatório de Comissão Analítico"), rel},
        {QStringLiteral("RelComissoesPagas"), QStringLiteral("Relatório de Comissões Pagas"), rel},
        {QStringLiteral("RelComissPendente"), QStringLiteral("Relatório de Comissões Pendentes"), rel},
        {QStringLiteral("RelComissPendenteCorretor"), QStringLiteral("Relatório de Comissões Pendentes - Corretor"), rel},
        {QStringLiteral("RelComissPagasCorretor"), QStringLiteral("Relatório de Comissões Pagas - Corretor"), rel},
        {QStringLiteral("RelDesempenho"), QStringLiteral("Relatório de Desempenho"), rel},
        {QStringLiteral("RelEvolRamo"), QStringLiteral("Relatório de Evolução por Ramo"), rel},
        {QStringLiteral("RelEvolSeguradora"), QStringLiteral("Relatório de Evolução por Seguradora"), rel},
        {QStringLiteral("RelProdSintetico"), QStringLiteral("Relatório de Produção Sintético"), rel},
    };
    return list;
}

TfrmDetalhesPerfil::TfrmDetalhesPerfil(const QVariant &codPerfil, QWidget *parent) : TfrmModelo(parent)
{
    setWindowTitle(QStringLiteral("Detalhes do Perfil"));
    m_tbl = new RecordTable(QStringLiteral("cadperfil"), QStringLiteral("codperfil"), this);
    m_binder = new RecordBinder(m_tbl, this);

    // Toolbar: the name ("Perfil:" over its box) and "Sair" at the right.
    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(8, 1, 6, 2);
    auto *nome = new QVBoxLayout;
    nome->setSpacing(0);
    auto *lblPerfil = new QLabel(QStringLiteral("&Perfil:"), pnlBotoes());
    lblPerfil->setObjectName(QStringLiteral("lblPerfil"));
    edtPerfil = new UpperLineEdit(50, pnlBotoes());
    edtPerfil->setObjectName(QStringLiteral("edtPerfil"));
    edtPerfil->setFixedWidth(300);
    lblPerfil->setBuddy(edtPerfil);
    nome->addWidget(lblPerfil);
    nome->addWidget(edtPerfil);
    barra->addLayout(nome);
    barra->addStretch(1);
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    barra->addWidget(btnSair);
    connect(btnSair, &QPushButton::clicked, this, &TfrmDetalhesPerfil::btnSairClick);

    PageControl1 = Forms::pages(pnlConteudo());

    // pagina, grade and n carry over between iterations. They stay on the current page until a
    // Right with another page name starts a new one, so a page name that came back later in
    // rights() would open a second tab.
    QWidget *pagina = nullptr;
    QGridLayout *grade = nullptr;
    QString atual;
    int n = 0;
    for (const Right &d : rights()) {
        if (d.page != atual) {
            atual = d.page;
            pagina = new QWidget;
            // Object names follow the page: Cadastros gives tsCadastros, Operações gives
            // tsOperacoes, and any other name gives tsRelatorios.
            pagina->setObjectName(d.page == QLatin1String("Cadastros")   ? QStringLiteral("tsCadastros")
                                  : d.page == QStringLiteral("Operações") ? QStringLiteral("tsOperacoes")
                                                                            : QStringLiteral("tsRelatorios"));
            PageControl1->addTab(pagina, d.page);
            grade = new QGridLayout(pagina);
            grade->setContentsMargins(16, 12, 16, 12);
            grade->setVerticalSpacing(6);
            // The row counter restarts on each page, so the first Operações right lands on row 0
            // of its own grid.
            n = 0;
        }
        auto *chk = new QCheckBox(d.caption, pagina);
        // checkBox() looks boxes up by this name; for example, column cadclient gives
        // chkcadclient.
        chk->setObjectName(QStringLiteral("chk") + d.column);
        grade->addWidget(chk, n, 0);
        ++n;
        m_binder->bindCheck(chk, d.column);
    }
    // Adds a stretching empty row below the last box of each page, keeping the boxes packed at the
    // top. For example, Cadastros has 11 boxes on rows 0 to 10, so row 11 takes the spare height.
    for (int i = 0; i < PageControl1->count(); ++i)
        if (auto *g = qobject_cast<QGridLayout *>(PageControl1->widget(i)->layout()))
            g->setRowStretch(g->rowCount(), 1);

    m_binder->bindText(edtPerfil, QStringLiteral("perfil"));
    FocusStyle::highlight(edtPerfil);
    AccessibleNames::nameUncaptioned(this);

    // Positioned on the chosen profile and put into edit at once.
    if (m_tbl->locate(codPerfil))
        m_tbl->edit();
    // The window opens on the first page, Cadastros.
    PageControl1->setCurrentIndex(0);
    resize(480, 400);
}

QCheckBox *TfrmDetalhesPerfil::checkBox(const QString &column) const
{
    // Returns null when no box has that name, for example for a column that is not in rights().
    return findChild<QCheckBox *>(QStringLiteral("chk") + column);
}

void TfrmDetalhesPerfil::btnSairClick()
{
    // A failed save keeps the window open with the name and the ticks as they are.
    if (!Forms::save(this, m_binder, m_tbl))
        return;
    // The table is closed only after a successful save, and before the window closes.
    m_tbl->close();
    close();
}
