#pragma once
#include <QLineEdit>

// An amount box of the brokerage settlement panels, where amounts are read, shown and written with a
// point as decimal mark and without thousands separators: a typed "," or "." is entered as ".".
class PointAmountEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PointAmountEdit(QWidget *parent = nullptr);

    // The text as a number: an optional sign, digits and at most one point; an empty text reads 0.
    // Anything else throws ConversionError naming the text.
    double amount() const;
    // A value as the box shows it: a plain number with a point ("1234.5", "0").
    void setAmount(double value);
    static QString plain(double value);
    // The reading rule on its own.
    static double parse(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
