#include "tfrmcadastrodecorretores.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <functional>

namespace {

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Corretores");
    c.table = QStringLiteral("cadcorretor");
    c.keyColumn = QStringLiteral("codcorretor");
    c.nameColumn = QStringLiteral("corretor");
    c.listSelect = QStringLiteral("select * from cadcorretor");
    c.orderBy = QStringLiteral("order by corretor");
    // No search panel.
    c.gridColumns = {{QStringLiteral("codcorretor"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("corretor"), QStringLiteral("Corretor"), ListModel::Text, 600}};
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

}

TfrmCadastroDeCorretores::TfrmCadastroDeCorretores(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    resize(760, 520);
    iniciar();
}

void TfrmCadastroDeCorretores::montarDetalhes()
{
    QWidget *pag = pagDetalhes();
    // Created in tab order.
    edtCodigo = new QLineEdit(pag);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtCodigo->setFixedWidth(110);
    edtCorretor = new UpperLineEdit(60, pag);
    edtCorretor->setObjectName(QStringLiteral("edtCorretor"));
    edtCNPJ = new MaskedEdit(Masks::Cnpj, pag);
    edtCNPJ->setObjectName(QStringLiteral("edtCNPJ"));
    edtCNPJ->setFixedWidth(150);
    edtEndereco = new UpperLineEdit(60, pag);
    edtEndereco->setObjectName(QStringLiteral("edtEndereco"));
    edtBairro = new UpperLineEdit(20, pag);
    edtBairro->setObjectName(QStringLiteral("edtBairro"));
    edtCidade = new UpperLineEdit(20, pag);
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtUF = new UpperLineEdit(2, pag);
    edtUF->setObjectName(QStringLiteral("edtUF"));
    edtUF->setFixedWidth(40);
    edtCEP = new MaskedEdit(Masks::Cep, pag);
    edtCEP->setObjectName(QStringLiteral("edtCEP"));
    edtCEP->setFixedWidth(90);
    const QList<QWidget *> ordem = {edtCorretor, edtCNPJ, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP};
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem.at(i - 1), ordem.at(i));

    auto rotulo = [pag](const QString &texto, QWidget *campo) {
        auto *l = new QLabel(texto, pag);
        l->setBuddy(campo);
        return l;
    };
    auto *grade = new QGridLayout(pag);
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(8);
    int linha = 0;
    auto umCampo = [&](const QString &texto, QWidget *campo) {
        grade->addWidget(rotulo(texto, campo), linha, 0, Qt::AlignRight | Qt::AlignVCenter);
        if (campo->maximumWidth() >= QWIDGETSIZE_MAX) {
            grade->addWidget(campo, linha, 1);
        } else {
            auto *h = new QHBoxLayout;
            h->addWidget(campo);
            h->addStretch(1);
            grade->addLayout(h, linha, 1);
        }
        ++linha;
    };
    umCampo(QStringLiteral("Código"), edtCodigo);
    umCampo(QStringLiteral("&Corretor"), edtCorretor);
    umCampo(QStringLiteral("C&NPJ"), edtCNPJ);
    umCampo(QStringLiteral("&Endereço"), edtEndereco);
    // Bairro, Cidade and UF share a row.
    grade->addWidget(rotulo(QStringLiteral("&Bairro"), edtBairro), linha, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *h = new QHBoxLayout;
    h->setSpacing(8);
    h->addWidget(edtBairro, 1);
    h->addSpacing(10);
    h->addWidget(rotulo(QStringLiteral("C&idade"), edtCidade));
    h->addWidget(edtCidade, 1);
    h->addSpacing(10);
    h->addWidget(rotulo(QStringLiteral("&UF"), edtUF));
    h->addWidget(edtUF);
    grade->addLayout(h, linha++, 1);
    umCampo(QStringLiteral("CE&P"), edtCEP);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linha, 1);

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codcorretor"));
    b->bindText(edtCorretor, QStringLiteral("corretor"));
    b->bindText(edtCNPJ, QStringLiteral("cnpj"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));

    verificarAoSair(edtCNPJ, &TfrmCadastroDeCorretores::edtCNPJExit);
    verificarAoSair(edtUF, &TfrmCadastroDeCorretores::edtUFExit);
}

void TfrmCadastroDeCorretores::verificarAoSair(QLineEdit *campo, Saida (TfrmCadastroDeCorretores::*verificacao)())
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

TfrmCadastroDeCorretores::Saida TfrmCadastroDeCorretores::pedirCorrecao(QLineEdit *campo, const QString &pergunta)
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

TfrmCadastroDeCorretores::Saida TfrmCadastroDeCorretores::edtCNPJExit()
{
    if (!tabela()->isEditing() || Validador::cnpj(edtCNPJ->value()))
        return Saida::Mantido;
    return pedirCorrecao(edtCNPJ, QStringLiteral("Este CNPJ está incorreto. Deseja corrigi-lo agora?"));
}

TfrmCadastroDeCorretores::Saida TfrmCadastroDeCorretores::edtUFExit()
{
    if (!tabela()->isEditing() || edtUF->text().trimmed().isEmpty() || Validador::uf(edtUF->text()))
        return Saida::Mantido;
    return pedirCorrecao(edtUF, QStringLiteral("Esta UF informada está incorreta. Deseja corrigi-la agora?"));
}

bool TfrmCadastroDeCorretores::antesDeSalvar()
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

bool TfrmCadastroDeCorretores::excluirHabilitado(Estado estado) const
{
    return estado == RegistroAberto;
}

bool TfrmCadastroDeCorretores::confirmarExclusao()
{
    return Msg::question(this, QStringLiteral("Deseja realmente excluir esse registro?"), QStringLiteral("Atenção"));
}

bool TfrmCadastroDeCorretores::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where codcorretor1=?"),
                     {tabela()->value(QStringLiteral("codcorretor"))},
                     QStringLiteral("Verificando se o corretor está em algum seguro")))
        return true;
    Msg::show(this, QMessageBox::Critical, QStringLiteral("Informação"),
              QStringLiteral("Não posso excluir esse cadastro pelo fato desse código de corretor estar presente em "
                             "algum cadastros de seguros."));
    return false;
}
