#pragma once
#include "tfrmmodelo.h"
#include "data/prefixsearch.h"
#include "platform/listmodel.h"
#include <QList>
#include <QMessageBox>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class SearchAsYouType;
class QWidget;
class RecordBinder;
class RecordTable;

// The common registry window: a toolbar "Novo", "Alterar", "Salvar", "Cancelar", "Excluir", "Sair",
// a record page "Detalhes" bound to one row of the registry table, and a list page "Listagem" with a
// search box ("Edit1") that re-runs the list on every change (the typed text as a literal prefix of the
// name column) over a grid ("DBGrid1") whose rows open on double click or Enter. The list is read by
// key (ListModel), so it is as quick at its end as at its start; slow searches never queue up behind
// each other while the user types (SearchAsYouType).
//
// A registry supplies its differences: the table and its columns, the list's columns and order, the
// prompt, the record page's controls (bound through binder()), the defaults of a new row, and its
// delete rule (when Excluir is enabled, the question, the guard and its refusal). The list is re-run
// after every Salvar and every completed Excluir, so it never shows a deleted row nor misses a saved
// one.
class RegistryWindow : public TfrmModelo
{
    Q_OBJECT
public:
    // The window's state, which sets the toolbar.
    enum State {
        Browsing,  // browsing, no row opened
        RowOpened, // browsing, a row opened from the list
        Inserting,
        Editing
    };
    Q_ENUM(State)

    // Deleting a row: Excluir is enabled in the states listed; a click asks the question (when there
    // is one; No stops), runs the guard statement bound with the row's key and, when it finds a row,
    // shows the refusal and stops; otherwise deletes the row and shows the closing message (when there
    // is one).
    struct DeleteRule {
        QList<State> enabledIn; // empty: Excluir is never enabled
        QString question;       // Yes/No, caption "Atenção"
        QString guard;          // a statement with one "?" for the key, fetching one row at most
        QString guardPurpose;
        QString refusal;
        QString refusalCaption = QStringLiteral("Atenção");
        QMessageBox::Icon refusalIcon = QMessageBox::Warning;
        QString done;
        QString doneCaption = QStringLiteral("Informação");
    };

    struct Config {
        QString caption;
        QString table;
        QString keyColumn;
        QString nameColumn;   // searched by prefix
        QString listSelect;   // "select * from cadramos"
        QList<ListQuery::OrderColumn> orderBy; // {"ramo", "codramo"}: ends with the key
        QString searchPrompt; // empty: no search panel
        QList<ListModel::Column> gridColumns;
        DeleteRule deleteRule;
    };

    RegistryWindow(const Config &config, QWidget *parent);

    State state() const { return m_state; }
    RecordTable *table() const { return m_tbl; }
    RecordBinder *binder() const { return m_binder; }
    ListModel *list() const { return m_list; }
    QWidget *detailsPage() const { return m_tsDetalhes; }
    QWidget *listPage() const { return m_tsListagem; }
    QTabWidget *pages() const { return m_pages; }
    // The list page's panel above the grid, where a registry may add its filters.
    QWidget *searchPanel() const { return m_pnlPesquisa; }
    QLabel *prompt() const { return m_lblPrompt; }
    QLineEdit *searchBox() const { return m_edtPesquisa; }
    QTableView *grid() const { return m_grid; }

    QPushButton *btnNovo() const { return m_btnNovo; }
    QPushButton *btnAlterar() const { return m_btnAlterar; }
    QPushButton *btnSalvar() const { return m_btnSalvar; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }
    QPushButton *btnExcluir() const { return m_btnExcluir; }
    QPushButton *btnSair() const { return m_btnSair; }

    // The commands, as the toolbar buttons run them.
    void btnNovoClick();
    void btnAlterarClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnExcluirClick();
    void btnSairClick();
    // Opens the list's current row on the record page (double click or Enter in the grid).
    void openRowFromList();
    // Re-runs the list with the search box's text; throws DbError.
    void search();
    // search(), an error shown over the window rather than thrown.
    void refreshList();
    // The search box's typing, which runs refreshList().
    SearchAsYouType *typing() const { return m_typing; }

protected:
    // Call at the end of the derived constructor, after the record page is built: runs the list,
    // applies the focus colours and accessible names, shows "Detalhes".
    void initialize();

    // The list statement for the typed text; by default the name column's literal prefix.
    virtual ListQuery searchStatement(const QString &typed) const;
    // The defaults of a new row (after RecordTable::insert()).
    virtual void setDefaults() {}
    // The question of the delete rule answered No.
    virtual void deleteDeclined() {}
    // Before posting (after the widgets were written into the row); false stops Salvar, the row still
    // pending.
    virtual bool beforeSave() { return true; }
    virtual void afterSave() {}
    // The window entered another state (after the buttons were set).
    virtual void stateChanged() {}
    // Sets the toolbar for `state`; registries whose buttons differ override it (and may call it).
    virtual void applyButtons(State state);

    void setState(State state);
    // Builds a code-and-name record page ("&Código:" shown only, `caption` over the name's upper-case box).
    QLineEdit *buildCodeAndNamePage(const QString &caption, const char *name, int maxLength, QLineEdit **code);
    // Puts the focus in the record page's first control that takes typing.
    void focusFirstField();
    const Config &config() const { return m_config; }

private:
    void buildScreen();
    // Enters `state` on the record page, the focus in its first field.
    void editOnDetailsPage(State state);
    // The delete rule's question and guard; false stops the delete.
    bool mayDelete();

    Config m_config;
    State m_state = Browsing;
    RecordTable *m_tbl = nullptr;
    RecordBinder *m_binder = nullptr;
    ListModel *m_list = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_tsDetalhes = nullptr;
    QWidget *m_tsListagem = nullptr;
    QWidget *m_pnlPesquisa = nullptr;
    QLabel *m_lblPrompt = nullptr;
    QLineEdit *m_edtPesquisa = nullptr;
    QTableView *m_grid = nullptr;
    SearchAsYouType *m_typing = nullptr;
    QPushButton *m_btnNovo = nullptr;
    QPushButton *m_btnAlterar = nullptr;
    QPushButton *m_btnSalvar = nullptr;
    QPushButton *m_btnCancelar = nullptr;
    QPushButton *m_btnExcluir = nullptr;
    QPushButton *m_btnSair = nullptr;
};
