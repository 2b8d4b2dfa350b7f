/*
 * Lays a page's controls into a two-column grid, captions right-aligned in column 0 and fields in
 * column 1. Each call to field() or fields() fills the row m_row and then advances it. finish(),
 * called last, gives column 1 the spare width and the row after the last one the spare height.
 */
#include "formgrid.h"
#include "forms.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

FormGrid::FormGrid(QWidget *page) : m_page(page), m_grid(new QGridLayout(page))
{
    m_grid->setContentsMargins(12, 12, 12, 12);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(8);
}

void FormGrid::field(const QString &caption, QWidget *field, QWidget *focus)
{
    m_grid->addWidget(Forms::label(caption, focus ? focus : field, m_page), m_row, 0, Qt::AlignRight | Qt::AlignVCenter);
    // A field with a capped maximum width sits in an inner row with a stretch after it, so the
    // stretch and not the field takes the cell's spare width.
    if (field->maximumWidth() >= QWIDGETSIZE_MAX) {
        m_grid->addWidget(field, m_row, 1);
    } else {
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        h->addStretch(1);
        m_grid->addLayout(h, m_row, 1);
    }
    ++m_row;
}

void FormGrid::fields(const QList<QPair<QString, QWidget *>> &fields)
{
    m_grid->addWidget(Forms::label(fields.first().first, fields.first().second, m_page), m_row, 0,
                      Qt::AlignRight | Qt::AlignVCenter);
    auto *h = new QHBoxLayout;
    h->setSpacing(8);
    bool elastic = false;
    for (int i = 0; i < fields.size(); ++i) {
        QWidget *field = fields.at(i).second;
        const bool free = field->maximumWidth() >= QWIDGETSIZE_MAX;
        elastic = elastic || free;
        if (i > 0) {
            h->addSpacing(10);
            h->addWidget(Forms::label(fields.at(i).first, field, m_page));
        }
        h->addWidget(field, free ? 1 : 0);
    }
    // A trailing stretch is added only when no field can grow; otherwise the free fields, each
    // with stretch 1, share the spare width.
    if (!elastic)
        h->addStretch(1);
    m_grid->addLayout(h, m_row, 1);
    ++m_row;
}

void FormGrid::finish()
{
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(m_row, 1);
}
