#pragma once
#include <QLineEdit>
#include <QObject>
#include <QString>

// Small widgets and behaviours shared by every window.

// A line edit that turns each typed letter to upper (or lower) case as it is typed, with a maximum
// length. The caret stays where it was.
class CaseLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum Case { Upper, Lower };
    explicit CaseLineEdit(Case letterCase, int maxLength = 32767, QWidget *parent = nullptr);
    Case letterCase() const { return m_case; }
    void setLetterCase(Case c) { m_case = c; }
protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
private:
    Case m_case;
};

class UpperLineEdit : public CaseLineEdit
{
    Q_OBJECT
public:
    explicit UpperLineEdit(int maxLength = 32767, QWidget *parent = nullptr) : CaseLineEdit(Upper, maxLength, parent) {}
    explicit UpperLineEdit(QWidget *parent) : CaseLineEdit(Upper, 32767, parent) {}
};

class LowerLineEdit : public CaseLineEdit
{
    Q_OBJECT
public:
    explicit LowerLineEdit(int maxLength = 32767, QWidget *parent = nullptr) : CaseLineEdit(Lower, maxLength, parent) {}
    explicit LowerLineEdit(QWidget *parent) : CaseLineEdit(Lower, 32767, parent) {}
};

// Masks, in Qt's input-mask syntax, for the masked fields (stored with their punctuation).
namespace Masks {
inline const QString Date = QStringLiteral("99/99/9999;_");
inline const QString Cpf = QStringLiteral("999.999.999-99;_");
// A CNPJ takes letters or digits in the twelve positions of its base (the alphanumeric CNPJ), turned
// to capitals as typed, and digits in the two check positions: "AB.CDE.FGH/0001-95", "11.222.333/0001-81".
inline const QString Cnpj = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");
inline const QString Cep = QStringLiteral("99.999-999;_");
inline const QString Phone = QStringLiteral("(99)9999-9999;_");
}

// A line edit with an input mask. text() keeps the mask's punctuation; value() gives the text with
// the blanks of the mask, or an empty text when no character was typed at all.
class MaskedEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MaskedEdit(const QString &mask, QWidget *parent = nullptr);
    // The text as stored: with punctuation; empty when nothing was typed.
    QString value() const;
    void setValue(const QString &value);
    // Whether no character was typed (only the mask's literals and blanks).
    bool isBlank() const;
    // Whether every position of the mask is filled.
    bool isComplete() const;
};

// A masked edit for dates, dd/mm/yyyy.
class DateEdit : public MaskedEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
    // Invalid when blank; throws ConversionError (formats.h) when typed but not a valid date.
    QDate date() const;
    // The same for a date that must be given: blank throws ConversionError as well.
    QDate requiredDate() const;
    void setDate(const QDate &date); // an invalid date clears the field
};

// The focus colour: many edits turn yellow while they hold the focus and white when left.
namespace FocusStyle {
// Makes `w` yellow while it holds the focus and white when it loses it.
void highlight(QWidget *w);
// Applies highlight() to every line edit, masked edit, combo box, spin box and text edit under `root`.
void highlightAll(QWidget *root);
}

// Accessible names for the controls a screen reader cannot name from a caption.
namespace AccessibleNames {
// Gives every control under `root` that no caption names its accessible name: the text of a caption
// label pointing at it (buddy) from another parent, where screen readers do not look; otherwise, when
// no caption with a text points at it, its objectName.
void nameUncaptioned(QWidget *root);
}
