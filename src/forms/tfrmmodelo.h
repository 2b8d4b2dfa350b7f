#pragma once
#include <QDialog>

class QFrame;

// The base of every function window: a fixed-size dialog with a single border and a title bar without
// buttons, centred on the desktop, with a 41-pixel toolbar panel over a content panel (both with a
// lowered inner bevel). Enter anywhere moves the focus to the next control in tab order (from the last
// back to the first) and is still delivered to the control that had the focus (WindowBehaviour). A
// closed window is destroyed.
//
// Derived windows put their buttons on pnlBotoes() and their fields on pnlConteudo() (neither has a
// layout: set one, or a Designer form with ui->setupUi(pnlConteudo())), set their caption and size
// (resize(); otherwise the size the layouts ask for), and the size is fixed when the window is shown.
class TfrmModelo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmModelo(QWidget *parent = nullptr);

    QFrame *pnlBotoes() const { return m_pnlBotoes; }
    QFrame *pnlConteudo() const { return m_pnlConteudo; }

    static constexpr int ToolbarHeight = 41;

    // Gives unused memory back to the operating system (errors ignored), then processes the pending
    // window events.
    void LiberaMemoria();

    void setVisible(bool visible) override;

private:
    QFrame *m_pnlBotoes;
    QFrame *m_pnlConteudo;
    bool m_sized = false;
};
