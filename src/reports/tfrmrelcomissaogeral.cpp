/*
 * Lists producer commissions per policy as pending, paid or all, filtered by broker, producer,
 * insurer and line over a period of remittance or of start of cover. filtro() merges the last
 * search's period with the date kind, the report type and the four filters. executarPesquisa
 * builds the list statement, shows its text with the values written in (only the user of code "1"
 * sees it), loads it, and sums premium and commission over the loaded rows into the totals.
 * criarRelatorio passes those totals, the filters and the type word to the report, plus a per-line
 * statement.
 */
#include "tfrmrelcomissaogeral.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "reports/commissionreport.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmRelComissaoGeral::TfrmRelComissaoGeral(QWidget *parent) : ReportFilterWindow(parent)
{
    // Opening no longer changes the server's max_allowed_packet: a global setting for every user, and
    // nothing here needs it.
    setObjectName(QStringLiteral("frmRelComissaoGeral"));
    setWindowTitle(QStringLiteral("Relação de Comissão - Pendentes"));
    // The date kinds get ids 0 and 1, and filtro() treats id 1 (start of cover) as inicioVigencia.
    addDateKinds(QStringLiteral("Tipo de datas:"),
                 {QStringLiteral("Data de Remessa"), QStringLiteral("Data de Início da Vigência")});
    filtroCorretor = addFilter({QStringLiteral("Corretor"), QStringLiteral("Usar o filtro de Corretores"),
                                QStringLiteral("Filtro de Corretores:"), QStringLiteral("TODOS OS CORRETORES"),
                                QStringLiteral("select * from cadcorretor  order by corretor"), QStringLiteral("codcorretor"),
                                QStringLiteral("corretor")});
    filtroProdutor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Usar o filtro de Produtores"),
                                QStringLiteral("Filtro de Produtores:"), QStringLiteral("TODOS OS PRODUTORES"),
                                QStringLiteral("select * from cadfunc where recebecomissao='S' order by nome"),
                                QStringLiteral("codfunc"), QStringLiteral("nome")});
    filtroSeguradora = addFilter({QStringLiteral("Seguradora"), QStringLiteral("Usar o filtro de Seguradoras"),
                                  QStringLiteral("Filtro de Seguradora:"), QStringLiteral("TODAS AS SEGURADORAS"),
                                  QStringLiteral("select * from cadseguradora order by seguradora"),
                                  QStringLiteral("codseguradora"), QStringLiteral("seguradora"), true});
    filtroRamo = addFilter({QStringLiteral("Ramo"), QStringLiteral("Usar o filtro de Ramos"),
                            QStringLiteral("Filtro de Ramos:"), QStringLiteral("TODOS OS RAMOS"),
                            QStringLiteral("select * from cadramos order by ramo"), QStringLiteral("codramo"),
                            QStringLiteral("ramo"), true});

    auto *tipos = new QGroupBox(QStringLiteral("Tipos de Relatório:"), pnlFiltros);
    tipos->setObjectName(QStringLiteral("grpTipoRelatorio"));
    auto *tiposLayout = new QVBoxLayout(tipos);
    // The buttons get ids 0, 1 and 2 in the order of the names, which matches the enum Tipo
    // (Pendente, Pagas, Geral) that filtro() casts the checked id to.
    rgTipoRelatorio = new QButtonGroup(this);
    rgTipoRelatorio->setObjectName(QStringLiteral("rgTipoRelatorio"));
    const QStringList nomes{QStringLiteral("Pendente"), QStringLiteral("Pagas"), QStringLiteral("Geral")};
    for (int i = 0; i < nomes.size(); ++i) {
        auto *b = new QRadioButton(nomes.at(i), tipos);
        b->setObjectName(QStringLiteral("rbTipo") + nomes.at(i));
        rgTipoRelatorio->addButton(b, i);
        tiposLayout->addWidget(b);
    }
    rgTipoRelatorio->button(Pendente)->setChecked(true);
    // The group box is placed only when the filter panel uses a grid, at column 4 across four
    // rows.
    if (auto *grade = qobject_cast<QGridLayout *>(pnlFiltros->layout()))
        grade->addWidget(tipos, 0, 4, 4, 1);
    // Changing the report type counts as a filter change, just as changing a filter does.
    connect(rgTipoRelatorio, &QButtonGroup::idClicked, this, &TfrmRelComissaoGeral::aoMudarFiltro);

    memoComando = new QPlainTextEdit(pnlConteudo());
    memoComando->setObjectName(QStringLiteral("memoComando"));
    memoComando->setReadOnly(true);
    memoComando->setMaximumHeight(70);
    // The memo goes just above the grid in the body layout.
    corpo()->insertWidget(corpo()->indexOf(static_cast<QWidget *>(grdLista)), memoComando);
    // Only the user of code "1" sees the memo. It is filled on every search anyway.
    memoComando->setVisible(codigoUsuario() == QLatin1String("1"));

    qryLista->setColumns({{QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 280},
                          {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 160},
                          {QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 200},
                          {QStringLiteral("premio_liq"), QStringLiteral("Prêmio Líquido"), ListModel::Amount, 110},
                          {QStringLiteral("per_comiss"), QStringLiteral("% Comissão"), ListModel::Percent3, 90},
                          {QStringLiteral("vlcomissao"), QStringLiteral("Vl. Comissão"), ListModel::Amount, 100}});
    lblQtde = addTotal(QStringLiteral("Quantidade.......:"), QStringLiteral("lblQtde"));
    lblPremio = addTotal(QStringLiteral("Valor do Prêmio...:"), QStringLiteral("lblPremio"));
    lblComissao = addTotal(QStringLiteral("Valor da Comissão:"), QStringLiteral("lblComissao"));
    setEmptyWarning(QStringLiteral("Não há registros para o período e filtros desejados."));
    resize(1040, 640);
    iniciar();
}

