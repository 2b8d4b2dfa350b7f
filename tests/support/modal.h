#pragma once
#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Answers the next modal dialog or message box that appears, in the order the answers were armed.
// Arm before the action that shows the box:
//     ModalAnswer yes(QMessageBox::Yes);
//     window.btnExcluir->click();
//     QVERIFY(yes.answered());  QCOMPARE(yes.text(), "...");
// A box nobody armed an answer for is closed after a few seconds and reported by
// ModalAnswer::unexpected(), so a test fails instead of hanging.
class ModalAnswer
{
public:
    explicit ModalAnswer(QMessageBox::StandardButton button, int timeoutMs = 5000);
    // For a dialog other than a message box: the action fills it in and closes it.
    explicit ModalAnswer(std::function<void(QWidget *)> action, int timeoutMs = 5000);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    // Waits (processing events) until answered or timed out.
    bool wait();
    bool answered() const;
    QString text() const;
    QString caption() const;
    QMessageBox::Icon icon() const;
    QString className() const;

    // Boxes that appeared with no answer armed, closed by the watchdog, since the last call; cleared.
    static QStringList unexpected();

    struct State;
private:
    State *m_state;
};

// In cleanup(): fails when a box appeared that the test did not expect.
#define VERIFY_NO_UNEXPECTED_MODAL()                                                  \
    do {                                                                              \
        const QStringList u_ = ModalAnswer::unexpected();                            \
        QVERIFY2(u_.isEmpty(), qPrintable(QStringLiteral("unexpected modal: ") + u_.join(" | "))); \
    } while (0)
