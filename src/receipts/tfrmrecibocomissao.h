#pragma once
#include "forms/tfrmmodelo.h"
#include "platform/matrixpage.h"
#include <QDate>
#include <QString>

class DateEdit;
class ListModel;
class QAction;
class QPushButton;
class QTabWidget;
class QTableView;
struct ReceiptCompany;

// Commission receipt: the commission paid per producer and payment day in a period, and the receipt
// of a chosen line printed on the matrix printer. Writes nothing.
class TfrmReciboComissao : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmReciboComissao(QWidget *parent = nullptr);

    // What one receipt prints of a line of the list.
    struct Line
    {
        QString nome;
        QString cpf;
        QDate pagamento;
        double valor = 0.0;
    };
    // The receipt page (33 lines by 96 columns) of `line`, dated `today`.
    static MatrixPage buildReceipt(const Line &line, const ReceiptCompany &company, const QDate &today);

    // The line of the list under the cursor (an empty Line when the list has none).
    Line currentLine() const;
    // The page last shown in the preview.
    const MatrixPage &receipt() const { return m_receipt; }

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
    void updatePrintAction();

    MatrixPage m_receipt;
};
