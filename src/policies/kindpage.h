#pragma once
#include <QWidget>

class CoverageItems;
class Dependents;
class MaskedEdit;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class RecordBinder;
class VehicleDetails;

// The policy window's second page, which follows the kind of insurance: the vehicle (filling the page)
// or, above the coverage items, the risk address (property), the insured good (franchise,
// miscellaneous, RCO), the dependents (life) or the aircraft (aircraft).
class KindPage : public QWidget
{
    Q_OBJECT
public:
    KindPage(RecordBinder *binder, QWidget *parent = nullptr);

    // The page's caption for a kind ("Detalhes do Veículo", ...); empty for an unknown kind.
    static QString caption(const QString &especie);

    VehicleDetails *veiculo;
    // "Endereço de Risco:"
    QGroupBox *grpEnderecoRisco;
    QLineEdit *edtRiscoEndereco;
    QLineEdit *edtRiscoBairro;
    QLineEdit *edtRiscoCidade;
    QLineEdit *edtRiscoUF;
    MaskedEdit *edtRiscoCEP;
    // "Dados das Coberturas:" (the insured good)
    QGroupBox *grpBemSegurado;
    QLineEdit *edtBemSegurado;
    // "Detalhes da Aeronave:"
    QGroupBox *grpAeronave;
    QLineEdit *edtAnoFabAeronave;
    QLineEdit *edtModelAeronave;
    QLineEdit *edtQtTripulante;
    QLineEdit *edtQtPassageiros;
    QLineEdit *edtQtColos;
    QLineEdit *edtPesoMaxAeronave;
    QLineEdit *edtPesoBagagens;
    QComboBox *lcbUtilidadeAeronave;
    QButtonGroup *rgTipoAeronave;
    Dependents *dependentes;
    CoverageItems *coberturas;

    // Shows exactly the groups of the kind; an empty kind changes nothing.
    void applyKind(const QString &especie);
    QList<QWidget *> dataControls() const;

signals:
    // A usage look-up was opened with the mouse: the lists are to be re-read.
    void listsWanted();

private:
    void montarEnderecoRisco();
    void montarBemSegurado();
    void montarAeronave();
    void edtRiscoCEPExit();

    RecordBinder *m_binder;
};
