#include "tfrmcadastroseguradoras.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Seguradoras");
    c.table = QStringLiteral("cadseguradora");
    c.keyColumn = QStringLiteral("codseguradora");
    c.nameColumn = QStringLiteral("seguradora");
    c.listSelect = QStringLiteral("select * from cadseguradora");
    c.orderBy = QStringLiteral("order by seguradora");
    c.searchPrompt = QStringLiteral("Digite o nome da seguradora desejada:");
    c.gridColumns = {{QStringLiteral("codseguradora"), QStringLiteral("codseguradora"), ListModel::Integer, 110},
                     {QStringLiteral("seguradora"), QStringLiteral("seguradora"), ListModel::Text, 640}};
    return c;
}

// Runs a field's check once the focus has left the field for another control of the window, after
// the focus change is complete (so the check may put the focus back). A window losing activation or a
// popup opening is not leaving; neither is a move while `suspenso` says so.
class AoSair : public QObject
{
public:
    AoSair(QWidget *campo, std::function<bool()> suspenso, std::function<void()> verificar)
        : QObject(campo), m_suspenso(std::move(suspenso)), m_verificar(std::move(verificar))
    {
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || m_pendente)
            return false;
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || m_suspenso())
            return false;
        m_pendente = true;
        QTimer::singleShot(0, this, [this] {
            m_pendente = false;
            m_verificar();
        });
        return false;
    }
private:
    std::function<bool()> m_suspenso;
    std::function<void()> m_verificar;
    bool m_pendente = false;
};

QLabel *rotulo(const QString &texto, QWidget *campo, QWidget *parent)
{
    auto *l = new QLabel(texto, parent);
    l->setBuddy(campo);
    return l;
}

}

TfrmCadastroSeguradoras::TfrmCadastroSeguradoras(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    resize(860, 520);
    iniciar();
}

