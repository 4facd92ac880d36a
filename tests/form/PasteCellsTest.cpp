// Blocks of cells: clipboard text in and out, a paste that equals typing the same codes one by one,
// a copy that pastes back to the same layout, and Delete over a block.
#include "support/FormFixture.h"

#include "form/CellClipboard.h"
#include "form/PasteCells.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string kInvalidCode =
    "Invalid Strand Type \n\n Valid Strand types are: \n S = Straight Strand \n D = Depressed Strand (only "
    "available for Web strands) \n 0 - 9 Debonded Strand Group";

using Note = std::tuple<int, int, std::string, std::string>;  // row, column, code, message

// What typing the block cell by cell, in typing order, does to the form: the notes a paste
// should collect. A code the rules refuse empties its cell when typed; a paste keeps the cell's
// code, as though the engineer typed it back.
std::vector<Note> TypeBlock(FormFixture& f, const form::CellBlock& block, int topRow, int leftColumn)
{
    std::vector<Note> notes;
    for (std::size_t line = block.size(); line-- > 0;) {
        const int row = topRow - static_cast<int>(line);
        for (std::size_t field = 0; field < block[line].size(); ++field) {
            const int column = leftColumn + static_cast<int>(field);
            const std::string& code = block[line][field];
            if (code.size() > 1)
                continue;  // a box takes one character; the paste refuses such a code outright
            const bool onForm = row >= 1 && row <= 9 && column >= 0 && column <= 20;
            if (onForm && f.view->Form().Cell(row, column) == code)
                continue;
            if (!onForm || column >= 14 || !f.view->CellTakesCode(row, column)) {
                if (!code.empty())
                    notes.emplace_back(row, column, code, form::kNoCodeHereReason);
                continue;
            }
            f.ui.Clear();
            const std::string before = f.view->Form().Cell(row, column);
            f.Type(row, column, code);
            for (const std::string& message : f.ui.messages)
                notes.emplace_back(row, column, code, message);
            if (!code.empty() && f.view->Form().Cell(row, column).empty() && !before.empty())
                f.Type(row, column, before);
        }
    }
    f.ui.Clear();
    return notes;
}

std::vector<Note> Notes(const std::vector<form::PasteNote>& notes)
{
    std::vector<Note> out;
    for (const form::PasteNote& note : notes)
        out.emplace_back(note.row, note.column, note.code, note.reason);
    return out;
}

void ExpectSameForm(const FormFixture& a, const FormFixture& b)
{
    EXPECT_TRUE(static_cast<const Layout&>(a.view->Working()) == b.view->Working());
    EXPECT_EQ(a.view->Form().m_drapeEnabled, b.view->Form().m_drapeEnabled);
    for (int id : a.view->Controls().Ids()) {
        EXPECT_EQ(a.Text(id), b.Text(id)) << id;
        EXPECT_EQ(a.Enabled(id), b.Enabled(id)) << id;
    }
}

} // namespace

TEST(PasteCells, ClipboardTextIsReadAsASpreadsheetWritesIt)
{
    struct Case {
        const char* text;
        form::CellBlock block;
        bool isBlock;
    };
    const Case cases[] = {
        {"S\tD\r\n\t3\r\n", {{"S", "D"}, {"", "3"}}, true},
        {"S\tD\n\t3", {{"S", "D"}, {"", "3"}}, true},
        {" s \t\t\rX\n", {{"s", "", ""}, {"X"}}, true},
        {"S\n", {{"S"}}, false},
        {"S", {{"S"}}, false},
        {"\n\nS", {{""}, {""}, {"S"}}, true},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(form::ParseCellText(c.text), c.block) << c.text;
        EXPECT_EQ(form::IsCellBlockText(c.text), c.isBlock) << c.text;
    }

    // Over a selection: a block as it stands; one code fills a selection of several cells and is
    // left to the box of a single one.
    const form::CellRange block{2, 3, 0, 2};
    const form::CellRange single{2, 2, 1, 1};
    EXPECT_EQ(form::BlockToPaste("S\tD\n", single), (form::CellBlock{{"S", "D"}}));
    EXPECT_EQ(form::BlockToPaste(" s \n", block), (form::CellBlock{{"s", "s", "s"}, {"s", "s", "s"}}));
    EXPECT_TRUE(form::BlockToPaste("S", single).empty());
    EXPECT_TRUE(form::BlockToPaste("", block).empty());  // nothing to paste never clears a block
}

