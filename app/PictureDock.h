#pragma once
// Puts the section picture beside the form: the main window's second pane (beside or below the
// form, as the screen allows), shown by default and hidden or shown again from the View menu;
// File > Export Section Picture...; View > Larger Section Picture, the picture alone in a window of
// its own that follows every edit as the docked one does; a click on a strand position focuses its
// entry cell. While the picture is shown the window can grow (the picture scales with it); hidden,
// the window fits the form alone.
#include <QObject>

class CMainFrame;
class CTendraView;
class FormWindow;
class PicturePanel;
class QAction;
class QtUi;
class QWidget;
class SectionPicture;

class PictureDock : public QObject {
public:
    // Builds the dock on `frame`, which owns it, and takes up its menu commands.
    PictureDock(CMainFrame& frame, FormWindow& form, CTendraView& view, QtUi& ui);
    ~PictureDock() override;
    PictureDock(const PictureDock&) = delete;
    PictureDock& operator=(const PictureDock&) = delete;

    // Redraws the picture, summary, elevation and checks from what the form shows. Runs on the
    // form's change notice; while the panel is hidden (or collapsed behind its divider) nothing is
    // worked out, and the panel catches up when it is shown again.
    void Refresh();

    PicturePanel* Panel() const { return m_panel; }
    // View > Section Picture: checked while the picture is shown.
    QAction* ViewAction() const { return m_viewAction; }
    // The larger picture's window, once View > Larger Section Picture has opened it.
    QWidget* LargerView() const { return m_larger; }
    SectionPicture* LargerPicture() const { return m_largerPicture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Export();
    void ShowLarger();

    CMainFrame& m_frame;
    FormWindow& m_form;
    CTendraView& m_view;
    QtUi& m_ui;
    QAction* m_viewAction = nullptr;
    PicturePanel* m_panel;
    QWidget* m_larger = nullptr;
    SectionPicture* m_largerPicture = nullptr;
    int m_listener = 0;  // on the form's change notice
    bool m_stale = false;  // a change came while the panel was hidden
};
