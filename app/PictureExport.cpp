#include "app/PictureExport.h"

#include "app/DrawingPainter.h"
#include "app/QtUi.h"
#include "app/TextConversions.h"
#include "section/ExportSheet.h"
#include "section/ExportTypes.h"
#include "section/PdfWriter.h"

#include <QFileDialog>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

bool WritePng(const QString& file, const section::Drawing& sheet, const QFont& font)
{
    QImage image(static_cast<int>(std::ceil(sheet.width)), static_cast<int>(std::ceil(sheet.height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintDrawing(painter, sheet, font);
    }
    return image.save(file, "PNG");
}

} // namespace

std::optional<std::string> AskExportPath(QtUi& ui)
{
    QFileDialog dialog(ui.Window(), QStringLiteral("Export Section Picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const section::ExportType& type : section::kExportTypes)
        filters << QString::fromLatin1(type.name);
    dialog.setNameFilters(filters);
    dialog.setWindowModality(Qt::ApplicationModal);
    const std::optional<std::string> chosen = ui.RunFileDialog(dialog);
    if (!chosen)
        return std::nullopt;
    QString path = FromUtf8Path(*chosen);
    bool known = false;
    for (const section::ExportType& type : section::kExportTypes)
        known = known || path.endsWith(QString::fromLatin1(type.extension), Qt::CaseInsensitive);
    if (!known) {
        const char* extension = section::kExportTypes[0].extension;
        for (const section::ExportType& type : section::kExportTypes)
            if (dialog.selectedNameFilter() == QString::fromLatin1(type.name))
                extension = type.extension;
        path += QString::fromLatin1(extension);
    }
    return ToUtf8Path(path);
}

bool ExportSectionPicture(const std::string& path, const section::SectionInput& input,
                                                             const section::CheckSettings& settings, const std::string& title)
{
    const QFont font;
    const section::Canvas canvas = CanvasFor(0, 0, font);
    for (const section::ExportFile& file : section::ExportFiles(path)) {
        const QString name = FromUtf8Path(file.path);
        bool done = false;
        switch (section::ExportFormatOf(file.path)) {
        case section::ExportFormat::Png:
            done = WritePng(name,
                            section::LayOutSheet(input, settings, title, file.picture, section::kImageSheetWidth, 0.0,
                                                 canvas.textSize, canvas.measure)
                                .front(),
                            font);
            break;
        case section::ExportFormat::Pdf:
            done = section::WritePdfSheet(file.path, input, settings, title);
            break;
        case section::ExportFormat::Svg:
            done = section::WriteSvgSheet(file.path, input, settings, title, canvas.textSize, canvas.measure);
            break;
        }
        if (!done)
            return false;
    }
    return true;
}

void OnExportSectionPicture(QtUi& ui, const section::SectionInput& input, const section::CheckSettings& settings,
                            const std::string& title)
{
    const std::optional<std::string> path = AskExportPath(ui);
    if (!path)
        return;
    if (ExportSectionPicture(*path, input, settings, title))
        ui.ShowMessage(section::ExportReport(section::ExportFiles(*path)));
    else
        ui.ShowMessage(section::ExportFailure(*path));
}
