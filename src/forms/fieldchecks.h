#pragma once
#include "fieldcheckresult.h"
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;
class RecordBinder;

// The checks a window runs as the focus leaves its fields, and on saving for the field still focused.
class FieldChecks
{
public:
    explicit FieldChecks(QWidget *window) : m_window(window) {}
    // Runs `check` whenever the focus leaves `field`.
    void add(QLineEdit *field, std::function<FieldCheckResult()> check);
    // Asks `question` ("Atenção") and clears the field; Yes puts the focus back into it (no check runs).
    FieldCheckResult askToCorrect(QLineEdit *field, const QString &question);
    // Salvar's check of the field still focused: false while it is to be retyped; a cleared one is
    // written into the row again.
    bool checkBeforeSave(RecordBinder *binder);

private:
    QWidget *m_window;
    QList<QPair<QLineEdit *, std::function<FieldCheckResult()>>> m_fields;
    bool m_returningFocus = false;
};
