#include "form/DebondCodes.h"


namespace form {

PasteResult ApplyDebondCodes(Layout& layout, double centreLine, const DebondCodes& codes, const CellTakesCode& takesCode)
{
    PasteResult result = PasteCellCodes(layout, centreLine, codes.cells, takesCode);
    // A length typed into the box of a group the cells use; the box of any other group is off.
    for (std::size_t group = 0; group < codes.lengths.size(); ++group)
        if (codes.lengths[group] && layout.m_debondGroupCount[group] > 0)
            layout.m_debondLength[group] = *codes.lengths[group];
    return result;
}

} // namespace form
