// The base window of the function windows.
#include "fakeservices.h"
#include "modal.h"
#include "forms/tfrmmodelo.h"
#include <QPushButton>
#include <QtTest>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A function window as the later windows build one: a button on the toolbar panel, two edits and a
// grid on the content panel.
class JanelaTeste : public TfrmModelo
{
public:
    QPushButton *btnSair;
    QLineEdit *edt1;
    QLineEdit *edt2;
    QTableView *grade;
    // A member, so it lives as long as the window; its 2x2 size gives the grid a cell to make
    // current and activate.
    QStandardItemModel modelo{2, 2};
    // Counters raised by the lambdas connected at the end of the constructor, so a test can tell
    // whether Enter still reached the control that had the focus or was taken by the window.
    int cliques = 0, enterEdt1 = 0, ativacoes = 0;

    explicit JanelaTeste(QWidget *parent = nullptr) : TfrmModelo(parent)
    {
        setWindowTitle("Janela de teste");
        // The layouts go on the two panels the base class provides, and not on the window itself.
        auto *barra = new QHBoxLayout(pnlBotoes());
        btnSair = new QPushButton("Sair", pnlBotoes());
        barra->addWidget(btnSair);
        barra->addStretch();
        auto *conteudo = new QVBoxLayout(pnlConteudo());
        edt1 = new QLineEdit(pnlConteudo());
        edt2 = new QLineEdit(pnlConteudo());
        grade = new QTableView(pnlConteudo());
        grade->setModel(&modelo);
        // Without a current cell, Enter on the grid would emit no activated signal, and
        // enterMovesToTheNextControl expects exactly one activation.
        grade->setCurrentIndex(modelo.index(0, 0));
        conteudo->addWidget(edt1);
        conteudo->addWidget(edt2);
        conteudo->addWidget(grade);
        // The fixed size checked in frameAndPanels, 420x300 minimum and maximum, comes from this
        // size.
        resize(420, 300);
        QObject::connect(btnSair, &QPushButton::clicked, [this] { ++cliques; });
        QObject::connect(edt1, &QLineEdit::returnPressed, [this] { ++enterEdt1; });
        QObject::connect(grade, &QTableView::activated, [this] { ++ativacoes; });
    }
};

}

