/*
 * Reads and writes amounts with a point as decimal mark: key presses of a comma or point reach
 * QLineEdit as a point, parse accepts only a signed plain decimal under the C locale, and plain
 * writes a value back with up to 15 significant digits.
 */
#include "pointamountedit.h"
#include "platform/formats.h"
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>

PointAmountEdit::PointAmountEdit(QWidget *parent) : QLineEdit(parent) {}

void PointAmountEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->text() == QLatin1String(",") || event->text() == QLatin1String(".")) {
        // A substitute event carrying Key_Period and "." makes QLineEdit insert a point; its
        // acceptance is copied back to the original event.
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                        event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

double PointAmountEdit::parse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Matches "12", "+12.", "-.5" and "1.25"; "1,25", "1e3" or "1.2.3" fail, which leaves ok false
    // and raises ConversionError.
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    bool ok = false;
    const double value = number.match(t).hasMatch() ? QLocale::c().toDouble(t, &ok) : 0.0;
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor válido.").arg(t));
    return value;
}

double PointAmountEdit::amount() const
{
    return parse(text());
}

QString PointAmountEdit::plain(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

void PointAmountEdit::setAmount(double value)
{
    setText(plain(value));
}
