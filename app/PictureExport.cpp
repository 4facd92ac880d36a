#include "app/PictureExport.h"

#include "app/ElevationView.h"
#include "app/QtUi.h"
#include "app/SectionPicture.h"
#include "app/TextConversions.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr const char* kPngFilter = "PNG image (*.png)";
constexpr const char* kPdfFilter = "PDF document (*.pdf)";


bool IsPdf(const QString& path) { return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

// The summary and the checks as paragraphs of text, each wrapped to the page width.
std::vector<QString> Paragraphs(const section::SectionInput& input, const section::SectionGeometry& geometry,
                                const section::CheckSettings& settings)
{
    std::vector<QString> paragraphs;
    for (const section::SummaryLine& s : section::SummaryLines(section::Summarise(input, geometry)))
        paragraphs.push_back(FromLatin1(s.label) + QStringLiteral(": ") + FromLatin1(s.value));
    paragraphs.emplace_back();
    // As on screen: the count of what failed, then the breaches first, each marked.
    const std::vector<section::CheckRow> rows = section::RunChecks(input, settings);
    paragraphs.push_back(QStringLiteral("Advisory checks: ") + FromLatin1(section::ChecksHeadline(rows)));
    for (const section::CheckRow* row : section::InShowingOrder(rows)) {
        const section::Verdict verdict = section::VerdictOf(*row);
        QString text = verdict == section::Verdict::Setting ? QString()
                                                            : FromLatin1(section::VerdictWord(verdict)) + QStringLiteral(" - ");
        text += FromLatin1(row->rule) + QStringLiteral(" (") + FromLatin1(row->source) + QStringLiteral("): ");
        if (row->findings.empty())
            text += row->status.empty() ? QStringLiteral("OK") : FromLatin1(row->status);
        for (std::size_t f = 0; f < row->findings.size(); ++f)
            text += (f == 0 ? QString() : QStringLiteral("; ")) + FromLatin1(row->findings[f]);
        paragraphs.push_back(text);
    }
    return paragraphs;
}

double HeightOf(const QFontMetricsF& metrics, double width, const QString& text)
{
    return text.isEmpty() ? metrics.lineSpacing()
                          : metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

double TextHeight(const QFontMetricsF& metrics, double width, const std::vector<QString>& paragraphs)
{
    double height = 0.0;
    for (const QString& text : paragraphs)
        height += HeightOf(metrics, width, text);
    return height;
}

// Draws the paragraphs from `y` down; `nextPage` starts a new page and returns the top of its
// text area (nothing when the output has a single page, which is then sized to hold them).
void DrawParagraphs(QPainter& painter, const QRectF& page, double y, const std::vector<QString>& paragraphs,
                    const std::function<bool()>& nextPage)
{
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    for (const QString& text : paragraphs) {
        const double height = HeightOf(metrics, page.width(), text);
        if (y + height > page.bottom() && y > page.top() && nextPage && nextPage())
            y = page.top();
        painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::TextWordWrap, text);
        y += height;
    }
}

void DrawTitle(QPainter& painter, const QRectF& page, const std::string& title)
{
    const double line = QFontMetricsF(painter.font()).lineSpacing();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), line * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                     FromLatin1(title));
}

// One PNG: the title, one picture, then the summary and the checks; as tall as they need.
bool WritePng(const QString& file, const std::string& title, const std::vector<QString>& paragraphs,
              const std::function<void(QPainter&, const QRectF&)>& picture)
{
    constexpr int kWidth = 900;
    constexpr int kPictureHeight = 560;
    const QFontMetricsF metrics{QFont()};
    const double line = metrics.lineSpacing();
    const double textHeight = TextHeight(metrics, kWidth - 32, paragraphs);
    QImage image(kWidth, static_cast<int>(24 + line * 2.5 + kPictureHeight + textHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QRectF page = QRectF(image.rect()).adjusted(16, 12, -16, -12);
        DrawTitle(painter, page, title);
        const QRectF area(page.left(), page.top() + line * 1.5, page.width(), kPictureHeight);
        picture(painter, area);
        DrawParagraphs(painter, page, area.bottom() + line, paragraphs, {});
    }
    return image.save(file, "PNG");
}

// The elevation's PNG beside the section's: "beam.png" gives "beam-elevation.png".
QString ElevationPath(const QString& file)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype separator = std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
    return dot > separator ? file.left(dot) + QStringLiteral("-elevation") + file.mid(dot) : file + QStringLiteral("-elevation");
}

} // namespace

std::optional<std::string> AskExportPath(QtUi& ui)
{
    QFileDialog dialog(ui.Window(), QStringLiteral("Export Section Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QString::fromLatin1(kPngFilter), QString::fromLatin1(kPdfFilter)});
    dialog.setWindowModality(Qt::ApplicationModal);
    const std::optional<std::string> chosen = ui.RunFileDialog(dialog);
    if (!chosen)
        return std::nullopt;
    QString path = FromUtf8Path(*chosen);
    if (!IsPdf(path) && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += dialog.selectedNameFilter() == QString::fromLatin1(kPdfFilter) ? QStringLiteral(".pdf") : QStringLiteral(".png");
    return ToUtf8Path(path);
}

bool ExportSectionPicture(const std::string& path, const section::SectionInput& input,
                          const section::CheckSettings& settings, const std::string& title)
{
    const QString file = FromUtf8Path(path);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    const section::Elevation elevation = section::BuildElevation(input);
    const std::vector<QString> paragraphs = Paragraphs(input, geometry, settings);
    const auto section = [&](QPainter& painter, const QRectF& area) {
        PaintSection(painter, area, input, geometry);
    };
    const auto side = [&](QPainter& painter, const QRectF& area) {
        PaintElevation(painter, area, elevation, input.usUnits);
    };
    if (!IsPdf(file))
        return WritePng(file, title, paragraphs, section)
               && WritePng(ElevationPath(file), title + " - elevation", paragraphs, side);

    // One document: the section and the elevation on the first page, then the summary and the
    // checks, on further pages when they run over.
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(150);
    writer.setTitle(QStringLiteral("Section picture"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())).adjusted(40, 40, -40, -40);
    const double line = QFontMetricsF(painter.font()).lineSpacing();
    painter.fillRect(page, Qt::white);
    DrawTitle(painter, page, title);
    const QRectF sectionArea(page.left(), page.top() + line * 1.5, page.width(), page.height() * 0.45);
    section(painter, sectionArea);
    const QRectF elevationArea(page.left(), sectionArea.bottom() + line, page.width(), page.height() * 0.25);
    side(painter, elevationArea);
    DrawParagraphs(painter, page, elevationArea.bottom() + line, paragraphs, [&] { return writer.newPage(); });
    return painter.end();
}

void OnExportSectionPicture(QtUi& ui, const section::SectionInput& input, const section::CheckSettings& settings,
                            const std::string& title)
{
    const std::optional<std::string> path = AskExportPath(ui);
    if (!path)
        return;
    if (!ExportSectionPicture(*path, input, settings, title))
        ui.ShowMessage("Unable to write the section picture to " + *path + ".\nCheck the folder and its permissions.");
}
