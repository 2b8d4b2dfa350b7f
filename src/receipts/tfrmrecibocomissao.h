#pragma once
#include "platform/matrixpage.h"
#include "shell/tfrmmodelo.h"
#include <QDate>
#include <QString>

class DateEdit;
class ListModel;
class QAction;
class QPushButton;
class QTabWidget;
class QTableView;
struct EmpresaRecibo;

// Commission receipt: the commission paid per producer and payment day in a period, and the receipt
// of a chosen line printed on the matrix printer. Writes nothing.
class TfrmReciboComissao : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmReciboComissao(QWidget *parent = nullptr);

    // What one receipt prints of a line of the list.
    struct Linha
    {
        QString nome;
        QString cpf;
        QDate pagamento;
        double valor = 0.0;
    };
    // The receipt page (33 lines by 96 columns) of `linha`, dated `hoje`.
    static MatrixPage montarRecibo(const Linha &linha, const EmpresaRecibo &empresa, const QDate &hoje);

    // The line of the list under the cursor (an empty Linha when the list has none).
    Linha linhaAtual() const;
    // The page last shown in the preview.
    const MatrixPage &recibo() const { return m_recibo; }

    QPushButton *btnPesquisar = nullptr;
    DateEdit *edtDataInicial = nullptr;
    DateEdit *edtDataFinal = nullptr;
    QPushButton *btnSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *tsListagem = nullptr;
    QTableView *grdLista = nullptr;
    ListModel *qryLista = nullptr;
    QAction *mnuImprimir = nullptr;

public slots:
    void btnPesquisarClick();
    void mnuImprimirClick();

private:
    void atualizarImprimir();

    MatrixPage m_recibo;
};