// Seeded random blocks of codes, pasted anywhere on the form of several beam families, against
// the same codes typed one by one in typing order (a refused one typed back over): the same
// layout, boxes and refusals.
TEST(PasteCells, APasteEqualsTypingTheSameCodesInTypingOrder)
{
    const std::vector<std::string> codes = {"", "", "S", "s", "D", "X", "Q", "0", "3", "7", "SS"};
    const int beamTypes[] = {0, 3, 6, 14, 60, 99};
    std::mt19937 random(20261216);
    for (int beamType : beamTypes) {
        HandOver handOver = Beam(beamType, "e", 3.0);
        FormFixture pasted(handOver);
        FormFixture typed(handOver);
        if (beamType == 99)
            for (FormFixture* f : {&pasted, &typed}) {
                f->TypeInto(ids::kColumns, "9");
                f->TypeInto(ids::kRows, "6");
                f->ui.Clear();
            }
        for (int round = 0; round < 40; ++round) {
            form::CellBlock block(std::uniform_int_distribution<std::size_t>(1, 5)(random));
            const std::size_t width = std::uniform_int_distribution<std::size_t>(1, 6)(random);
            for (auto& line : block) {
                line.resize(width);
                for (std::string& code : line)
                    code = codes[std::uniform_int_distribution<std::size_t>(0, codes.size() - 1)(random)];
            }
            const int topRow = std::uniform_int_distribution<int>(1, 10)(random);
            const int leftColumn = std::uniform_int_distribution<int>(0, 16)(random);
            const std::vector<Note> typedNotes = TypeBlock(typed, block, topRow, leftColumn);

            std::string text;
            for (const auto& line : block) {
                for (std::size_t field = 0; field < line.size(); ++field)
                    text += (field ? "\t" : "") + line[field];
                text += "\r\n";
            }
            const FormValues before = ValuesOf(pasted.view->Form());
            const auto result = form::PasteCellBlock(FormProbe::Of(*pasted.view), pasted.view->Form().m_centreLine,
                                                     form::ParseCellText(text), topRow, leftColumn,
                                                     [&](int row, int column) { return pasted.view->CellTakesCode(row, column); });
            pasted.view->ApplyRuleEffects(result.effects, before);
            std::vector<Note> pastedNotes;
            for (const Note& note : Notes(result.notes))
                if (std::get<2>(note).size() <= 1)
                    pastedNotes.push_back(note);
            ASSERT_EQ(pastedNotes, typedNotes) << "type " << beamType << " round " << round << "\n" << text;
            ExpectSameForm(pasted, typed);
            if (HasFailure())
                FAIL() << "type " << beamType << " round " << round << "\n" << text;
        }
    }
}

TEST(PasteCells, CopyGivesRowsTopToBottomAndPastesBackToTheSameLayout)
{
    FormFixture source(Beam(2, "e", 4.5));  // Type IV: paired cells mirror, web column 5
    source.Type(1, 0, "S");
    source.Type(1, 1, "3");
    source.Type(2, 5, "S");
    source.Type(3, 5, "D");
    source.ui.Clear();
    EXPECT_EQ(source.view->CopyCells({1, 3, 0, 2}), "\t\t\n\t\t\nS\t3\t\n");

    const form::CellRange whole{1, 9, 0, 20};
    const std::string text = source.view->CopyCells(whole);
    FormFixture target(Beam(2, "e", 4.5));
    target.view->PasteCells(text, 9, 0);
    EXPECT_TRUE(target.ui.messages.empty()) << target.ui.messages.front();
    EXPECT_TRUE(static_cast<const Layout&>(target.view->Working()) == source.view->Working());
    EXPECT_TRUE(target.Enabled(kDebondBox[3]));
    EXPECT_TRUE(target.Enabled(kDrapeBoxes[0]));
    EXPECT_TRUE(target.doc->IsModified());
}

TEST(PasteCells, RefusedCodesAreToldInOneMessageByReason)
{
    FormFixture f(Beam(60, "e", 3.0));  // KSB slab: no draped strands, row 1 column 6 warns
    // The cells' texts are Latin-1 ("\xfc"); the message quotes them in UTF-8.
    f.view->PasteCells("D\tS\tD\tQQ\t\xfc\n\t\t\t\t\t\t3\n", 2, 0);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], "These codes were not pasted:\n\n" + kInvalidCode +
                                    "\n    row 2, column 1: \"D\"\n    row 2, column 3: \"D\"\n    row 2, column 5: \"\xc3\xbc\"\n\n"
                                    "A strand code is one character.\n    row 2, column 4: \"QQ\"\n\n"
                                    "These codes were pasted with a warning:\n\n"
                                    "Warning n: \nUsing debonded strands at this location is not allowed\n"
                                    "    row 1, column 7: \"3\"");
    EXPECT_EQ(f.view->Form().Cell(2, 1), "S");
    EXPECT_EQ(f.view->Form().Cell(1, 6), "3");
    EXPECT_EQ(f.view->Form().Cell(2, 0), "");

    // A refused code is not pasted: the draped strand it was aimed at stays, with its mirror count.
    FormFixture web(Beam(2, "e", 4.5));  // Type IV, web column 5
    web.Type(6, 5, "D");
    web.Type(7, 5, "D");
    web.ui.Clear();
    const Layout before = web.view->Working();
    web.view->PasteCells("S\t\n", 7, 5);  // a straight strand above a draped one
    ASSERT_EQ(web.ui.messages.size(), 1u);
    EXPECT_EQ(web.ui.messages[0].rfind("These codes were not pasted:", 0), 0u);
    EXPECT_TRUE(static_cast<const Layout&>(web.view->Working()) == before);
    EXPECT_EQ(web.Text(ids::kStrandCount), std::to_string(before.m_strandCount));
    EXPECT_TRUE(web.Enabled(kDrapeBoxes[0]));
}