void TfrmCadastroSeguradoras::montarDetalhes()
{
    QWidget *pag = pagDetalhes();
    // Created in tab order (seguradora ... cgc, ativo); placed in the rows below.
    edtCodigo = new QLineEdit(pag);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtSeguradora = new UpperLineEdit(90, pag);
    edtSeguradora->setObjectName(QStringLiteral("edtSeguradora"));
    edtEndereco = new UpperLineEdit(60, pag);
    edtEndereco->setObjectName(QStringLiteral("edtEndereco"));
    edtBairro = new UpperLineEdit(50, pag);
    edtBairro->setObjectName(QStringLiteral("edtBairro"));
    edtCidade = new UpperLineEdit(30, pag);
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtUF = new UpperLineEdit(2, pag);
    edtUF->setObjectName(QStringLiteral("edtUF"));
    edtCEP = new MaskedEdit(Masks::Cep, pag);
    edtCEP->setObjectName(QStringLiteral("edtCEP"));
    edtTel1 = new MaskedEdit(Masks::Phone, pag);
    edtTel1->setObjectName(QStringLiteral("edtTel1"));
    edtTel2 = new MaskedEdit(Masks::Phone, pag);
    edtTel2->setObjectName(QStringLiteral("edtTel2"));
    edtTel3 = new MaskedEdit(Masks::Phone, pag);
    edtTel3->setObjectName(QStringLiteral("edtTel3"));
    edtContato = new UpperLineEdit(50, pag);
    edtContato->setObjectName(QStringLiteral("edtContato"));
    edtTelContato = new MaskedEdit(Masks::Phone, pag);
    edtTelContato->setObjectName(QStringLiteral("edtTelContato"));
    edtSusep = new UpperLineEdit(20, pag);
    edtSusep->setObjectName(QStringLiteral("edtSusep"));
    edtCNPJ = new MaskedEdit(Masks::Cnpj, pag);
    edtCNPJ->setObjectName(QStringLiteral("edtCNPJ"));

    auto *pnlAtivo = new QWidget(pag);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    rbAtivoSim = new QRadioButton(QStringLiteral("Sim"), pnlAtivo);
    rbAtivoSim->setObjectName(QStringLiteral("rbAtivoSim"));
    rbAtivoNao = new QRadioButton(QStringLiteral("Não"), pnlAtivo);
    rbAtivoNao->setObjectName(QStringLiteral("rbAtivoNao"));
    ativo->addWidget(rbAtivoSim);
    ativo->addWidget(rbAtivoNao);
    ativo->addStretch(1);
    rgAtivo = new QButtonGroup(this);
    rgAtivo->setObjectName(QStringLiteral("rgAtivo"));
    rgAtivo->addButton(rbAtivoSim);
    rgAtivo->addButton(rbAtivoNao);

    const QList<QWidget *> ordem = {edtSeguradora, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP, edtTel1,
                                    edtTel2, edtTel3, edtContato, edtTelContato, edtSusep, edtCNPJ, rbAtivoSim};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));
    setTabOrder(rbAtivoSim, rbAtivoNao);

    edtCodigo->setFixedWidth(110);
    edtCNPJ->setFixedWidth(150);
    edtSusep->setFixedWidth(150);
    edtUF->setFixedWidth(40);
    edtCEP->setFixedWidth(90);
    for (MaskedEdit *tel : {edtTel1, edtTel2, edtTel3, edtTelContato})
        tel->setFixedWidth(120);

    // The rows of the page; a row of several fields runs left to right.
    auto *grade = new QGridLayout(pag);
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(8);
    int linha = 0;
    auto umCampo = [&](const QString &texto, QWidget *campo, QWidget *alvo, bool estender) {
        grade->addWidget(rotulo(texto, alvo, pag), linha, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (estender) {
            grade->addWidget(campo, linha, 1);
        } else {
            auto *h = new QHBoxLayout;
            h->addWidget(campo);
            h->addStretch(1);
            grade->addLayout(h, linha, 1);
        }
        ++linha;
    };
    using Par = QPair<QString, QWidget *>;
    auto variosCampos = [&](const QList<Par> &campos) {
        grade->addWidget(rotulo(campos.first().first, campos.first().second, pag), linha, 0,
                         Qt::AlignRight | Qt::AlignVCenter);
        // Free-width fields share the row; a row of fixed-width fields is closed by a stretch.
        auto *h = new QHBoxLayout;
        h->setSpacing(8);
        bool elastica = false;
        for (int i = 0; i < campos.size(); ++i) {
            QWidget *campo = campos.at(i).second;
            const bool livre = campo->maximumWidth() >= QWIDGETSIZE_MAX;
            elastica = elastica || livre;
            if (i > 0) {
                h->addSpacing(10);
                h->addWidget(rotulo(campos.at(i).first, campo, pag));
            }
            h->addWidget(campo, livre ? 1 : 0);
        }
        if (!elastica)
            h->addStretch(1);
        grade->addLayout(h, linha, 1);
        ++linha;
    };
    umCampo(QStringLiteral("Código:"), edtCodigo, edtCodigo, false);
    umCampo(QStringLiteral("C&NPJ:"), edtCNPJ, edtCNPJ, false);
    umCampo(QStringLiteral("Su&sep:"), edtSusep, edtSusep, false);
    umCampo(QStringLiteral("A&tivo:"), pnlAtivo, rbAtivoSim, false);
    umCampo(QStringLiteral("Se&guradora:"), edtSeguradora, edtSeguradora, true);
    umCampo(QStringLiteral("&Endereço:"), edtEndereco, edtEndereco, true);
    variosCampos({{QStringLiteral("&Bairro:"), edtBairro}, {QStringLiteral("C&idade:"), edtCidade},
                  {QStringLiteral("&UF:"), edtUF}});
    variosCampos({{QStringLiteral("CE&P:"), edtCEP}, {QStringLiteral("Telefone &1:"), edtTel1},
                  {QStringLiteral("Telefone &2:"), edtTel2}, {QStringLiteral("Telefone &3:"), edtTel3}});
    variosCampos({{QStringLiteral("C&ontato:"), edtContato}, {QStringLiteral("Te&l. Contato:"), edtTelContato}});
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linha, 1);

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codseguradora"));
    b->bindText(edtCNPJ, QStringLiteral("cgc"));
    b->bindText(edtSusep, QStringLiteral("susep"));
    b->bindRadio(rgAtivo, QStringLiteral("ativo"), {QStringLiteral("S"), QStringLiteral("N")});
    b->bindText(edtSeguradora, QStringLiteral("seguradora"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));
    b->bindText(edtTel1, QStringLiteral("tel1"));
    b->bindText(edtTel2, QStringLiteral("tel2"));
    b->bindText(edtTel3, QStringLiteral("tel3"));
    b->bindText(edtContato, QStringLiteral("contato"));
    b->bindText(edtTelContato, QStringLiteral("telcontato"));

    verificarAoSair(edtCNPJ, &TfrmCadastroSeguradoras::edtCNPJExit);
    verificarAoSair(edtUF, &TfrmCadastroSeguradoras::edtUFExit);
}

