#pragma once
// ChangeNotice: the one notice that the working layout has changed, whatever changed it (a cell,
// a box, a button, New, Open, a grid size). Any number of listeners hear it; none of them listens
// to a widget.
//
// A change that runs through several steps (a command that resets the layout and then refreshes
// the form) is told once, at its end: Batch holds the notice until the outermost batch ends. An
// edit that shows a message tells it before the message as well (RaiseNow), so that the engineer
// reads the message beside the layout it speaks of.
#include <functional>
#include <utility>
#include <vector>

namespace form {

class ChangeNotice {
public:
    using Listener = std::function<void()>;

    // Listeners hear the notice in the order they were added; the number forgets one again.
    int Listen(Listener listener)
    {
        m_listeners.push_back({++m_lastId, std::move(listener)});
        return m_lastId;
    }
    void Forget(int id) { std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; }); }

    // The working layout changed: tells every listener now, or at the end of the batch.
    void Raise()
    {
        if (m_held > 0) {
            m_pending = true;
            return;
        }
        // A listener may add or forget listeners while it runs: walk a copy.
        const std::vector<Entry> listeners = m_listeners;
        for (const Entry& entry : listeners)
            entry.listener();
    }

    // Tells every listener now, even inside a batch, which still tells them again at its end (what
    // shows the layout is up to date before a message; the end finds the change in the history).
    void RaiseNow()
    {
        const std::vector<Entry> listeners = m_listeners;
        for (const Entry& entry : listeners)
            entry.listener();
        if (m_held > 0)
            m_pending = true;
    }

    class Batch {
    public:
        explicit Batch(ChangeNotice& notice) : m_notice(notice) { ++m_notice.m_held; }
        ~Batch()
        {
            if (--m_notice.m_held == 0 && m_notice.m_pending) {
                m_notice.m_pending = false;
                m_notice.Raise();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ChangeNotice& m_notice;
    };

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    int m_lastId = 0;
    int m_held = 0;
    bool m_pending = false;
};

} // namespace form
