#pragma once
#include "shell/tfrmmodelo.h"

class ListModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class RecordTable;

// The profile list (cadperfil): a grid of the profiles, a small panel to name a new one, and
// "Alterar", which opens the profile editor on the chosen profile. A new profile grants nothing
// until its rights are ticked in the editor.
class TfrmCadPerfil : public TfrmModelo
{
    Q_OBJECT
public:
    enum Estado { Navegando, Inserindo, Alterando };
    Q_ENUM(Estado)

    explicit TfrmCadPerfil(QWidget *parent);

    Estado estado() const { return m_estado; }
    RecordTable *tabela() const { return m_tbl; }
    ListModel *lista() const { return m_lista; }

    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSairClick();
    // Double click (or Enter) on the grid: the row becomes current and "Alterar" is enabled.
    void DBGrid1DblClick();

    QPushButton *btnNovo = nullptr;
    QPushButton *btnAlterar = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTableView *DBGrid1 = nullptr;
    // The insertion panel.
    QFrame *pnlInclusao = nullptr;
    QLabel *lblTituloInclusao = nullptr;
    QLineEdit *edtNomePerfil = nullptr;
    QPushButton *btnSalvarInclusao = nullptr;
    QPushButton *btnCancelarInclusao = nullptr;

private:
    void setEstado(Estado estado);
    void mostrarPainel(bool visivel);
    void reler(const QVariant &chave);

    Estado m_estado = Navegando;
    bool m_escolhido = false;
    RecordTable *m_tbl = nullptr;
    ListModel *m_lista = nullptr;
};
