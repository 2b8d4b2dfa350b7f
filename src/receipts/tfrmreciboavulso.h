#pragma once
#include "receiptcompany.h"
#include "forms/tfrmmodelo.h"
#include "platform/matrixpage.h"
#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;

// Ad-hoc receipt: who paid, the amount and what it refers to, typed by the user and printed on the
// matrix printer under the company's letterhead, with the user as issuer. Writes nothing.
class TfrmReciboAvulso : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmReciboAvulso(QWidget *parent = nullptr);

    // What the receipt prints of the window's fields.
    struct Fields
    {
        QString valor;   // as shown, "R$ 1.234,56"
        QString extenso;
        QString cliente;
        QString endereco;
        QString bairro;
        QString cidade;
        QString uf;
        QString referente;
    };
    Fields fields() const;
    // The receipt page (33 lines by 80 columns) issued by `issuer` on `today`.
    static MatrixPage buildReceipt(const Fields &fields, const ReceiptCompany &company, const QString &issuer,
                                   const QDate &today);

    // The page last shown in the preview.
    const MatrixPage &receipt() const { return m_receipt; }
    // The company row as last read.
    const ReceiptCompany &company() const { return m_company; }

    QPushButton *btnPesquisar = nullptr;
    QPushButton *btnImprimir = nullptr;
    QPushButton *btnSair = nullptr;
    QLineEdit *edtValor = nullptr;
    QLineEdit *edtExtenso = nullptr;
    QLineEdit *edtCliente = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    QLineEdit *edtUF = nullptr;
    QLineEdit *edtReferente = nullptr;

public slots:
    void btnPesquisarClick();
    void btnImprimirClick();
    // Leaving the amount: the words filled and the amount rewritten "R$ ##,##0.00". False, after the
    // message, when the text is not an amount (the field and the words are left as they were).
    bool edtValorExit();

private:
    // The window filters its fields' events itself (a virtual call, so that the fields' last events,
    // sent while the base dialog is being destroyed, never reach this window's members).
    bool eventFilter(QObject *watched, QEvent *event) override;
    QList<QLineEdit *> m_filteredFields;
    bool fieldEvent(QLineEdit *field, QEvent *event);

    ReceiptCompany m_company;
    MatrixPage m_receipt;
    QString m_shownAmount; // the amount as the window last wrote it
};
