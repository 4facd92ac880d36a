#pragma once
// The state of a form's controls, keyed by identifier: text, shown, enabled, radio check, combo
// selection and the input limit of edit controls. The form's logic reads and writes only this model; the screen mirrors it (through
// Observer) and reports the engineer's edits back (UserEditText), and the end of an edit (UserFinishEdit).
//
// Change notifications: a change of an edit control's text raises the change handler, as typing
// does, unless notifications are suppressed (ScopedSuppression, held by the form's UpdateData for
// its whole run). So the program's own exchanges never run a rule, and the screen can report
// every edit without knowing who made it.
//
// Finish notifications: when the engineer ends an edit of a box (Enter, or leaving it) the finish
// handler runs once, and only when the engineer changed the text since the last finish. So a box
// passed through without typing, or left again while a question of the handler takes the focus
// away, finishes nothing.
#include "framework/DialogTemplate.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class ControlModel {
public:
    struct Control {
        ControlKind kind;
        std::string text;
        bool shown;
        bool enabled;
        bool checked = false;    // radio buttons
        int selection = -1;      // combo boxes: selected item, -1 for none
        std::vector<std::string> items;  // combo boxes
        bool groupStart;
        int limit = 0;           // edit controls: most characters the engineer can enter, 0 = no limit
        // Set while the text is the one SetNumber gave for `number` (bit for bit), so that showing
        // the same number again needs no formatting.
        bool showsNumber = false;
        double number = 0.0;
        bool edited = false;     // edit controls: the engineer changed the text since the last finish
    };

    // Screen side: told after any change of a control's state.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnControlChanged(int id) = 0;
    };

    explicit ControlModel(const DialogTemplate& dialog);

    bool Has(int id) const { return Slot(id) >= 0; }
    // Throws std::out_of_range for an unknown identifier.
    const Control& Get(int id) const
    {
        const int slot = Slot(id);
        if (slot < 0)
            ThrowUnknown(id);
        return m_controls[static_cast<std::size_t>(slot)];
    }
    // Identifiers in template order (controls without identifier are left out).
    const std::vector<int>& Ids() const { return m_order; }

    const std::string& GetText(int id) const { return Get(id).text; }
    // The program sets a text. For an edit control this raises the change handler unless
    // notifications are suppressed (a text equal to the current one changes nothing).
    void SetText(int id, const std::string& text);
    // SetText with the shortest text of a number (FormatShortest); formats only when the control
    // does not already show the text of this very number.
    void SetNumber(int id, double value);
    bool IsShown(int id) const { return Get(id).shown; }
    void Show(int id, bool show);
    bool IsEnabled(int id) const { return Get(id).enabled; }
    void Enable(int id, bool enable);
    bool IsChecked(int id) const { return Get(id).checked; }
    void SetCheck(int id, bool checked);
    int GetCurSel(int id) const { return Get(id).selection; }
    // Selects item `index`; an index outside the items leaves no item selected.
    void SetCurSel(int id, int index);

    // Limits what the engineer can enter into an edit (0 = no limit). Like an edit control's
    // input limit it binds typing and pasting only: a text the program sets may be longer.
    int GetLimitText(int id) const { return Get(id).limit; }
    void SetLimitText(int id, int limit);

    // The radio buttons of the group that starts at `firstId`: template order, up to the next
    // control that starts a group; controls of other kinds in between are not members.
    std::vector<int> RadioGroup(int firstId) const;

    // The engineer changed an edit's text (typing, deleting, pasting). Input beyond the edit's
    // limit is dropped, as the box would refuse it.
    void UserEditText(int id, const std::string& text);
    // The engineer finished an edit (Enter, or the box lost the focus): raises the finish handler
    // when the text was edited since the last finish. While notifications are suppressed the edit
    // stays open, to be finished later.
    void UserFinishEdit(int id);

    using ChangeHandler = std::function<void(int id)>;
    void SetChangeHandler(ChangeHandler handler) { m_changeHandler = std::move(handler); }
    void SetFinishHandler(ChangeHandler handler) { m_finishHandler = std::move(handler); }
    void SetObserver(Observer* observer) { m_observer = observer; }

    // The controls whose text, shown, enabled, check or selection changed since the journal was
    // last cleared, by identifier in the order of change (a control may come more than once);
    // `overflow` when more changed than the journal keeps, and then any control may have.
    struct Journal {
        std::vector<int> ids;
        bool overflow = false;
    };
    const Journal& ChangeJournal() const { return m_journal; }
    void ClearChangeJournal()
    {
        m_journal.ids.clear();
        m_journal.overflow = false;
    }

    bool NotificationsSuppressed() const { return m_suppressed > 0; }
    class ScopedSuppression {
    public:
        explicit ScopedSuppression(ControlModel& model) : m_model(model) { ++m_model.m_suppressed; }
        ~ScopedSuppression() { --m_model.m_suppressed; }
        ScopedSuppression(const ScopedSuppression&) = delete;
        ScopedSuppression& operator=(const ScopedSuppression&) = delete;
    private:
        ControlModel& m_model;
    };

private:
    // Every exchange of the form looks up each of its controls, several times per edit: the
    // lookup is an index into a table over the identifier range, not a tree search.
    static constexpr int kMaxTableSpan = 1 << 16;

    // Position in m_controls, -1 for an unknown identifier.
    int Slot(int id) const
    {
        if (!m_sparse.empty())
            return SparseSlot(id);
        // Unsigned: an identifier below the first wraps round to a large offset.
        const auto offset = static_cast<unsigned long long>(static_cast<long long>(id) - m_firstId);
        return offset < m_table.size() ? m_table[static_cast<std::size_t>(offset)] : -1;
    }
    int SparseSlot(int id) const;
    [[noreturn]] static void ThrowUnknown(int id);
    Control& Mutable(int id);
    void Changed(int id);
    void Journalise(int id)
    {
        if (m_journal.ids.size() < kJournalLength)
            m_journal.ids.push_back(id);
        else
            m_journal.overflow = true;
    }
    static constexpr std::size_t kJournalLength = 256;
    void RaiseChange(int id);

    std::vector<Control> m_controls;  // one per identifier (the first of its template entries)
    // Slot by identifier: m_table[id - m_firstId] when the identifiers span at most
    // kMaxTableSpan values; otherwise m_sparse, sorted by identifier.
    int m_firstId = 0;
    std::vector<int> m_table;
    std::vector<std::pair<int, int>> m_sparse;  // identifier, slot
    std::vector<int> m_order;
    std::vector<int> m_orderSlots;     // the slot of each entry of m_order
    std::vector<std::size_t> m_firstPosition;  // by slot: where its identifier first stands in m_order
    ChangeHandler m_changeHandler;
    ChangeHandler m_finishHandler;
    Observer* m_observer = nullptr;
    int m_suppressed = 0;
    Journal m_journal;
};

} // namespace fw