CommissionFilter TfrmRelComissaoGeral::filtro() const
{
    CommissionFilter f = m_filtro;
    f.inicioVigencia = dateKind() == 1;
    // checkedId is -1 when no button is checked, and the max turns that into Pendente.
    f.tipo = CommissionFilter::Kind(std::max(0, rgTipoRelatorio->checkedId()));
    f.corretor = filtroCorretor->value();
    f.produtor = filtroProdutor->value();
    f.seguradora = filtroSeguradora->value();
    f.ramo = filtroRamo->value();
    return f;
}

// Walks the SQL and replaces each '?' with the next value in order. A date becomes Sql::dateText
// wrapped in single quotes, and anything else becomes its text, unquoted. Once the values run out,
// the remaining '?' stay as they are. For example, "cod=? and d>=? and x=?" with values 7 and a
// date gives "cod=7 and d>='…' and x=?".
QString TfrmRelComissaoGeral::comandoComValores(const Sql::Statement &s)
{
    QString out;
    int next = 0;
    for (const QChar c : s.sql) {
        if (c != QLatin1Char('?') || next >= s.values.size()) {
            out += c;
            continue;
        }
        const QVariant v = s.values.at(next++);
        if (v.metaType().id() == QMetaType::QDate)
            out += QLatin1Char('\'') + Sql::dateText(v.toDate()) + QLatin1Char('\'');
        else
            out += v.toString();
    }
    return out;
}

void TfrmRelComissaoGeral::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    LiberaMemoria();
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    // The list statement uses filtro(), which reads the period just stored.
    const Sql::Statement lista = CommissionStatements::geralLista(filtro());
    memoComando->setPlainText(comandoComValores(lista));
    qryLista->setQuery(lista.sql, lista.values);
    // The totals walk the list.
    m_qtde = qryLista->rowCount();
    m_premio = m_comissao = 0;
    // Quantity is the row count. Premium and commission add up each row's premio_liq and
    // vlcomissao, where an empty value counts as 0.
    for (int r = 0; r < m_qtde; ++r) {
        m_premio += qryLista->value(r, QStringLiteral("premio_liq")).toDouble();
        m_comissao += qryLista->value(r, QStringLiteral("vlcomissao")).toDouble();
    }
    lblQtde->setText(QString::number(m_qtde));
    lblPremio->setText(Fmt::amount(m_premio));
    lblComissao->setText(Fmt::amount(m_comissao));
}

std::unique_ptr<Report> TfrmRelComissaoGeral::criarRelatorio()
{
    // The type words are indexed by the checked button's id and keep their trailing space.
    static const QStringList tipos{QStringLiteral("Pendentes "), QStringLiteral("Pagas "), QStringLiteral("Gerais ")};
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    r->setParameter(QStringLiteral("CORRETOR"), filtroCorretor->displayText());
    r->setParameter(QStringLiteral("PRODUTOR"), filtroProdutor->displayText());
    // When no button is checked (-1), the word for Pendente is used, the same as in filtro().
    r->setParameter(QStringLiteral("TIPO"), tipos.value(std::max(0, rgTipoRelatorio->checkedId())));
    r->setParameter(QStringLiteral("QTDE"), lblQtde->text());
    r->setParameter(QStringLiteral("SOMA"), lblPremio->text());
    r->setParameter(QStringLiteral("COMISSAO"), lblComissao->text());
    r->setRows(linhasDaLista());
    // The grouped report gets its own per-line statement, built from filtro() at print time.
    const Sql::Statement s = CommissionStatements::geralRamos(filtro());
    CommissionReport::geral(*r, linhasDe(s.sql, s.values));
    return r;
}
