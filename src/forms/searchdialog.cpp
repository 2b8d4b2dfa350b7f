/*
 * Builds a search dialog whose list is run again from the box's text, and hands the chosen row to
 * the derived chosen(). The constructor lays out the prompt, box and grid, and hooks
 * SearchAsYouType to Edit1Change(). It wires the double click, Enter in the grid and, optionally,
 * Enter anywhere to escolher(), then fills the list once from the empty box. escolher() passes the
 * current row's record, or an empty one, and closes the dialog when chosen() returns true.
 */
#include "searchdialog.h"
#include "data/prefixsearch.h"
#include "forms/forms.h"
#include "forms/searchasyoutype.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

SearchDialog::SearchDialog(const Config &config, QWidget *owner) : TfrmModelo(owner), m_config(config)
{
    setWindowTitle(config.caption);

    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);

    auto *conteudo = new QVBoxLayout(pnlConteudo());
    conteudo->setContentsMargins(6, 6, 6, 6);
    auto *linha = new QHBoxLayout;
    Edit1 = Forms::named(new UpperLineEdit(pnlConteudo()), "Edit1");
    lblPrompt = Forms::label(config.prompt, Edit1, pnlConteudo());
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    linha->addWidget(lblPrompt);
    linha->addWidget(Edit1, 1);
    conteudo->addLayout(linha);

    qryLista = new ListModel(this);
    qryLista->setObjectName(QStringLiteral("qryLista"));
    qryLista->setColumns(config.columns);
    DBGrid1 = Forms::named(new QTableView(pnlConteudo()), "DBGrid1");
    ListModel::setupView(DBGrid1, qryLista);
    conteudo->addWidget(DBGrid1, 1);

    // Parented to Edit1, the helper lives as long as the box; its callback is Edit1Change().
    new SearchAsYouType(Edit1, [this] { Edit1Change(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, &SearchDialog::escolher);
    // The base window has moved the focus on already; Enter in the grid chooses.
    Forms::enterOpens(DBGrid1, [this] { escolher(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    if (config.chooseAnywhere)
        for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
            // Enter anywhere in the dialog chooses the highlighted row.
            auto *shortcut = new QShortcut(key, this);
            // WindowShortcut lets Enter choose from any control of the dialog, the search box
            // included.
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, &SearchDialog::escolher);
        }

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(620, 420);
    Edit1Change();
}

void SearchDialog::Edit1Change()
{
    try {
        qryLista->setQuery(PrefixSearch::build(m_config.select, m_config.nameColumn, Edit1->text(),
                                               {m_config.nameColumn, m_config.keyColumn}));
        // The first row becomes current after each run, so Enter or a choice without moving picks
        // it at once.
        if (qryLista->rowCount() > 0)
            DBGrid1->setCurrentIndex(qryLista->index(0, 0));
    } catch (const std::exception &e) {
        // A failed statement shows its message and leaves the grid as the model left it; the
        // dialog stays open.
        Msg::exception(this, e);
    }
}

void SearchDialog::escolher()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    // The row check guards against a current index beyond the list's rows. Either way chosen()
    // gets a record, empty when there is no valid row.
    const QSqlRecord row = atual.isValid() && atual.row() < qryLista->rowCount() ? qryLista->record(atual.row())
                                                                                 : QSqlRecord();
    if (chosen(row))
        close();
}

void SearchDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Reached only by double clicks that no child widget handles. Without chooseAnywhere they go
    // on to the base class.
    if (m_config.chooseAnywhere) {
        escolher();
        return;
    }
    TfrmModelo::mouseDoubleClickEvent(event);
}
