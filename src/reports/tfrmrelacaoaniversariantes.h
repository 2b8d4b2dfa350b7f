#pragma once
#include "forms/reportfilterwindow.h"
#include <QMap>

class QLineEdit;
class QPushButton;
class QTabWidget;

// The clients whose birthday (day and month) falls in a period, optionally those of one producer, with
// their addresses and telephones; printed in landscape.
class TfrmRelacaoAniversariantes : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelacaoAniversariantes(QWidget *parent = nullptr);

    QPushButton *btnAnterior = nullptr;
    QPushButton *btnProximo = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsDetalhes = nullptr;
    QWidget *tsListagem = nullptr;
    ReportFilterRow *filtroProdutor = nullptr;
    // The details page's fields, by column.
    QMap<QString, QLineEdit *> detalhes;

    std::unique_ptr<Report> criarRelatorio() override;

public slots:
    void btnAnteriorClick();
    void btnProximoClick();

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    void mostrarDetalhes();
};
