#pragma once
#include <QList>
#include <QWidget>

class ChartPanel;
class ReportFilterRow;

// The page of an evolution analysis: the filters that choose what evolves (each a row: its check box if
// any, "Selecione ...:" and its list, then the caption over the chosen name, "Seguradora:" or "Ramo:"),
// and below them the evolution chart.
class EvolucaoPagina : public QWidget
{
    Q_OBJECT
public:
    struct Filtro {
        ReportFilterRow *row;
        QString caption; // over the chosen name
    };
    explicit EvolucaoPagina(const QList<Filtro> &filtros, QWidget *parent = nullptr);

    ChartPanel *grfEvolucao;
};