TEST(PasteCells, DeleteClearsABlockThroughTheRules)
{
    FormFixture f(Beam(2, "e", 4.5));
    f.Type(1, 0, "4");
    f.Type(3, 5, "D");
    f.TypeInto(kDebondBox[4], "12");
    f.TypeInto(kDrapeBoxes[1], "20");
    f.ui.Clear();
    f.view->ClearCells({1, 9, 0, 20});
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column <= 20; ++column)
            EXPECT_EQ(f.view->Form().Cell(row, column), "") << row << "," << column;
    EXPECT_EQ(f.view->Form().m_strandCount, 0);
    EXPECT_EQ(f.view->Form().m_debondLength[4], 0.0);
    EXPECT_FALSE(f.Enabled(kDebondBox[4]));
    EXPECT_EQ(f.view->Form().m_drapeEndDepth, 0.0);
    EXPECT_FALSE(f.Enabled(kDrapeBoxes[1]));
    EXPECT_TRUE(f.ui.messages.empty());
}

// The edges of a block are its own: the top row of the tallest custom grid takes a paste, and the
// top row and the right column of a deleted block are cleared.
TEST(PasteCells, ABlockReachesItsEdges)
{
    FormFixture custom(Beam(99, "e"));
    custom.TypeInto(ids::kColumns, "9");
    custom.TypeInto(ids::kRows, "9");
    custom.ui.Clear();
    custom.view->PasteCells("S\t3\nS\tS\n", 9, 0);
    EXPECT_TRUE(custom.ui.messages.empty()) << custom.ui.messages.front();
    EXPECT_EQ(custom.CellText(9, 0), "S");
    EXPECT_EQ(custom.CellText(9, 1), "3");
    EXPECT_EQ(custom.CellText(8, 1), "S");

    FormFixture girder(Beam(2, "e", 4.5));  // Type IV
    for (int column = 0; column <= 2; ++column)
        girder.Type(1, column, "S");
    girder.Type(2, 0, "S");
    girder.Type(2, 2, "S");
    girder.view->ClearCells({1, 2, 1, 2});
    EXPECT_EQ(girder.CellText(1, 1), "");
    EXPECT_EQ(girder.CellText(1, 2), "");
    EXPECT_EQ(girder.CellText(1, 8), "");  // the mirror of column 2
    EXPECT_EQ(girder.CellText(2, 2), "");
    EXPECT_EQ(girder.CellText(2, 8), "");
    EXPECT_EQ(girder.CellText(1, 0), "S");
    EXPECT_EQ(girder.CellText(2, 0), "S");
}

TEST(PasteCells, APasteAndADeleteAreOneUndoStepEach)
{
    FormFixture f(Beam(2, "e", 4.5));
    f.Type(1, 0, "S");
    const Layout typed = f.view->Working();
    f.view->PasteCells("3\t3\nD\tS\n", 3, 0);
    const Layout pasted = f.view->Working();
    ASSERT_FALSE(pasted == typed);
    EXPECT_EQ(f.view->History().UndoText(), "Undo Paste");
    f.view->ClearCells({1, 3, 0, 1});
    EXPECT_EQ(f.view->History().UndoText(), "Undo Delete");

    ASSERT_TRUE(f.view->History().Undo());
    EXPECT_TRUE(static_cast<const Layout&>(f.view->Working()) == pasted);
    ASSERT_TRUE(f.view->History().Undo());
    EXPECT_TRUE(static_cast<const Layout&>(f.view->Working()) == typed);
    EXPECT_EQ(f.view->History().UndoText(), "Undo typing S in row 1, column 1");
    ASSERT_TRUE(f.view->History().Redo());
    EXPECT_TRUE(static_cast<const Layout&>(f.view->Working()) == pasted);
}
