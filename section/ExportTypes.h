#pragma once
// The file types File > Export Section Picture... offers, in the order its save dialog lists them
// (the first is the one a name without an extension gets). Both windows build their dialogs from
// this table; ExportFormatOf (section/ExportSheet.h) reads the chosen name back.
namespace section {

struct ExportType {
    const char* name;       // the dialog's filter text
    const char* extension;  // with its dot
};

inline constexpr ExportType kExportTypes[] = {
    {"PNG image (*.png)", ".png"},
    {"PDF document (*.pdf)", ".pdf"},
    {"SVG drawing (*.svg)", ".svg"},
};

} // namespace section
