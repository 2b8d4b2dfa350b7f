#pragma once
#include <QObject>
#include <functional>

class QLineEdit;
class QTimer;

// A search box that re-runs its list at every change of its text. Typing runs the search at each key.
// When the last search was slow (a cold server reading from disk), keys typed meanwhile waited in the
// queue and now arrive one right after the other: each of them restarts a short wait instead, and only
// the text standing when they stop is searched, so that slow statements never queue up behind each
// other on the window's thread. The list always ends showing the rows of the last text typed. A text
// set by the program (not typed) is searched at once.
class SearchAsYouType : public QObject
{
    Q_OBJECT
public:
    // A search slower than this (ms) makes the next typed keys wait for a pause. At eight keys a second
    // a quicker search is over before the next key comes.
    static constexpr int SlowMs = 100;
    // The pause that ends a run of waiting keys (ms).
    static constexpr int PauseMs = 30;

    // `search` runs the list for the box's text and shows its own errors.
    SearchAsYouType(QLineEdit *box, std::function<void()> search);

    // Runs the search now (a waiting one included), timing it.
    void runNow();
    // Whether a search waits for the typing to pause.
    bool pending() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();

    std::function<void()> m_search;
    QTimer *m_pause = nullptr;
    bool m_lastSlow = false;
    bool m_typing = false; // a key is being handled by the box
};
