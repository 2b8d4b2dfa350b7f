#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/commissionstatements.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;

// Pending, paid or all producer commissions per policy of a period, with broker, producer, insurer and
// line filters, printed grouped by line. The statement's text, with its values, is shown to the user of
// code 1.
class TfrmRelComissaoGeral : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelComissaoGeral(QWidget *parent = nullptr);

    enum Tipo { Pendente, Pagas, Geral };
    ReportFilterRow *filtroCorretor = nullptr;
    ReportFilterRow *filtroProdutor = nullptr;
    ReportFilterRow *filtroSeguradora = nullptr;
    ReportFilterRow *filtroRamo = nullptr;
    QButtonGroup *rgTipoRelatorio = nullptr;
    QPlainTextEdit *memoComando = nullptr;
    QLabel *lblQtde = nullptr;
    QLabel *lblPremio = nullptr;
    QLabel *lblComissao = nullptr;

    CommissionFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;
    // A statement's text with its values written in, as the memo shows it.
    static QString comandoComValores(const Sql::Statement &statement);

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    CommissionFilter m_filtro;
    int m_qtde = 0;
    double m_premio = 0, m_comissao = 0;
};
