#include "form/CellClipboard.h"

namespace form {

namespace {

std::string Trimmed(std::string_view field)
{
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = field.find_last_not_of(" \t");
    return std::string(field.substr(first, last - first + 1));
}

} // namespace

CellBlock ParseCellText(std::string_view text)
{
    CellBlock block;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        std::vector<std::string>& row = block.emplace_back();
        const std::string_view line = text.substr(start, end - start);
        std::size_t fieldStart = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', fieldStart);
            row.push_back(Trimmed(line.substr(fieldStart, tab == std::string_view::npos ? tab : tab - fieldStart)));
            if (tab == std::string_view::npos)
                break;
            fieldStart = tab + 1;
        }
        start = end;
        if (start < text.size() && text[start] == '\r') {
            ++start;
            if (start < text.size() && text[start] == '\n')
                ++start;
        } else if (start < text.size()) {
            ++start;  // '\n'
        }
    }
    return block;
}

bool IsCellBlockText(std::string_view text)
{
    const auto end = text.find_last_not_of("\r\n");
    return end != std::string_view::npos && text.substr(0, end + 1).find_first_of("\t\r\n") != std::string_view::npos;
}

CellBlock BlockToPaste(std::string_view text, const CellRange& selection)
{
    if (IsCellBlockText(text))
        return ParseCellText(text);
    if (selection.Rows() == 1 && selection.Columns() == 1)
        return {};
    // An empty clipboard holds no code: it pastes nothing (it never clears the block).
    const CellBlock one = ParseCellText(text);
    if (one.empty())
        return {};
    const std::string code = one.front().front();
    return CellBlock(static_cast<std::size_t>(selection.Rows()),
                     std::vector<std::string>(static_cast<std::size_t>(selection.Columns()), code));
}

} // namespace form
