#pragma once
#include <QList>
#include <QPair>
#include <QString>

class QGridLayout;
class QWidget;

// A record page laid out in rows, each caption right-aligned before its fields.
class FormGrid
{
public:
    explicit FormGrid(QWidget *page);
    // A field alone on its row (a free-width one fills it); the caption's letter reaches `focus` or the
    // field.
    void field(const QString &caption, QWidget *field, QWidget *focus = nullptr);
    // Captioned fields side by side: free-width ones share the row, fixed-width ones keep to the left.
    void fields(const QList<QPair<QString, QWidget *>> &fields);
    // Ends the page: the fields' column takes the spare width, the rows stay at the top.
    void finish();

private:
    QWidget *m_page;
    QGridLayout *m_grid;
    int m_row = 0;
};
