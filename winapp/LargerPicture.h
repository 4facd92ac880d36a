#pragma once
// View > Larger Section Picture: the section picture alone in a window of its own, owned by the
// main window and not modal (the form stays in reach), two thirds of the screen wide and three
// quarters of it high when it first opens. It shows what the panel shows and follows every edit
// with it; closing it hides it, and the command shows it again as it was (zoom included). A click
// on a strand position brings the main window forward with the entry cell focused.
#include "section/SectionModel.h"
#include "winapp/DrawingPainter.h"
#include "winapp/SectionPicture.h"

#include <windows.h>

#include <memory>

namespace winapp {

class LargerPicture {
public:
    LargerPicture(HWND owner, DrawingFonts& fonts, SectionPicture::CellClick onCell);
    ~LargerPicture();
    LargerPicture(const LargerPicture&) = delete;
    LargerPicture& operator=(const LargerPicture&) = delete;

    HWND Window() const { return m_window; }
    SectionPicture& Picture() { return *m_picture; }
    // Shown, raised and active.
    void Show();
    void SetSection(section::SectionInput input) { m_picture->SetSection(std::move(input)); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_owner;
    HWND m_window = nullptr;
    std::unique_ptr<SectionPicture> m_picture;
};

} // namespace winapp
