/*
 * Lays out an evolution page with one grid row per filter and the evolution chart below the grid,
 * taking up the spare height. Each row's widgets come from its ReportFilterRow and are reparented
 * into this page in the row's order: check box, caption, list, chosen-name caption and chosen-name
 * display.
 */
#include "evolucaopagina.h"
#include "forms/lookupcombo.h"
#include "forms/reportfilterrow.h"
#include "platform/chart/chartpanel.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

EvolucaoPagina::EvolucaoPagina(const QList<Filtro> &filtros, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *grade = new QGridLayout;
    // Column 4, which holds the chosen name, takes all spare width.
    grade->setColumnStretch(4, 1);
    grade->setHorizontalSpacing(8);
    int row = 0;
    for (const Filtro &f : filtros) {
        // A row without a check box leaves column 0 empty.
        if (QCheckBox *check = f.row->check()) {
            check->setParent(this);
            grade->addWidget(check, row, 0);
        }
        f.row->caption()->setParent(this);
        f.row->list()->setParent(this);
        f.row->list()->setMinimumWidth(260);
        grade->addWidget(f.row->caption(), row, 1);
        grade->addWidget(f.row->list(), row, 2);
        auto *caption = new QLabel(f.caption, this);
        // The object name is built from the row's config name, so each filter's caption gets its
        // own name.
        caption->setObjectName(QStringLiteral("lblTitulo") + f.row->config().name);
        caption->setBuddy(f.row->list());
        f.row->display()->setParent(this);
        f.row->display()->setMinimumWidth(220);
        grade->addWidget(caption, row, 3, Qt::AlignRight);
        grade->addWidget(f.row->display(), row, 4);
        ++row;
    }
    layout->addLayout(grade);
    grfEvolucao = new ChartPanel(this);
    grfEvolucao->setObjectName(QStringLiteral("grfEvolucao"));
    layout->addWidget(grfEvolucao, 1);
}