void TfrmCadastroSeguradoras::verificarAoSair(QLineEdit *campo, Saida (TfrmCadastroSeguradoras::*verificacao)())
{
    new AoSair(
        campo, [this] { return m_devolvendoFoco; },
        [this, verificacao] {
            try {
                (this->*verificacao)();
            } catch (const std::exception &e) {
                Msg::exception(this, e);
            }
        });
}

TfrmCadastroSeguradoras::Saida TfrmCadastroSeguradoras::pedirCorrecao(QLineEdit *campo, const QString &pergunta)
{
    const bool corrigir = Msg::question(this, pergunta, QStringLiteral("Atenção"));
    campo->clear();
    if (!corrigir)
        return Saida::Apagado;
    // Putting the focus back is not leaving the control that had it meanwhile.
    m_devolvendoFoco = true;
    campo->setFocus(Qt::OtherFocusReason);
    m_devolvendoFoco = false;
    return Saida::Corrigir;
}

TfrmCadastroSeguradoras::Saida TfrmCadastroSeguradoras::edtCNPJExit()
{
    if (!tabela()->isEditing())
        return Saida::Mantido;
    const QString cnpj = edtCNPJ->value();
    if (!cnpj.isEmpty()) {
        // Another insurer with this CNPJ: the row being changed does not count.
        QString sql = QStringLiteral("select * from cadseguradora where cgc =?");
        QVariantList valores{cnpj};
        if (estado() == Alterando) {
            sql += QStringLiteral(" and codseguradora<>?");
            valores << tabela()->key();
        }
        if (Sql::exists(sql, valores, QStringLiteral("Verificando se o CNPJ já está cadastrado"))) {
            Msg::warning(this, QStringLiteral("Este CNPJ já está cadastrado em uma outra seguradora."),
                         QStringLiteral("Atenção"));
            return Saida::Mantido;
        }
    }
    if (Validador::cnpj(cnpj))
        return Saida::Mantido;
    return pedirCorrecao(edtCNPJ, QStringLiteral("O CNPJ informado não é válido. Deseja corrigi-lo agora?"));
}

TfrmCadastroSeguradoras::Saida TfrmCadastroSeguradoras::edtUFExit()
{
    if (!tabela()->isEditing() || Validador::uf(edtUF->text()))
        return Saida::Mantido;
    return pedirCorrecao(edtUF, QStringLiteral("A UF informada não é válida. Deseja corrigi-la agora?"));
}

bool TfrmCadastroSeguradoras::antesDeSalvar()
{
    // Salvar clicked while the CNPJ or UF still holds the focus checks it as leaving would.
    QWidget *foco = focusWidget();
    Saida s = Saida::Mantido;
    if (foco == edtCNPJ)
        s = edtCNPJExit();
    else if (foco == edtUF)
        s = edtUFExit();
    if (s == Saida::Corrigir)
        return false;
    if (s == Saida::Apagado)
        binder()->commit();
    return true;
}

void TfrmCadastroSeguradoras::valoresPadrao()
{
    tabela()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
}

bool TfrmCadastroSeguradoras::excluirHabilitado(Estado estado) const
{
    return estado == RegistroAberto;
}

bool TfrmCadastroSeguradoras::confirmarExclusao()
{
    return Msg::question(this, QStringLiteral("Deseja realmente excluir esse registro?"), QStringLiteral("Atenção"));
}

bool TfrmCadastroSeguradoras::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where codseguradora=?"),
                     {tabela()->value(QStringLiteral("codseguradora"))},
                     QStringLiteral("Verificando se a seguradora está em algum seguro")))
        return true;
    Msg::warning(this,
                 QStringLiteral("Não posso excluir esse registro pelo fato dessa seguradora estar presente em algum "
                                "seguro cadastrado."),
                 QStringLiteral("Atenção"));
    return false;
}

void TfrmCadastroSeguradoras::aposExcluir()
{
    Msg::information(this, QStringLiteral("Registro excluído com sucesso!!!"), QStringLiteral("Informação"));
}
