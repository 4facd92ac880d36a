#include "winapp/BufferedPaint.h"

#include "winapp/Dpi.h"

namespace winapp {

void PaintBuffered(HWND window, const std::function<void(Gdiplus::Graphics& graphics, double width, double height)>& draw)
{
    PAINTSTRUCT paint;
    const HDC dc = ::BeginPaint(window, &paint);
    RECT client{};
    ::GetClientRect(window, &client);
    if (client.right > 0 && client.bottom > 0) {
        const double scale = ScaleOf(window);
        Gdiplus::Bitmap buffer(client.right, client.bottom, PixelFormat32bppARGB);
        {
            Gdiplus::Graphics graphics(&buffer);
            graphics.Clear(GdiColourOf(section::Role::Ground));
            graphics.ScaleTransform(static_cast<Gdiplus::REAL>(scale), static_cast<Gdiplus::REAL>(scale));
            draw(graphics, client.right / scale, client.bottom / scale);
        }
        Gdiplus::Graphics screen(dc);
        screen.DrawImage(&buffer, 0, 0);
    }
    ::EndPaint(window, &paint);
}

} // namespace winapp
