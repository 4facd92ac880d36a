#include "section/ExportSheet.h"

#include "document/BeamTypes.h"
#include "form/GridTemplates.h"
#include "section/Elevation.h"
#include "section/ElevationDrawing.h"
#include "section/SectionChecks.h"
#include "section/SectionDrawing.h"
#include "section/SectionSummary.h"
#include "section/SvgWriter.h"
#include "section/Tables.h"
#include "framework/Errors.h"
#include "framework/Files.h"
#include "framework/Latin1Text.h"

#include <algorithm>
#include <cctype>

namespace section {

namespace {

bool EndsWithNoCase(const std::string& text, std::string_view end)
{
    return text.size() >= end.size()
           && std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                         [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

constexpr double kSideMargin = 16.0;
constexpr double kTopMargin = 12.0;
constexpr double kPageMargin = 25.6;  // a printed page's margin

// Moves a drawing's items by `offset` into `page`.
void Place(Drawing& page, const Drawing& part, Xy offset)
{
    const auto moved = [&](std::vector<Xy> points) {
        for (Xy& p : points)
            p = {p.x + offset.x, p.y + offset.y};
        return points;
    };
    for (const Primitive& item : part.items) {
        if (const auto* line = std::get_if<Polyline>(&item))
            page.items.emplace_back(Polyline{moved(line->points), line->pen});
        else if (const auto* shape = std::get_if<Polygon>(&item))
            page.items.emplace_back(Polygon{moved(shape->points), shape->fill, shape->pen});
        else if (const auto* circle = std::get_if<Circle>(&item))
            page.items.emplace_back(Circle{{circle->centre.x + offset.x, circle->centre.y + offset.y}, circle->radius, circle->fill, circle->pen});
        else if (const auto* text = std::get_if<Text>(&item))
            page.items.emplace_back(Text{{text->at.x + offset.x, text->at.y + offset.y}, text->anchor, text->size, text->text, text->role});
    }
}

// The summary and the checks as paragraphs; a breach in the breach colour, as on screen.
struct Paragraph {
    std::string text;
    Role role = Role::Ink;
};
std::vector<Paragraph> Paragraphs(const SectionInput& input, const SectionGeometry& geometry, const CheckSettings& settings)
{
    std::vector<Paragraph> paragraphs;
    for (const TableRow& row : SummaryTable(Summarise(input, geometry)).rows)
        paragraphs.push_back({RowText(row)});
    paragraphs.push_back({});
    const Table checks = ChecksTable(RunChecks(input, settings), Medium::Sheet);
    paragraphs.push_back({checks.title});
    for (const TableRow& row : checks.rows)
        paragraphs.push_back({RowText(row), row.status == RowStatus::Breach ? Role::Breach : Role::Ink});
    return paragraphs;
}

} // namespace

ExportFormat ExportFormatOf(const std::string& path)
{
    if (EndsWithNoCase(path, ".pdf"))
        return ExportFormat::Pdf;
    if (EndsWithNoCase(path, ".svg"))
        return ExportFormat::Svg;
    return ExportFormat::Png;
}

std::vector<ExportFile> ExportFiles(const std::string& path)
{
    if (ExportFormatOf(path) != ExportFormat::Png)
        return {{path, SheetPicture::Both}};
    const std::size_t dot = path.rfind('.');
    const std::size_t separator = path.find_last_of("/\\");
    const bool extension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
    const std::string elevation = extension ? path.substr(0, dot) + "-elevation" + path.substr(dot) : path + "-elevation";
    return {{path, SheetPicture::Section}, {elevation, SheetPicture::Elevation}};
}

std::string SheetTitle(int beamType, const std::string& beamTypeName, const std::string& documentTitle)
{
    std::string name = beamTypeName;
    if (name.find_first_not_of(' ') == std::string::npos) {
        if (const auto type = form::FindBeamType(beamType))
            name = type->name;
        else
            name = beamType == kCustomGridType ? "Custom grid" : "Beam type " + std::to_string(beamType);
    }
    return name + " - " + fw::Latin1FromUtf8(documentTitle);
}

std::vector<Drawing> LayOutSheet(const SectionInput& input, const CheckSettings& settings, const std::string& title,
                                 SheetPicture picture, double width, double pageHeight, double textSize,
                                 const MeasureText& measure)
{
    const bool paged = pageHeight > 0.0;
    const double side = paged ? kPageMargin : kSideMargin;
    const double top = paged ? kPageMargin : kTopMargin;
    const double line = measure("Mg", textSize).height;
    const double textWidth = width - 2 * side;
    const SectionGeometry geometry = BuildGeometry(input);
    const std::vector<Paragraph> paragraphs = Paragraphs(input, geometry, settings);

    // Each paragraph's lines, wrapped to the text width; an empty paragraph is a blank line.
    std::vector<std::pair<std::vector<std::string>, Role>> wrapped;
    double textHeight = 0.0;
    for (const Paragraph& p : paragraphs) {
        wrapped.emplace_back(WrapText(p.text, textWidth, textSize, measure), p.role);
        textHeight += line * static_cast<double>(wrapped.back().first.size());
    }

    // The pictures' heights: an image sheet holds one, a page both (the section larger).
    const double section = picture == SheetPicture::Both ? (paged ? (pageHeight - 2 * top) * 0.45 : kImagePictureHeight)
                                                         : kImagePictureHeight;
    const double elevation = picture == SheetPicture::Both ? (paged ? (pageHeight - 2 * top) * 0.25 : kImagePictureHeight * 0.6)
                                                           : kImagePictureHeight;
    const double titleHeight = line * 1.5;
    double y = top + titleHeight;
    double picturesHeight = 0.0;
    if (picture != SheetPicture::Elevation)
        picturesHeight += section;
    if (picture == SheetPicture::Both)
        picturesHeight += line;
    if (picture != SheetPicture::Section)
        picturesHeight += elevation;
    const double height = paged ? pageHeight : top + titleHeight + picturesHeight + line + textHeight + top;

    std::vector<Drawing> pages(1);
    const auto newPage = [&] {
        Drawing& page = pages.emplace_back();
        page.width = width;
        page.height = height;
        page.items.emplace_back(Polygon{{{0, 0}, {width, 0}, {width, height}, {0, height}}, Role::Ground, {}});
    };
    pages.pop_back();
    newPage();
    pages.back().items.emplace_back(
        Text{{side, top + titleHeight / 2}, Anchor::Left, textSize, picture == SheetPicture::Elevation ? title + " - elevation" : title});
    const Canvas area{textWidth, 0.0, textSize, measure};
    if (picture != SheetPicture::Elevation) {
        Canvas canvas = area;
        canvas.height = section;
        Place(pages.back(), DrawSection(input, geometry, Summarise(input, geometry), canvas).drawing, {side, y});
        y += section + (picture == SheetPicture::Both ? line : 0.0);
    }
    if (picture != SheetPicture::Section) {
        Canvas canvas = area;
        canvas.height = elevation;
        Place(pages.back(), DrawElevation(BuildElevation(input), input.usUnits, canvas), {side, y});
        y += elevation;
    }
    y += line;
    for (const auto& [lines, role] : wrapped) {
        const double needed = line * static_cast<double>(lines.size());
        if (paged && y + needed > pageHeight - top && y > top) {
            newPage();
            y = top;
        }
        for (const std::string& text : lines) {
            if (!text.empty())
                pages.back().items.emplace_back(Text{{side, y}, Anchor::TopLeft, textSize, text, role});
            y += line;
        }
    }
    return pages;
}

std::string ExportReport(const std::vector<ExportFile>& written)
{
    std::string text = written.size() > 1 ? "The section picture was written to these files:" : "The section picture was written to:";
    for (const ExportFile& file : written)
        text += "\n" + file.path;
    return text;
}

bool WriteSvgSheet(const std::string& path, const SectionInput& input, const CheckSettings& settings,
                   const std::string& title, double textSize, const MeasureText& measure)
{
    const std::vector<Drawing> pages =
        LayOutSheet(input, settings, title, SheetPicture::Both, kImageSheetWidth, 0.0, textSize, measure);
    try {
        fw::ReplaceFile(path, SvgDocument(pages));
    } catch (const fw::FileError&) {
        return false;
    }
    return true;
}

std::string ExportFailure(const std::string& path)
{
    return "Unable to write the section picture to " + path + ".\nCheck the folder and its permissions.";
}

} // namespace section
