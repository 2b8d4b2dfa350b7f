#pragma once
#include <QWidget>

class QButtonGroup;
class RecordBinder;
namespace Ui {
class VehicleDetails;
}

// The vehicle of a vehicle policy, on the kind-dependent page: make, type, years, usage, gearbox,
// chassis, plate, capacity, doors, accessories, fuel, glass cover and the optional equipment.
class VehicleDetails : public QWidget
{
    Q_OBJECT
public:
    VehicleDetails(RecordBinder *binder, QWidget *parent = nullptr);
    ~VehicleDetails() override;

    Ui::VehicleDetails *ui;
    QButtonGroup *rgCambio;
    QButtonGroup *rgAcessorio;
    QButtonGroup *rgCombustivel;
    QButtonGroup *rgCoberturaVidros;

    QList<QWidget *> dataControls() const;

signals:
    // The usage look-up was opened with the mouse: the lists are to be re-read.
    void listsWanted();

private:
    // The four accessory descriptions are shown while "Acessórios:" is "Sim"; choosing "Não" hides and
    // empties them.
    void showAccessories();
    void rgAcessorioClick();
    void edtAnoFabricacaoExit();

    RecordBinder *m_binder;
};
