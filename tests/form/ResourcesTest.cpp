#include "framework/ControlModel.h"
#include "resources/Accelerators.h"
#include "resources/ControlIds.h"
#include "resources/AboutDialog.h"
#include "resources/FormDialog.h"
#include "resources/MainMenu.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using fw::ControlKind;
using fw::ControlTemplate;

namespace {

const ControlTemplate* FindControl(const fw::DialogTemplate& dialog, int id)
{
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

const ControlTemplate* FindByText(const fw::DialogTemplate& dialog, std::string_view text)
{
    for (const ControlTemplate& control : dialog.controls)
        if (control.text == text)
            return &control;
    return nullptr;
}

std::size_t Position(const fw::DialogTemplate& dialog, int id)
{
    const auto& controls = dialog.controls;
    return static_cast<std::size_t>(
        std::find_if(controls.begin(), controls.end(), [id](const ControlTemplate& c) { return c.id == id; }) -
        controls.begin());
}

bool IsGridCell(int id)
{
    for (const auto& row : ids::kGridCellsTopDown)
        if (std::find(row.begin(), row.end(), id) != row.end())
            return true;
    return false;
}

} // namespace

TEST(Resources, GridIdentifiersAreDistinctAndPlacedByRowAndColumn)
{
    std::set<int> seen;
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column <= 20; ++column) {
            const int id = ids::GridCellId(row, column);
            EXPECT_TRUE(seen.insert(id).second) << id;
            const ControlTemplate* cell = FindControl(res::kFormDialog, id);
            ASSERT_NE(cell, nullptr) << id;
            EXPECT_EQ(std::tie(cell->x, cell->y, cell->width, cell->height),
                      std::make_tuple(169 + 12 * column, 119 - 14 * (row - 1), 11, 14)) << id;
            EXPECT_EQ(cell->kind, ControlKind::Edit);
            EXPECT_FALSE(cell->visible);
            EXPECT_TRUE(cell->enabled);
        }
    EXPECT_EQ(seen.size(), 189u);

    // Corners and a few cells inside, as the form's table has them.
    const std::tuple<int, int, int> cases[] = {
        {1, 0, 1034}, {9, 0, 1266}, {1, 20, 1291}, {9, 20, 1379}, {5, 9, 1352},
        {2, 6, 1122}, {4, 10, 1372}, {3, 11, 1166}, {6, 3, 1137}, {8, 17, 1256},
    };
    for (const auto& [row, column, id] : cases)
        EXPECT_EQ(ids::GridCellId(row, column), id) << row << "," << column;
}

TEST(Resources, FormTemplateHasEveryControlOnceInsideTheForm)
{
    const fw::DialogTemplate& form = res::kFormDialog;
    EXPECT_EQ(std::tie(form.id, form.width, form.height, form.fontPoints), std::make_tuple(101, 471, 267, 7));
    EXPECT_EQ(form.fontName, "MS Sans Serif");
    EXPECT_EQ(form.caption, "");

    std::set<int> seen;
    for (const ControlTemplate& control : form.controls) {
        if (control.id >= 0) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
        EXPECT_LE(control.x + control.width, form.width) << control.id << " " << control.text;
        EXPECT_LE(control.y + control.height, form.height) << control.id << " " << control.text;
    }
    // 189 grid cells and 63 other numbered controls.
    EXPECT_EQ(seen.size(), 189u + 63u);
}

