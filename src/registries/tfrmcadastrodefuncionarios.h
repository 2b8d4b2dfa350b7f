#pragma once
#include "data/employeestatements.h"
#include "forms/registrywindow.h"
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

    // The items of "Tipo:" (ids of grpTipo): active, inactive or all employees.
    using Kind = EmployeeStatements::Kind;
    Kind kind() const { return m_kind; }

    // The list's statement and its bound values as they stand: the printed list "Relação de
    // Funcionários" runs exactly this, so it prints the employees listed, in list order.
    QString listStatement() const;
    QVariantList listValues() const;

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

    // Handlers. A kind chosen by any means (a click, the keyboard, an assistive tool) runs rgTipoClick.
    void rgTipoClick(int kind);
    void btnImprimirClick();
    // "Relação de Funcionários" over exactly the listed employees, in list order.
    std::unique_ptr<Report> report() const;
    // Shows "Percentuais de Comissão:" for a producer only.
    void rgRecebeComissaoClick();

protected:
    ListQuery searchStatement(const QString &typed) const override;
    void setDefaults() override;
    bool beforeSave() override;
    void afterSave() override;
    void stateChanged() override;

private:
    // Sets the kind and the print button's caption, without running the list; false for an unknown kind.
    bool applyKind(int kind);
    void buildDetailsPage();
    void buildListPage();

    Kind m_kind = EmployeeStatements::Active;
    QList<QWidget *> m_controls; // enabled only while inserting or editing
};
