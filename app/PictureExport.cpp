#include "app/PictureExport.h"

#include "app/QtUi.h"
#include "app/SectionPicture.h"
#include "app/TextConversions.h"
#include "section/SectionChecks.h"
#include "section/SectionSummary.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr const char* kPngFilter = "PNG image (*.png)";
constexpr const char* kPdfFilter = "PDF document (*.pdf)";


bool IsPdf(const QString& path) { return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

// The page: title, picture, then the summary and the checks as lines of text.
void PaintPage(QPainter& painter, const QRectF& page, const section::SectionInput& input, const std::string& title)
{
    painter.fillRect(page, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.lineSpacing();

    // Paragraphs of text under the picture, each wrapped to the page width.
    std::vector<QString> paragraphs;
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    for (const section::SummaryLine& s : section::SummaryLines(section::Summarise(input, geometry)))
        paragraphs.push_back(FromLatin1(s.label) + QStringLiteral(": ") + FromLatin1(s.value));
    paragraphs.emplace_back();
    paragraphs.push_back(QStringLiteral("Advisory checks"));
    for (const section::CheckRow& row : section::RunChecks(input)) {
        QString text = FromLatin1(row.rule) + QStringLiteral(" (") + FromLatin1(row.source) + QStringLiteral("): ");
        if (row.findings.empty())
            text += QStringLiteral("OK");
        for (std::size_t f = 0; f < row.findings.size(); ++f)
            text += (f == 0 ? QString() : QStringLiteral("; ")) + FromLatin1(row.findings[f]);
        paragraphs.push_back(text);
    }
    const auto heightOf = [&](const QString& text) {
        return text.isEmpty() ? line
                              : painter.boundingRect(QRectF(0, 0, page.width(), 1e6), Qt::TextWordWrap, text).height();
    };
    double textHeight = 0.0;
    for (const QString& text : paragraphs)
        textHeight += heightOf(text);

    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), line * 1.5), Qt::AlignLeft | Qt::AlignVCenter, FromLatin1(title));
    const QRectF pictureArea(page.left(), page.top() + line * 1.5, page.width(),
                             std::max(page.height() - textHeight - line * 2.5, page.height() * 0.4));
    PaintSection(painter, pictureArea, input, geometry);
    painter.setPen(Qt::black);
    double y = pictureArea.bottom() + line;
    for (const QString& text : paragraphs) {
        const double height = heightOf(text);
        painter.drawText(QRectF(page.left(), y, page.width(), height), Qt::TextWordWrap, text);
        y += height;
    }
}

} // namespace

std::optional<std::string> AskExportPath(QtUi& ui)
{
    QFileDialog dialog(ui.Window(), QStringLiteral("Export Section Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QString::fromLatin1(kPngFilter), QString::fromLatin1(kPdfFilter)});
    dialog.setWindowModality(Qt::ApplicationModal);
    if (ui.RunDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    QString path = files.front();
    if (!IsPdf(path) && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += dialog.selectedNameFilter() == QString::fromLatin1(kPdfFilter) ? QStringLiteral(".pdf") : QStringLiteral(".png");
    return ToUtf8Path(path);
}

bool ExportSectionPicture(const std::string& path, const section::SectionInput& input, const std::string& title)
{
    const QString file = FromUtf8Path(path);
    if (IsPdf(file)) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("Section picture"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        PaintPage(painter, page.adjusted(40, 40, -40, -40), input, title);
        return painter.end();
    }
    QImage image(900, 960, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintPage(painter, QRectF(image.rect()).adjusted(16, 12, -16, -12), input, title);
    }
    return image.save(file, "PNG");
}

void OnExportSectionPicture(QtUi& ui, const section::SectionInput& input, const std::string& title)
{
    const std::optional<std::string> path = AskExportPath(ui);
    if (!path)
        return;
    if (!ExportSectionPicture(*path, input, title))
        ui.ShowMessage("Unable to write the section picture to " + *path + ".\nCheck the folder and its permissions.");
}