TEST(Resources, PlacesTextsAndInitialStates)
{
    struct Case { int id; ControlKind kind; std::string_view text; int x, y, w, h; bool visible, enabled; };
    const Case cases[] = {
        {1028, ControlKind::Edit, "", 51, 7, 48, 12, true, false},
        {1013, ControlKind::Edit, "", 71, 22, 28, 12, true, false},
        {1264, ControlKind::Static, "Bearing Distance (m)", 9, 41, 64, 8, true, true},
        {1364, ControlKind::GroupBox, "Custom Strand Input", 4, 68, 99, 95, true, true},
        {1030, ControlKind::Edit, "", 75, 81, 20, 12, false, true},
        {1032, ControlKind::Edit, "", 75, 109, 20, 12, false, true},
        {1350, ControlKind::Static, "Total # of \nPossible Columns", 10, 105, 58, 24, false, true},
        {1362, ControlKind::Static,
         "Custom Strand Patterns are Mirrored about the Center of Beam. \n\n Only enter left half of beam strand pattern.",
         10, 126, 68, 33, false, true},
        {1009, ControlKind::Edit, "", 109, 177, 25, 12, true, false},
        {1062, ControlKind::Edit, "", 244, 181, 24, 12, true, false},
        {1370, ControlKind::Edit, "", 244, 229, 24, 12, true, false},
        {1116, ControlKind::GroupBox, "Debonded Strand Data ", 281, 165, 110, 96, true, true},
        {1260, ControlKind::Static, "Debonding Length (m) by Group", 289, 179, 96, 8, true, true},
        {1094, ControlKind::Static, "Grp 4", 289, 248, 17, 8, true, true},
        {1037, ControlKind::Edit, "", 359, 245, 25, 12, true, false},
        {1002, ControlKind::ComboBox, "", 427, 209, 16, 35, false, true},
        {1118, ControlKind::RadioButton, "12.70mm Low-Lax", 381, 156, 72, 10, false, true},
        {1133, ControlKind::RadioButton, "15.24mm", 361, 156, 46, 10, false, true},
        {1160, ControlKind::Static, "Kestara U-Beam strands are mirrored about the Center of Beam", 413, 225, 33, 9, false, true},
        {1366, ControlKind::PushButton, "Enable All Strands", 371, 138, 61, 14, false, true},
        {1135, ControlKind::PushButton, "Continue >>", 401, 246, 50, 14, true, true},
    };
    for (const Case& c : cases) {
        const ControlTemplate* control = FindControl(res::kFormDialog, c.id);
        ASSERT_NE(control, nullptr) << c.id;
        EXPECT_EQ(control->kind, c.kind) << c.id;
        EXPECT_EQ(control->text, c.text) << c.id;
        EXPECT_EQ(std::tie(control->x, control->y, control->width, control->height), std::tie(c.x, c.y, c.w, c.h)) << c.id;
        EXPECT_EQ(control->visible, c.visible) << c.id;
        EXPECT_EQ(control->enabled, c.enabled) << c.id;
    }

    const ControlTemplate* legend =
        FindByText(res::kFormDialog, "S = Straight Strand       0-9 Debonded Strands      X = Disable \n"
                                    "D = Draped Strand           grouped by Length              Location");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(std::tie(legend->x, legend->y, legend->width, legend->height), std::make_tuple(169, 138, 203, 17));
    for (std::string_view text : {"Row 1", "Row 9", "Midspan Strand Data", "Number of Strands used.", "Strand Type",
                                  "Midspan Strand Layout", "Beam Type"})
        EXPECT_NE(FindByText(res::kFormDialog, text), nullptr) << text;
    EXPECT_EQ(FindByText(res::kFormDialog, "Row 9")->y, 10);
}

TEST(Resources, EditBoxesOutsideTheGridAndSizeGroupStartShownAndDisabled)
{
    int count = 0;
    for (const ControlTemplate& control : res::kFormDialog.controls) {
        if (control.kind != ControlKind::Edit || IsGridCell(control.id) || control.id == ids::kRows ||
            control.id == ids::kColumns)
            continue;
        ++count;
        EXPECT_TRUE(control.visible) << control.id;
        EXPECT_FALSE(control.enabled) << control.id;
    }
    EXPECT_EQ(count, 22);  // 4 beam data, 3 draped, 5 midspan, 10 debond lengths
}

TEST(Resources, StrandTypeRadiosFormOneGroupOfEight)
{
    const fw::ControlModel model(res::kFormDialog);
    EXPECT_EQ(model.RadioGroup(1118), (std::vector<int>{1118, 1120, 1123, 1125, 1127, 1129, 1131, 1133}));
    // The beam type box and the Continue button lie inside the group's run but are not members.
    const std::size_t last = Position(res::kFormDialog, 1133);
    const std::size_t end = Position(res::kFormDialog, 1260);
    EXPECT_GT(Position(res::kFormDialog, 1028), last);
    EXPECT_LT(Position(res::kFormDialog, 1028), end);
    EXPECT_GT(Position(res::kFormDialog, 1135), last);
    EXPECT_LT(Position(res::kFormDialog, 1135), end);
    EXPECT_TRUE(FindControl(res::kFormDialog, 1260)->groupStart);
}

TEST(Resources, BeamTypeComboHoldsTheNineItemsSorted)
{
    const fw::ControlModel model(res::kFormDialog);
    const std::vector<std::string> expected = {
        "AASHTO Type II", "AASHTO Type III", "AASHTO Type IV", "AASHTO Type V", "AASHTO Type VI",
        "Kestara Bulb-T 54", "Kestara Bulb-T 63", "Kestara Bulb-T 72", "Kestara Bulb-T 78 ",
    };
    const std::vector<std::string>& items = model.Get(ids::kBeamTypeCombo).items;
    EXPECT_EQ(items, expected);
    // A sorted list keeps this order, so item index = beam type code 0 to 8.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
}

