#pragma once
#include <QGroupBox>
#include <QVariant>

class ListModel;
class QLineEdit;
class QPushButton;
class QTableView;

// The group "Dados dos Dependentes" of a life policy: the persons named as dependents
// (cadsegurosdependentes), inserted by name and deleted from the grid's menu, written at once.
class Dependents : public QGroupBox
{
    Q_OBJECT
public:
    explicit Dependents(QWidget *parent = nullptr);

    QLineEdit *edtDependente;
    QPushButton *btnInserirDependente;
    QTableView *grdDependentes;
    ListModel *qryDependentes;

    // Reads the policy's dependents (none for a null code).
    void load(const QVariant &codseguros);

    void btnInserirDependenteClick();
    // "Excluir Dependentes" of the grid's menu: the grid's current dependent.
    void excluirDependentesClick();

private:
    QVariant m_codseguros;
};
