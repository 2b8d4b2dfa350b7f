#pragma once
#include <QObject>
#include <functional>

class QLineEdit;
class QTimer;

// A search box that re-runs its list at every change of its text. When the last search was slow (a
// cold server reading from disk), the changes that follow are gathered until the typing pauses, so
// that slow statements never queue up behind each other on the window's thread: keys typed while a
// statement ran arrive one after the other, each restarts the wait, and only the text standing when
// they stop is searched. The list always ends showing the rows of the last text typed.
class SearchAsYouType : public QObject
{
    Q_OBJECT
public:
    // A search slower than this (ms) makes the box wait for a pause in the typing; the pause is as long.
    static constexpr int SlowMs = 30;

    // `search` runs the list for the box's text and shows its own errors.
    SearchAsYouType(QLineEdit *box, std::function<void()> search);

    // Runs the search now (a pending one included), timing it.
    void runNow();
    bool pending() const;

private:
    void typed();

    std::function<void()> m_search;
    QTimer *m_pause = nullptr;
    bool m_lastSlow = false;
};
