#pragma once
#include <QObject>
#include <QString>
#include <QVariant>

class LookupCombo;
class QCheckBox;
class QLabel;
class QWidget;

// One filter of a report window: a check box asking whether to use the filter, a look-up list disabled
// until the box is ticked, a caption naming the choice and a display of the chosen name ("all" text while
// the filter is off). The filter's value is the key of the list's current row, so a filter ticked without
// choosing uses the first row. Ticking, unticking and closing the list emit changed().
//
// A filter without a check-box caption is always on (the analytic window's producer); setOn() turns a
// filter on or off from elsewhere (the analytic window's "Todos os Corretores").
class ReportFilterRow : public QObject
{
    Q_OBJECT
public:
    struct Config {
        QString name;          // object-name stem: "Corretor" gives chkCorretor, lcbCorretor, lblCorretor
        QString checkCaption;  // "Usa o Filtro do Corretor?"; empty: always on, no check box
        QString choiceCaption; // "Selecione o Corretor Desejado:"
        QString allText;       // "TODOS OS CORRETORES", shown at opening
        QString sql;           // "select * from cadcorretor order by corretor"
        QString keyField;      // "codcorretor"
        QString nameField;     // "corretor"
        bool rereadOnMouse = false;
        QString allTextAfterUntick; // shown once unticked, when it differs from allText
    };

    ReportFilterRow(const Config &config, QWidget *parent);

    const Config &config() const { return m_config; }
    QCheckBox *check() const { return m_check; } // nullptr for a filter always on
    LookupCombo *list() const { return m_list; }
    QLabel *caption() const { return m_caption; }
    QLabel *display() const { return m_display; }

    bool isOn() const { return m_on; }
    void setOn(bool on);
    // The key of the list's current row while on; null while off.
    QVariant value() const;
    // The current row's name (also while off).
    QString currentName() const;
    // What the name display shows.
    QString displayText() const;
    // Reads the list's rows (throws DbError).
    void load();

signals:
    void changed();

private:
    void showName();

    Config m_config;
    QCheckBox *m_check = nullptr;
    LookupCombo *m_list;
    QLabel *m_caption;
    QLabel *m_display;
    bool m_on = false;
};
