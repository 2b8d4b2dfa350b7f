#pragma once
#include <QDate>
#include <QWidget>

class CurrentPolicy;
class ListModel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordBinder;
class DateEdit;

// The payment plan's commands on "Resumo da Propósta": "Gerar Parcelas" (the policy's instalments from
// "Forma de Pagamento:"), and on the grid of "Dados do Parcelamento:" the colours of the overdue
// instalments, "Excluir Parcela" of its menu and the due-date window on a double click.
//
// Generation is all or nothing: every amount, the count and the entry date are read and checked before
// the first row is written, and the rows are written in one transaction.
class InstalmentsPanel : public QWidget
{
    Q_OBJECT
public:
    // The plan's fields and the grid are the summary page's; the policy is the window's.
    struct Fields {
        QLineEdit *vlEntrada;
        DateEdit *dtEntrada;
        QLineEdit *vlParcelas;
        QLineEdit *qtParcelas;
        QTableView *grid;
        ListModel *list; // qryParcelas
    };
    InstalmentsPanel(const Fields &fields, RecordBinder *binder, CurrentPolicy *policy, QWidget *parent = nullptr);

    QPushButton *btnGerarParcelas;

    void btnGerarParcelasClick();
    // "Excluir Parcela": the grid's current instalment.
    void excluirParcelaClick();
    // The due-date window "Alteração da Parcela" for the grid's current instalment.
    void grdParcelasDblClick();

private:
    // "Qt. Parcelas:" as a whole number (a blank becomes "0"; throws ConversionError).
    int count() const;
    // "Dt. Entrada:" (throws ConversionError when blank or not a date).
    QDate entryDate() const;
    double amount(QLineEdit *edit, const QString &column) const;

    Fields m_f;
    RecordBinder *m_binder;
    CurrentPolicy *m_policy;
};
