#pragma once
#include "forms/tfrmmodelo.h"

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
    enum State { Browsing, Inserting, Editing };
    Q_ENUM(State)

    explicit TfrmCadPerfil(QWidget *parent);

    State state() const { return m_state; }
    RecordTable *table() const { return m_tbl; }
    ListModel *list() const { return m_list; }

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
    void setState(State state);
    void showInsertionPanel(bool visible);
    void reread(const QVariant &key);

    State m_state = Browsing;
    bool m_chosen = false;
    RecordTable *m_tbl = nullptr;
    ListModel *m_list = nullptr;
};
