#pragma once
#include "forms/tfrmmodelo.h"
#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RecordBinder;
class RecordTable;

// The profile editor: the profile's name and its 26 rights as check boxes on three pages. A right
// that is null shows undetermined until its box is clicked. "Sair", the only way out, saves the name
// and the rights as they stand.
class TfrmDetalhesPerfil : public TfrmModelo
{
    Q_OBJECT
public:
    struct Right {
        QString column;  // rights column of cadperfil
        QString caption; // the check box's caption
        QString page;    // "Cadastros", "Operações", "Relatórios"
    };
    // The rights in the order the editor shows them.
    static const QList<Right> &rights();

    TfrmDetalhesPerfil(const QVariant &codPerfil, QWidget *parent);

    RecordTable *table() const { return m_tbl; }
    // The check box of a rights column (objectName "chk" + the column).
    QCheckBox *checkBox(const QString &column) const;

    // Saves the row and closes the window; a failed save is shown and the window stays open.
    void btnSairClick();

    QLineEdit *edtPerfil = nullptr;
    QPushButton *btnSair = nullptr;
    QTabWidget *PageControl1 = nullptr;

private:
    RecordTable *m_tbl = nullptr;
    RecordBinder *m_binder = nullptr;
};
