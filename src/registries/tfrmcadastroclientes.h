#pragma once
#include "forms/registrywindow.h"

class DateEdit;
class MaskedEdit;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// Clients (cadcliente): persons and companies. The record page shows the documents of the client's
// kind only; CPF and CNPJ are validated and CPF, CNPJ and RG searched for duplicates as the user leaves
// each field; a client needs a name; the list is searched by name, CPF or CNPJ; a client with policies
// cannot be deleted.
class TfrmCadastroClientes : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroClientes(QWidget *parent);

    // The filters of the list ("Filtros"): the column the search box searches.
    enum Filter { FilterName, FilterCpf, FilterCnpj };
    Filter filter() const { return m_filter; }

    // "Detalhes"
    QLineEdit *edtCodCli = nullptr;
    MaskedEdit *edtCNPJ = nullptr;
    QLineEdit *edtIE = nullptr;
    MaskedEdit *edtCPF = nullptr;
    DateEdit *edtDtNascimento = nullptr;
    QButtonGroup *rgTipoFJ = nullptr; // "Pessoa Jurídica", "Pessao Física"
    QRadioButton *rbJuridica = nullptr;
    QRadioButton *rbFisica = nullptr;
    QLineEdit *edtOrgExp = nullptr;
    QLineEdit *edtRG = nullptr;
    DateEdit *edtDtEmissaoRG = nullptr;
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    QLineEdit *edtUF = nullptr;
    QLineEdit *edtComplemento = nullptr;
    MaskedEdit *edtCEP = nullptr;
    MaskedEdit *edtTel1 = nullptr;
    MaskedEdit *edtTel2 = nullptr;
    MaskedEdit *edtTel3 = nullptr;
    QButtonGroup *rgEstadoCivil = nullptr;
    QButtonGroup *rgSexo = nullptr;
    QLabel *lblCNPJ = nullptr;
    QLabel *lblIE = nullptr;
    QLabel *lblCPF = nullptr;
    QLabel *lblDtNascimento = nullptr;
    QLabel *lblOrgExp = nullptr;
    QLabel *lblRG = nullptr;
    QLabel *lblDtEmissaoRG = nullptr;

    // "Observações"
    QWidget *tsObservacoes = nullptr;
    QComboBox *lcbCodFunc = nullptr;
    QPlainTextEdit *memObs = nullptr;

    // "Listagem"
    QGroupBox *rgFiltros = nullptr;
    QButtonGroup *grpFiltros = nullptr; // "Cliente", "CPF", "CNPJ"

    // Handlers, as the window runs them when the focus leaves a field or a filter is chosen (by a click,
    // the keyboard or an assistive tool).
    void edtClienteExit();
    void edtCPFExit();
    void edtCNPJExit();
    void edtRGExit();
    void edtlocalizaclienteExit();
    void rgFiltrosClick(int filtro);
    // Shows the documents of the chosen kind; clears and hides the other kind's.
    void rgTipoFJClick();

protected:
    ListQuery searchStatement(const QString &typed) const override;
    void setDefaults() override;
    void deleteDeclined() override;
    bool beforeSave() override;
    void stateChanged() override;

private:
    // Sets the filter, its prompt and the search box, without running the list; false for an unknown filter.
    bool applyFilter(int filter);
    void buildDetailsPage();
    void buildNotesPage();
    void buildFilters();
    bool editing() const;
    // Whether another client holds this value in `column`; the client being changed does not count.
    bool heldByAnother(const QString &column, const QString &value) const;
    // The duplicate step of a document: warning when another client holds it; Salvar from the result.
    bool checkDuplicate(const QString &column, const QString &value, const QString &warning);
    // The validity question of a document: Yes puts the focus back, No empties the field.
    void askToCorrect(MaskedEdit *edt, const QString &question);
    // A shown document's check on leaving its field: the validity question unless `valid`, then the
    // duplicate step.
    void checkDocument(MaskedEdit *edt, bool valid, const QString &question, const QString &column,
                       const QString &warning);

    Filter m_filter = FilterName;
    QList<QWidget *> m_controls; // enabled only while inserting or editing
};
