#pragma once
#include "registrywindow.h"
#include <memory>

class Report;

class DateEdit;
class MaskedEdit;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// Employees and producers (cadfunc). An employee marked "Comissionado" is a producer and carries four
// commission percentages. Employees are never deleted; the list is filtered by active, inactive or all
// employees and can be printed as it stands.
class TfrmCadastroDeFuncionarios : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroDeFuncionarios(QWidget *parent);

    // The items of "Tipo:".
    enum Tipo { TipoAtivo, TipoInativo, TipoTodos };
    Tipo tipo() const { return m_tipo; }

    // The list's statement and its bound values as they stand: the printed list "Relação de
    // Funcionários" runs exactly this, so it prints the employees listed, in list order.
    QString comandoLista() const;
    QVariantList valoresLista() const;

    // "Detalhes"
    QLineEdit *edtCodFunc = nullptr;
    QButtonGroup *rgRecebeComissao = nullptr; // "Sim" = "S", "Não" = "N"
    QRadioButton *rbComissionadoSim = nullptr;
    QRadioButton *rbComissionadoNao = nullptr;
    QButtonGroup *rgSexo = nullptr;
    QGroupBox *gbComissao = nullptr; // "Percentuais de Comissão:"
    QLineEdit *edtPercComiss = nullptr;
    QLineEdit *edtPercComissRCF = nullptr;
    QLineEdit *edtPercComissAPP = nullptr;
    QLineEdit *edtPercComiss24hs = nullptr;
    QButtonGroup *rgAtivo = nullptr;
    QRadioButton *rbAtivoSim = nullptr;
    QRadioButton *rbAtivoNao = nullptr;
    QLineEdit *edtNome = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    MaskedEdit *edtCep = nullptr;
    MaskedEdit *edtCpf = nullptr;
    QLineEdit *edtIdentidade = nullptr;
    QLineEdit *edtCtps = nullptr;
    QLineEdit *edtPis = nullptr;
    QLineEdit *edtTitulo = nullptr;
    QLineEdit *edtReservista = nullptr;
    QLineEdit *edtSro = nullptr;
    DateEdit *edtDtNascimento = nullptr;
    DateEdit *edtDtAdmissao = nullptr;
    DateEdit *edtDtDemissao = nullptr;
    DateEdit *edtDtCadastro = nullptr;
    QLineEdit *edtFuncao = nullptr;
    MaskedEdit *edtTel1 = nullptr;
    MaskedEdit *edtTel2 = nullptr;
    MaskedEdit *edtTel3 = nullptr;

    // "Listagem"
    QGroupBox *rgTipo = nullptr;
    QButtonGroup *grpTipo = nullptr; // "Ativo", "Inativo", "Todos"
    QPushButton *btnImprimir = nullptr;

    // Handlers.
    void rgTipoClick(int tipo);
    void btnImprimirClick();
    // "Relação de Funcionários" over exactly the listed employees, in list order.
    std::unique_ptr<Report> relatorio() const;
    // Shows "Percentuais de Comissão:" for a producer only.
    void rgRecebeComissaoClick();

protected:
    QString comandoPesquisa(const QString &texto, QVariantList *values) const override;
    void valoresPadrao() override;
    bool antesDeSalvar() override;
    void aposSalvar() override;
    void estadoMudou() override;

private:
    // Sets the type and the print button's caption, without running the list; false for an unknown type.
    bool aplicarTipo(int tipo);
    void montarDetalhes();
    void montarListagem();

    Tipo m_tipo = TipoAtivo;
    QList<QWidget *> m_controles; // enabled only while inserting or editing
};
