#pragma once
#include "platform/listmodel.h"
#include "shell/tfrmmodelo.h"
#include <QString>
#include <QVariantList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class RecordBinder;
class RecordTable;

// The common registry window: a toolbar "Novo", "Alterar", "Salvar", "Cancelar", "Excluir", "Sair",
// a record page "Detalhes" bound to one row of the registry table, and a list page "Listagem" with a
// search box that re-runs the list on every change (the typed text as a literal prefix of the name
// column) over a grid whose rows open on double click or Enter.
//
// A registry supplies its differences: the table and its columns, the list's columns and order, the
// prompt, the record page's controls (bound through binder()), the defaults of a new row, when Excluir
// is enabled, its confirmation and guard. The list is re-run after every Salvar and every completed
// Excluir, so it never shows a deleted row nor misses a saved one.
class RegistryWindow : public TfrmModelo
{
    Q_OBJECT
public:
    // The window's state, which sets the toolbar.
    enum Estado {
        Navegando,     // browsing, no row opened
        RegistroAberto, // browsing, a row opened from the list
        Inserindo,
        Alterando
    };
    Q_ENUM(Estado)

    struct Config {
        QString caption;
        QString table;
        QString keyColumn;
        QString nameColumn;       // searched by prefix and the list's order
        QString listSelect;       // "select * from cadramos"
        QString orderBy;          // "order by ramo"
        QString searchPrompt;     // empty: no search panel
        QList<ListModel::Column> gridColumns;
    };

    RegistryWindow(const Config &config, QWidget *parent);

    Estado estado() const { return m_estado; }
    RecordTable *tabela() const { return m_tbl; }
    RecordBinder *binder() const { return m_binder; }
    ListModel *lista() const { return m_lista; }
    QWidget *pagDetalhes() const { return m_tsDetalhes; }
    QWidget *pagListagem() const { return m_tsListagem; }
    QTabWidget *paginas() const { return m_paginas; }
    // The list page's panel above the grid, where a registry may add its filters.
    QWidget *painelPesquisa() const { return m_pnlPesquisa; }
    QLabel *lblPrompt() const { return m_lblPrompt; }
    QLineEdit *edtPesquisa() const { return m_edtPesquisa; }
    QTableView *grade() const { return m_grade; }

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
    void abrirRegistroDaLista();
    // Re-runs the list with the search box's text.
    void pesquisar();
    // pesquisar(), an error shown over the window rather than thrown.
    void atualizarLista();

protected:
    // Call at the end of the derived constructor, after the record page is built: runs the list,
    // applies the focus colours and accessible names, shows "Detalhes".
    void iniciar();

    // The list statement for the typed text; by default the name column's literal prefix. Returns the
    // statement (with "?" placeholders) and fills *values.
    virtual QString comandoPesquisa(const QString &texto, QVariantList *values) const;
    // The defaults of a new row (after RecordTable::insert()).
    virtual void valoresPadrao() {}
    // Whether Excluir is enabled in this state; by default never.
    virtual bool excluirHabilitado(Estado estado) const;
    // The confirmation before deleting; by default none.
    virtual bool confirmarExclusao() { return true; }
    // The delete guard: false (after showing its warning) refuses the delete.
    virtual bool podeExcluir() { return true; }
    // After a completed delete (the list already re-run).
    virtual void aposExcluir() {}
    // Before posting (after the widgets were written into the row); false stops Salvar, the row still
    // pending.
    virtual bool antesDeSalvar() { return true; }
    virtual void aposSalvar() {}
    // The window entered another state (after the buttons were set).
    virtual void estadoMudou() {}
    // Sets the toolbar for `estado`; registries whose buttons differ override it (and may call it).
    virtual void aplicarBotoes(Estado estado);

    void setEstado(Estado estado);
    // Builds a code-and-name record page ("&Código:" shown only, `rotulo` over the name's upper-case box).
    QLineEdit *paginaCodigoENome(const QString &rotulo, const char *nome, int tamanho, QLineEdit **codigo);
    // Puts the focus in the record page's first control that takes typing.
    void focarPrimeiroCampo();
    const Config &config() const { return m_config; }

private:
    void montarTela();
    // Enters `estado` on the record page, the focus in its first field.
    void editarNosDetalhes(Estado estado);

    Config m_config;
    Estado m_estado = Navegando;
    RecordTable *m_tbl = nullptr;
    RecordBinder *m_binder = nullptr;
    ListModel *m_lista = nullptr;
    QTabWidget *m_paginas = nullptr;
    QWidget *m_tsDetalhes = nullptr;
    QWidget *m_tsListagem = nullptr;
    QWidget *m_pnlPesquisa = nullptr;
    QLabel *m_lblPrompt = nullptr;
    QLineEdit *m_edtPesquisa = nullptr;
    QTableView *m_grade = nullptr;
    QPushButton *m_btnNovo = nullptr;
    QPushButton *m_btnAlterar = nullptr;
    QPushButton *m_btnSalvar = nullptr;
    QPushButton *m_btnCancelar = nullptr;
    QPushButton *m_btnExcluir = nullptr;
    QPushButton *m_btnSair = nullptr;
};
