#pragma once
#include "registrywindow.h"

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

    // The filters of the list ("Filtros").
    enum Filtro { FiltroCliente, FiltroCPF, FiltroCNPJ };
    Filtro filtro() const { return m_filtro; }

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

    // Handlers, as the window runs them when the focus leaves a field or a filter is chosen.
    void edtClienteExit();
    void edtCPFExit();
    void edtCNPJExit();
    void edtRGExit();
    void edtlocalizaclienteExit();
    void rgFiltrosClick(int filtro);
    // Shows the documents of the chosen kind; clears and hides the other kind's.
    void rgTipoFJClick();

protected:
    QString comandoPesquisa(const QString &texto, QVariantList *values) const override;
    void valoresPadrao() override;
    bool excluirHabilitado(Estado estado) const override;
    bool confirmarExclusao() override;
    bool podeExcluir() override;
    void aposExcluir() override;
    bool antesDeSalvar() override;
    void estadoMudou() override;

private:
    // Sets the filter, its prompt and the search box, without running the list; false for an unknown filter.
    bool aplicarFiltro(int filtro);
    void montarDetalhes();
    void montarObservacoes();
    void montarFiltros();
    bool editando() const;
    // Whether another client holds this value in `column`; the client being changed does not count.
    bool duplicado(const QString &column, const QString &value) const;
    // The duplicate step of a document: warning when another client holds it; Salvar from the result.
    bool verificaDuplicado(const QString &column, const QString &value, const QString &aviso);
    // The validity question of a document: Yes puts the focus back, No empties the field.
    void perguntaCorrecao(MaskedEdit *edt, const QString &pergunta);
    // A shown document's check on leaving its field: the validity question unless `valido`, then the duplicate step.
    void verificaDocumento(MaskedEdit *edt, bool valido, const QString &pergunta, const QString &column,
                           const QString &aviso);

    Filtro m_filtro = FiltroCliente;
    QList<QWidget *> m_controles; // enabled only while inserting or editing
};
