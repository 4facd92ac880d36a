#include "winapp/PictureExport.h"

#include "section/ExportSheet.h"
#include "section/ExportTypes.h"
#include "section/PdfWriter.h"
#include "winapp/DrawingPainter.h"
#include "winapp/WideText.h"
#include "winapp/WinUi.h"

#include <cmath>
#include <vector>

namespace winapp {
namespace {

constexpr double kTextSize = 12.0;  // logical pixels, as on screen

std::optional<CLSID> PngEncoder()
{
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return std::nullopt;
    std::vector<unsigned char> buffer(bytes);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return std::nullopt;
    for (UINT i = 0; i < count; ++i)
        if (std::wstring(encoders[i].MimeType) == L"image/png")
            return encoders[i].Clsid;
    return std::nullopt;
}

bool WritePng(const std::string& path, const section::Drawing& sheet, DrawingFonts& fonts)
{
    const std::optional<CLSID> png = PngEncoder();
    if (!png)
        return false;
    Gdiplus::Bitmap image(static_cast<INT>(std::ceil(sheet.width)), static_cast<INT>(std::ceil(sheet.height)),
                          PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&image);
        graphics.Clear(GdiColourOf(section::Role::Ground));
        PaintDrawing(graphics, fonts, sheet);
    }
    return image.Save(WideFromUtf8(path).c_str(), &*png, nullptr) == Gdiplus::Ok;
}

bool Export(const std::string& path, DrawingFonts& fonts, const section::SectionInput& input,
            const section::CheckSettings& settings, const std::string& title)
{
    const section::MeasureText measure = fonts.Measure();
    for (const section::ExportFile& file : section::ExportFiles(path)) {
        bool done = false;
        switch (section::ExportFormatOf(file.path)) {
        case section::ExportFormat::Png:
            done = WritePng(file.path,
                            section::LayOutSheet(input, settings, title, file.picture, section::kImageSheetWidth, 0.0,
                                                 kTextSize, measure)
                                .front(),
                            fonts);
            break;
        case section::ExportFormat::Svg:
            done = section::WriteSvgSheet(file.path, input, settings, title, kTextSize, measure);
            break;
        case section::ExportFormat::Pdf:
            done = section::WritePdfSheet(file.path, input, settings, title);
            break;
        }
        if (!done)
            return false;
    }
    return true;
}

} // namespace

void ExportSectionPicture(WinUi& ui, DrawingFonts& fonts, const section::SectionInput& input,
                          const section::CheckSettings& settings, const std::string& title)
{
    std::vector<WinUi::Filter> filters;
    for (const section::ExportType& type : section::kExportTypes)
        filters.push_back({WideFromLatin1(type.name), L"*" + WideFromLatin1(type.extension)});
    int chosenFilter = 0;
    const std::optional<std::string> path = ui.AskExportPath(filters, chosenFilter);
    if (!path)
        return;
    if (Export(*path, fonts, input, settings, title))
        ui.ShowMessage(section::ExportReport(section::ExportFiles(*path)));
    else
        ui.ShowMessage(section::ExportFailure(*path));
}

} // namespace winapp
