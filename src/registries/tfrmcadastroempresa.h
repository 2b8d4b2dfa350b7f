#pragma once
#include <QDialog>
#include <QList>

class MaskedEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RecordBinder;
class RecordTable;

// The company (the first row of cadempresa): documents and address, partners, accountant. Not a
// base window: a fixed 662x509 dialog without title-bar buttons where Enter does not move the focus
// (centred, Enter and Esc handled as the base window does: WindowBehaviour).
// "Alterar" edits the first row, or inserts it when the table has none. Leaving the company's CNPJ
// box or one of the three CPF boxes checks the number's check digits; a wrong, blank or incomplete
// number is reported and the focus goes back into the box (it does not stop "Salvar").
class TfrmCadastroEmpresa : public QDialog
{
    Q_OBJECT
public:
    enum State { Browsing, Editing };
    Q_ENUM(State)

    explicit TfrmCadastroEmpresa(QWidget *parent);

    State state() const { return m_state; }
    RecordTable *table() const { return m_tbl; }

    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();

    // The check digits of a CNPJ typed "dd.ddd.ddd/dddd-dd" (its base may hold capital letters:
    // "AB.CDE.FGH/0001-95") / a CPF typed "ddd.ddd.ddd-dd", read by position. A blank or missing
    // position fails the check.
    static bool cnpjDigitsMatch(const QString &texto);
    static bool cpfDigitsMatch(const QString &texto);

    static constexpr int Largura = 662;
    static constexpr int Altura = 509;

    QPushButton *btnAlterar = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnSair = nullptr;
    QTabWidget *PageControl1 = nullptr;

    // "Dados da Empresa"
    MaskedEdit *edtCNPJ = nullptr;
    QLineEdit *edtIE = nullptr;
    QLineEdit *edtDtConstituicao = nullptr;
    QLineEdit *edtRazaoSocial = nullptr;
    QLineEdit *edtFantasia = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    QLineEdit *edtUF = nullptr;
    MaskedEdit *edtCEP = nullptr;
    MaskedEdit *edtTelefone = nullptr;
    MaskedEdit *edtTelefone2 = nullptr;
    MaskedEdit *edtFax = nullptr;
    QLineEdit *edtEmail = nullptr;
    QLineEdit *edtMensagem = nullptr;
    // "Dados Sócios"
    QLineEdit *edtSocio1 = nullptr;
    QLineEdit *edtEnderecoSocio1 = nullptr;
    QLineEdit *edtBairroSocio1 = nullptr;
    QLineEdit *edtCidadeSocio1 = nullptr;
    QLineEdit *edtUFSocio1 = nullptr;
    MaskedEdit *edtCPFSocio1 = nullptr;
    QLineEdit *edtIdentidadeSocio1 = nullptr;
    MaskedEdit *edtTelSocio1 = nullptr;
    MaskedEdit *edtCelSocio1 = nullptr;
    QLineEdit *edtSocio2 = nullptr;
    QLineEdit *edtEnderecoSocio2 = nullptr;
    QLineEdit *edtBairroSocio2 = nullptr;
    QLineEdit *edtCidadeSocio2 = nullptr;
    QLineEdit *edtUFSocio2 = nullptr;
    MaskedEdit *edtCPFSocio2 = nullptr;
    QLineEdit *edtIdentidadeSocio2 = nullptr;
    MaskedEdit *edtTelSocio2 = nullptr;
    MaskedEdit *edtCelSocio2 = nullptr;
    // "Dados Contador"
    QLineEdit *edtEmpCont = nullptr;
    MaskedEdit *edtCNPJCont = nullptr;
    QLineEdit *edtEnderecoCont = nullptr;
    QLineEdit *edtNumeroCont = nullptr;        // always enabled
    QLineEdit *edtComplementoCont = nullptr;   // always enabled
    QLineEdit *edtCodMuniIbgeCont = nullptr;   // always enabled
    QLineEdit *edtBairroCont = nullptr;
    QLineEdit *edtCidadeCont = nullptr;
    QLineEdit *edtUFCont = nullptr;
    MaskedEdit *edtCEPCont = nullptr;
    MaskedEdit *edtTelCont = nullptr;
    MaskedEdit *edtFaxCont = nullptr;
    MaskedEdit *edtCelCont = nullptr;
    QLineEdit *edtContador = nullptr;
    QLineEdit *edtCRCCont = nullptr;
    MaskedEdit *edtCPFCont = nullptr;
    QLineEdit *edtIdentidadeCont = nullptr;
    QLineEdit *edtEmailCont = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildScreen();
    void setState(State state);
    // The check of a box that lost the focus (queued after the focus moved).
    void check(MaskedEdit *box);

    State m_state = Browsing;
    RecordTable *m_tbl = nullptr;
    RecordBinder *m_binder = nullptr;
    QList<QWidget *> m_boxes;           // every box, enabled only while editing
    QList<QLineEdit *> m_alwaysEnabled;
    bool m_changingState = false;       // no checks while the window itself moves the focus
    bool m_checking = false;
};
