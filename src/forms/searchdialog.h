#pragma once
#include "forms/tfrmmodelo.h"
#include "platform/listmodel.h"
#include <QSqlRecord>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The search dialog: a prompt, an upper-case search box (Edit1) that runs the list again on every
// change with the typed text as a literal prefix of the name column (ordered by name, then key, read
// by key page by page; keys waiting behind a slow search are gathered: SearchAsYouType), the
// grid, and "Sair". A row is chosen by a double click or Enter in the grid (and, where the
// configuration says so, Enter anywhere or a double click on the dialog's free area); the dialog hands
// the row to chosen() and closes. A choice on an empty list hands an empty record.
class SearchDialog : public TfrmModelo
{
    Q_OBJECT
public:
    struct Config {
        QString caption;
        QString prompt;
        QString select;     // "select * from cadcliente"
        QString nameColumn; // searched by prefix, the order
        QString keyColumn;  // breaks ties in the order
        QList<ListModel::Column> columns;
        // Enter anywhere and a double click on the free area choose too.
        bool chooseAnywhere = false;
    };

    SearchDialog(const Config &config, QWidget *owner);

    QLabel *lblPrompt;
    QLineEdit *Edit1;
    QPushButton *btnSair;
    QTableView *DBGrid1;
    ListModel *qryLista;

    const Config &config() const { return m_config; }
    // Runs the list for the search box's text (errors shown).
    void Edit1Change();
    // Chooses the grid's current row (an empty record when the list is empty).
    void escolher();

protected:
    // A choice: the dialog closes afterwards unless this returns false.
    virtual bool chosen(const QSqlRecord &row) = 0;

    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Config m_config;
};