class TstTfrmModelo : public QObject
{
    Q_OBJECT
    FakeServices fake;

private slots:
    // Each test runs with the fake services installed, and cleanup removes them afterwards, so
    // fake.trims counts only that test's calls.
    void init() { SystemServices::setInstance(&fake); }
    void cleanup()
    {
        SystemServices::setInstance(nullptr);
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    void frameAndPanels()
    {
        JanelaTeste j;
        const Qt::WindowFlags f = j.windowFlags();
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(!(f & Qt::WindowSystemMenuHint));
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinMaxButtonsHint));
        QVERIFY(j.testAttribute(Qt::WA_DeleteOnClose));
        // With WA_DeleteOnClose set, closing a window on the stack would delete it a second time.
        j.setAttribute(Qt::WA_DeleteOnClose, false); // on the stack here
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        // The toolbar panel is 41 pixels high at the top and the content panel fills the rest, so
        // a 300-high window gives a content panel at y 41 that is 259 high.
        QCOMPARE(j.pnlBotoes()->height(), 41);
        QCOMPARE(j.pnlBotoes()->y(), 0);
        QCOMPARE(j.pnlBotoes()->width(), j.width());
        QCOMPARE(j.pnlConteudo()->y(), 41);
        QCOMPARE(j.pnlConteudo()->height(), j.height() - 41);
        for (QFrame *p : {j.pnlBotoes(), j.pnlConteudo()}) {
            QCOMPARE(p->frameShape(), QFrame::Panel);
            QCOMPARE(p->frameShadow(), QFrame::Sunken);
        }
        QCOMPARE(j.pnlBotoes()->objectName(), QString("pnlBotoes"));
        // Fixed size, centred on the desktop.
        QCOMPARE(j.minimumSize(), QSize(420, 300));
        QCOMPARE(j.maximumSize(), QSize(420, 300));
        const QPoint centro = j.screen()->availableGeometry().center();
        // Two pixels of slack allow for rounding when the frame is centred on the available
        // geometry.
        QVERIFY(qAbs(j.frameGeometry().center().x() - centro.x()) <= 2);
        QVERIFY(qAbs(j.frameGeometry().center().y() - centro.y()) <= 2);
        // Esc does not close a window without a close box.
        QTest::keyClick(j.edt1, Qt::Key_Escape);
        QVERIFY(j.isVisible());
    }

    void enterMovesToTheNextControl()
    {
        JanelaTeste j;
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        j.edt1->setFocus();
        QCOMPARE(QApplication::focusWidget(), j.edt1);

        // The key goes to whichever widget has the focus now, because each Enter moves the focus
        // on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j.edt2);
        QCOMPARE(j.enterEdt1, 1); // still delivered to the control that had the focus

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), j.grade);

        // From the last control back to the first; the grid still reacts to Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The button was created first, so the focus chain runs btnSair, edt1, edt2, grade and
        // then wraps back to btnSair.
        QCOMPARE(QApplication::focusWidget(), j.btnSair);
        QCOMPARE(j.ativacoes, 1);
        // The grid turns Enter into an activation, so the button has not been clicked yet.
        QCOMPARE(j.cliques, 0);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), j.edt1);
        QCOMPARE(j.cliques, 1); // the button that had the focus got Enter
        QVERIFY(j.isVisible());

        // Other keys are untouched.
        QTest::keyClicks(j.edt1, "abc");
        QCOMPARE(j.edt1->text(), QString("abc"));
        QCOMPARE(QApplication::focusWidget(), j.edt1);
    }

    void enterInAMultiLineTextStaysThere()
    {
        JanelaTeste j;
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        // The memo is added after construction; a multi-line edit keeps Enter as a new line
        // instead of moving the focus.
        auto *memo = new QPlainTextEdit(j.pnlConteudo());
        j.pnlConteudo()->layout()->addWidget(memo);
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));
        memo->setFocus();
        QTest::keyClicks(memo, "linha 1");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "linha 2");
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QString("linha 1\nlinha 2"));
    }

    void enterInAnotherWindowIsNotMoved()
    {
        JanelaTeste j;
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        QWidget outra;
        auto *a = new QLineEdit(&outra);
        auto *b = new QLineEdit(&outra);
        new QVBoxLayout(&outra);
        outra.layout()->addWidget(a);
        outra.layout()->addWidget(b);
        j.show();
        outra.show();
        // The other window is made the active one, so the key arrives in a window that is not a
        // TfrmModelo.
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), a);
    }

    void closingDestroys()
    {
        // The QPointer becomes null once the window deletes itself.
        QPointer<JanelaTeste> j = new JanelaTeste;
        j->show();
        QVERIFY(QTest::qWaitForWindowExposed(j));
        j->close();
        // A close with WA_DeleteOnClose only posts a deferred delete; flushing that event here
        // removes the window without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(j.isNull());
    }

    void windowWithoutSizeIsStillShown()
    {
        // The bare base window, with no size of its own, must still show a content area below the
        // toolbar.
        TfrmModelo j;
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        j.show();
        QVERIFY(QTest::qWaitForWindowExposed(&j));
        QVERIFY(j.width() > 0 && j.height() > TfrmModelo::ToolbarHeight);
    }

    void liberaMemoria()
    {
        JanelaTeste j;
        j.setAttribute(Qt::WA_DeleteOnClose, false);
        bool processado = false;
        // The zero-delay timer only fires when events are processed, so the flag proves
        // LiberaMemoria did this before returning.
        QTimer::singleShot(0, &j, [&] { processado = true; });
        j.LiberaMemoria();
        QCOMPARE(fake.trims, 1);
        QVERIFY(processado); // pending events were processed
    }
};

QTEST_MAIN(TstTfrmModelo)
#include "tst_tfrmmodelo.moc"