TEST(Resources, AboutBoxMenuAcceleratorsAndStrings)
{
    const fw::DialogTemplate& about = res::kAboutDialog;
    EXPECT_EQ(about.id, 100);
    const ControlTemplate* ok = FindControl(about, ids::kOk);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->kind, ControlKind::PushButton);
    EXPECT_EQ(ok->text, "OK");
    EXPECT_NE(FindByText(about, "128"), nullptr);
    EXPECT_EQ(FindByText(about, "128")->kind, ControlKind::Icon);

    const res::Menu& menu = res::kMainMenu;
    EXPECT_EQ(menu.id, 128);
    ASSERT_EQ(menu.popups.size(), 4u);
    EXPECT_EQ(menu.popups[0].text, "&File");
    std::vector<std::tuple<int, std::string, bool>> file;
    for (const res::MenuItem& item : menu.popups[0].items)
        file.emplace_back(item.id, std::string(item.text), item.grayed);
    const std::vector<std::tuple<int, std::string, bool>> expectedFile = {
        {57600, "&New\tCtrl+N", false}, {57601, "&Open...\tCtrl+O", false}, {57603, "&Save\tCtrl+S", false},
        {57604, "Save &As...\tCtrl+Shift+S", false}, {ids::kFileExportPicture, "Export Section &Picture...", false},
        {0, "", false}, {57616, "Recent File", true}, {0, "", false},
        {57665, "E&xit", false},
    };
    EXPECT_EQ(file, expectedFile);
    EXPECT_TRUE(menu.popups[0].items[5].IsSeparator());
    EXPECT_EQ(menu.popups[1].text, "&Edit");
    ASSERT_EQ(menu.popups[1].items.size(), 12u);
    EXPECT_EQ(menu.popups[1].items[0].id, 57643);
    EXPECT_EQ(menu.popups[1].items[0].text, "&Undo\tCtrl+Z");
    EXPECT_EQ(menu.popups[1].items[1].id, 57644);
    EXPECT_EQ(menu.popups[1].items[1].text, "&Redo\tCtrl+Y");
    EXPECT_TRUE(menu.popups[1].items[9].IsSeparator());
    EXPECT_EQ(menu.popups[1].items[10].text, "&Fill by Count");
    EXPECT_EQ(menu.popups[1].items[11].text, "Find a &Debonding");
    EXPECT_EQ(menu.popups[2].text, "&View");
    EXPECT_TRUE(menu.popups[2].items[0].toggle && menu.popups[2].items[0].checked);
    EXPECT_EQ(menu.popups[3].text, "&Help");
    ASSERT_EQ(menu.popups[3].items.size(), 1u);
    EXPECT_EQ(menu.popups[3].items[0].id, 57664);
    EXPECT_EQ(menu.popups[3].items[0].text, "&About tendra...");

    // Every key an item shows is one of its accelerators, and a renamed item keeps its keys.
    for (const res::MenuPopup& popup : menu.popups)
        for (const res::MenuItem& item : popup.items)
            if (const std::size_t tab = item.text.find('\t'); tab != std::string_view::npos) {
                std::string shown(item.text.substr(tab + 1));
                const bool ctrl = shown.starts_with("Ctrl+");
                if (ctrl)
                    shown.erase(0, 5);
                const bool shift = shown.starts_with("Shift+");
                if (shift)
                    shown.erase(0, 6);
                if (shown == "Del")
                    shown = "Delete";
                const unsigned modifiers = (ctrl ? res::kCtrl : 0u) | (shift ? res::kShift : 0u);
                EXPECT_EQ(res::CommandOfKey({modifiers, shown}), item.id) << item.text;
            }
    EXPECT_EQ(res::MenuItemTextNamed(ids::kEditUndo, "Undo typing S & D"), "&Undo typing S && D\tCtrl+Z");

    std::set<std::tuple<unsigned, std::string, int>> keys;
    for (const res::Accelerator& a : res::kAccelerators.entries)
        keys.emplace(a.modifiers, std::string(a.key), a.command);
    const std::set<std::tuple<unsigned, std::string, int>> expectedKeys = {
        {res::kCtrl, "N", 57600}, {res::kCtrl, "O", 57601}, {res::kCtrl, "S", 57603}, {res::kCtrl, "Z", 57643},
        {res::kCtrl, "Y", 57644}, {res::kCtrl | res::kShift, "Z", 57644}, {res::kCtrl | res::kShift, "S", 57604},
        {res::kNoModifier, "Delete", 57632}, {res::kCtrl, "A", 57642},
        {res::kCtrl, "X", 57635}, {res::kCtrl, "C", 57634}, {res::kCtrl, "V", 57637}, {res::kAlt, "Backspace", 57643},
        {res::kShift, "Delete", 57635}, {res::kCtrl, "Insert", 57634}, {res::kShift, "Insert", 57637},
        {res::kNoModifier, "F6", 57680}, {res::kShift, "F6", 57681}, {res::kNoModifier, "F11", ids::kViewLargerPicture},
    };
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(res::kAccelerators.entries.size(), 19u);
    // Only Undo and Redo take their keys from a box.
    EXPECT_TRUE(res::KeyOverridesBox({res::kAlt, "Backspace"}));
    EXPECT_FALSE(res::KeyOverridesBox({res::kCtrl, "C"}));

    EXPECT_EQ(res::LoadResourceString(128), "Tendra Pattern Generator");
    EXPECT_EQ(res::LoadResourceString(57344), "Tendra Pattern Generator");
    EXPECT_EQ(res::LoadResourceString(57345), "Ready");
    EXPECT_EQ(res::LoadResourceString(57346), "");
}
