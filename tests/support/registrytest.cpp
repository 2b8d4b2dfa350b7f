#include "registrytest.h"
#include "platform/listmodel.h"
#include "registries/registrywindow.h"
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

QStringList RegistryTest::listados(RegistryWindow &w, const QString &coluna)
{
    QStringList out;
    for (int r = 0; r < w.lista()->rowCount(); ++r)
        out << w.lista()->value(r, coluna).toString();
    return out;
}

QString RegistryTest::botoes(RegistryWindow &w, bool comExcluir)
{
    QList<QPushButton *> lista = {w.btnNovo(), w.btnAlterar(), w.btnSalvar(), w.btnCancelar()};
    if (comExcluir)
        lista << w.btnExcluir();
    lista << w.btnSair();
    QString s;
    for (QPushButton *b : lista)
        s += b->isEnabled() ? '1' : '0';
    return s;
}

bool RegistryTest::abrirLinha(RegistryWindow &w, const QString &coluna, const QString &valor)
{
    for (int r = 0; r < w.lista()->rowCount(); ++r)
        if (w.lista()->value(r, coluna).toString() == valor) {
            w.paginas()->setCurrentWidget(w.pagListagem());
            w.grade()->setCurrentIndex(w.lista()->index(r, 1));
            QTest::keyClick(w.grade(), Qt::Key_Return);
            return true;
        }
    return false;
}

QStringList RegistryTest::ordemTab(RegistryWindow &w)
{
    QStringList out;
    QWidget *page = w.pagDetalhes();
    for (QWidget *x = page->nextInFocusChain(); x != page; x = x->nextInFocusChain())
        if (page->isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus))
            out << x->objectName();
    return out;
}

bool RegistryTest::mostrar(QWidget &w)
{
    w.show();
    return QTest::qWaitForWindowActive(&w);
}
