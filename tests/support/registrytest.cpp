/*
 * Reads and drives a registry window as a user would: the listed values of a column, the toolbar's
 * enabled states as a digit string, opening a listed row with Enter, the record page's Tab order,
 * and showing a window until it is active.
 */
#include "registrytest.h"
#include "forms/registrywindow.h"
#include "platform/listmodel.h"
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

QStringList RegistryTest::listed(RegistryWindow &w, const QString &column)
{
    QStringList out;
    for (int r = 0; r < w.list()->rowCount(); ++r)
        out << w.list()->value(r, column).toString();
    return out;
}

QString RegistryTest::buttons(RegistryWindow &w, bool withExcluir)
{
    QList<QPushButton *> buttons = {w.btnNovo(), w.btnAlterar(), w.btnSalvar(), w.btnCancelar()};
    if (withExcluir)
        buttons << w.btnExcluir();
    buttons << w.btnSair();
    QString s;
    for (QPushButton *b : buttons)
        s += b->isEnabled() ? '1' : '0';
    return s;
}

bool RegistryTest::openRow(RegistryWindow &w, const QString &column, const QString &value)
{
    for (int r = 0; r < w.list()->rowCount(); ++r)
        if (w.list()->value(r, column).toString() == value) {
            // The list page is made current and the row selected on column 1 before Enter is sent
            // to the grid.
            w.pages()->setCurrentWidget(w.listPage());
            w.grid()->setCurrentIndex(w.list()->index(r, 1));
            QTest::keyClick(w.grid(), Qt::Key_Return);
            return true;
        }
    return false;
}

QStringList RegistryTest::tabOrder(RegistryWindow &w)
{
    QStringList out;
    QWidget *page = w.detailsPage();
    // Walks the focus chain once round, from the page back to itself, keeping only the page's
    // descendants that Tab reaches.
    for (QWidget *x = page->nextInFocusChain(); x != page; x = x->nextInFocusChain())
        if (page->isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus))
            out << x->objectName();
    return out;
}

bool RegistryTest::showActive(QWidget &w)
{
    w.show();
    return QTest::qWaitForWindowActive(&w);
}
