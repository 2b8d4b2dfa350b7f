#pragma once
#include <QString>
#include <QWidget>

class ListModel;
class QCheckBox;
class QTableView;
class UpperLineEdit;

// Page "Listagem de Produtores" of the producer settlement window: the producers who receive
// commission, narrowed by the typed name and, with "Somente Ativos", to the active ones. The list is
// read again whenever the name or the check box changes. Double-click or Enter on a producer chooses it.
class ProducerListPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProducerListPage(QWidget *parent = nullptr);

    // Reads the list again (the first producer becomes the current one).
    void reload();
    // The current producer (0 and an empty name when the list is empty).
    int currentCode() const;
    QString currentName() const;

    UpperLineEdit *edtNomeProdutor = nullptr;
    QCheckBox *chkSomenteAtivos = nullptr;
    QTableView *grdProdutores = nullptr;
    ListModel *qryProdutores = nullptr;

signals:
    void chosen();
};
