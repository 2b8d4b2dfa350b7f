#pragma once
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QButtonGroup;
class RecordBinder;
namespace Ui {
class CoverPage;
}

// The policy window's page "Capa": the proposal's numbers, the client, the insurer, the line, the
// period of cover, the registration data and the kind selector "Tipo de Seguro:". The page keeps its
// own rules (blank proposal and item, end of cover, the insurer's address, the client shown); the
// window runs the look-ups and checks that involve the whole policy through the signals.
class CoverPage : public QWidget
{
    Q_OBJECT
public:
    // The especie of each radio of "Tipo de Seguro:", in their order.
    static const QStringList Kinds;

    CoverPage(RecordBinder *binder, QWidget *parent = nullptr);
    ~CoverPage() override;

    Ui::CoverPage *ui;
    QButtonGroup *rgTipoSeguro;

    // The kind whose radio is selected ("" when none is).
    QString chosenKind() const;
    // qryCliente: shows the client with this code (name, address, type); false, with the texts
    // cleared, when there is none.
    bool showClient(const QVariant &codcli);
    void clearClient();
    // The bound controls that HabilitaCampos/DesabilitaCampos enable and disable (not the kind selector).
    QList<QWidget *> dataControls() const;
    // Enables the kind selector (only while a new policy is entered).
    void setKindSelectorEnabled(bool on);

signals:
    // "Código" of the client was left.
    void clientCodeLeft();
    // "Nº da Propósta:" or "Item:" was left (after the blank rule).
    void proposalLeft();
    // The user picked a kind.
    void kindChosen();
    // A look-up group was clicked or a look-up opened with the mouse: the lists are to be re-read.
    void listsWanted();

private:
    void edtPropostaExit();
    void edtNumItemExit();
    void edtInicioVigenciaExit();
    void showInsurer();
    bool editing() const;

    RecordBinder *m_binder;
};
