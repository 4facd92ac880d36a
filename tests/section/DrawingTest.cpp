// The pictures as drawing data: one picture per beam family, its primitives counted by role,
// strands where the mapping puts them, labels clear of every strand and cross; the zoom's rules;
// the elevation's labels; the tables' statuses; the SVG text; the export's files, title and sheets.
#include "section/Drawing.h"
#include "section/Elevation.h"
#include "section/ElevationDrawing.h"
#include "section/ExportSheet.h"
#include "section/PictureControl.h"
#include "section/SectionChecks.h"
#include "section/SectionDrawing.h"
#include "section/SectionSummary.h"
#include "section/SvgWriter.h"
#include "section/Tables.h"

#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <variant>

namespace {

using section::Role;

// A fixed-pitch font: 0.6 sizes a character, lines 1.2 sizes tall.
section::TextExtent Measure(std::string_view text, double size)
{
    // The width grows with the byte count, so ten characters at size 12 measure 72 by 14.4. The
    // same function serves the layout and the tests, so the boxes the tests rebuild match the ones
    // the layout reserved.
    return {0.6 * size * static_cast<double>(text.size()), 1.2 * size};
}

// The 12.0 is the text size that the elevation test relies on when it allows a label to stray by
// 1.2 * 12, one line.
section::Canvas CanvasOf(double width, double height) { return {width, height, 12.0, Measure}; }

// What a picture holds inside its drawing area (the legend lies outside), by what each
// primitive depicts.
struct Census {
    int straight = 0;
    int draped = 0;
    // A group without strands has no entry, so the whole map can be compared with a family's
    // expected one.
    std::map<int, int> debonded;  // by group
    // Dots are recognised by the faint fill and a radius of max(1.5, r / 4): 1.5 for a strand
    // radius of 4, 2.5 for a radius of 10.
    int free = 0;
    int crossLines = 0;     // two per blocked position
    int digits = 0;         // group digits
    // Squares of side 2r around circles and diamonds alike, in the order they are drawn; the
    // family test compares the first with the geometry's first strand.
    std::vector<section::Box> strandBoxes;
    std::vector<section::Box> crossBoxes;
    // Filled without a test against the drawing area, so a digit that strays outside is still here
    // for the caller to catch.
    std::vector<section::Box> digitBoxes;
};

// A primitive does not say what it depicts, so each is recognised by its kind, role and size. If
// the drawing code changes a radius, a role or the proportions of a cross, the matching tests here
// must change with it.
Census Count(const section::PictureLayout& picture, std::size_t strands)
{
    Census c;
    const section::Drawing& d = picture.drawing;
    const double r = picture.strandRadius;
    for (const section::Primitive& item : d.items) {
        if (const auto* circle = std::get_if<section::Circle>(&item)) {
            // The exact comparison works because strand circles carry the very radius the layout
            // reports; a tolerance is not needed.
            if (circle->radius != r || !picture.mapping.area.Contains(circle->centre))
                continue;  // legend symbols and free dots
            if (circle->fill == Role::Straight)
                ++c.straight;
            else if (circle->fill == Role::Ground && circle->pen.role >= Role::Group0 && circle->pen.role <= Role::Group9)
                ++c.debonded[static_cast<int>(circle->pen.role) - static_cast<int>(Role::Group0)];
            // Any circle of strand size inside the area gets a box, even one whose colours match
            // neither branch. A wrongly coloured strand therefore keeps the box total right but
            // makes the count by kind fail.
            c.strandBoxes.push_back({circle->centre.x - r, circle->centre.y - r, 2 * r, 2 * r});
        } else if (const auto* shape = std::get_if<section::Polygon>(&item); shape && shape->fill == Role::Draped
                                                                              && shape->points.size() == 4
                                                                              && picture.mapping.area.Contains(shape->points[0])) {
            ++c.draped;
            // The diamond's points start at its top or bottom corner and go on to a side corner,
            // so the first gives the centre's x and the second its y. Points (10,5), (15,10),
            // (10,15), (5,10) give the centre (10,10).
            const section::Xy at{shape->points[0].x, shape->points[1].y};
            c.strandBoxes.push_back({at.x - r, at.y - r, 2 * r, 2 * r});
        } else if (const auto* line = std::get_if<section::Polyline>(&item); line && line->pen.role == Role::Faint
                                                                               && line->points.size() == 2) {
            const section::Xy a = line->points[0];
            const section::Xy b = line->points[1];
            // A cross stroke spans 1.2 radii across, 6 for a radius of 5; this tells it from other
            // faint two-point lines. The width comes from a subtraction, hence the tolerance.
            if (std::abs(std::abs(b.x - a.x) - 1.2 * r) < 1e-9) {
                ++c.crossLines;
                // The two strokes of a cross slant opposite ways, so the smaller x and y must be
                // picked to get the top left corner.
                c.crossBoxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
            }
        } else if (const auto* text = std::get_if<section::Text>(&item); text && text->role >= Role::Group0
                                                                           && text->role <= Role::Group9
                                                                           && text->text.size() == 1) {
            // The one-character condition keeps longer texts in a group's colour out of the count.
            ++c.digits;
            c.digitBoxes.push_back(section::TextBox(text->at, text->anchor, Measure(text->text, text->size)));
        }
    }
    // Free dots are drawn smaller than strands, and only at positions.
    for (const section::Primitive& item : d.items)
        if (const auto* circle = std::get_if<section::Circle>(&item);
            circle && circle->fill == Role::Faint && circle->radius == std::max(1.5, r * 0.25))
            ++c.free;
    // EXPECT rather than ASSERT, because googletest's fatal assertions need a function returning
    // void and this one returns the census.
    EXPECT_EQ(c.strandBoxes.size(), strands);
    return c;
}

// One case of the family test: what is handed over and typed into the form, then the counts
// expected in the picture.
struct Family {
    const char* name;
    HandOver handOver;
    int rows = 0, columns = 0;  // a custom grid's size; 0 keeps the template
    // Form row, form column and the code typed there. Rows count from 1, columns from 0.
    std::vector<std::tuple<int, int, const char*>> cells;
    // Counts over the whole section, with the mirrored strands included, not over the typed cells.
    int straight, draped;
    std::map<int, int> debonded;
    int blocked;
};

// One "x y" pair to a line, with the first point repeated at the end to close the shape. It is
// symmetric about x = 0 and 3 tall, like the 3.0 passed along with it.
const char* const kTypeIIOutline =
    "-0.5 0\r\n0.5 0\r\n0.5 0.5\r\n0.25 0.75\r\n0.25 2.5\r\n0.5 3\r\n-0.5 3\r\n-0.25 2.5\r\n-0.25 0.75\r\n-0.5 0.5\r\n-0.5 0\r\n";

std::vector<Family> Families()
{
    // A typed cell stands for itself and its mirror image, so it counts twice unless it lies in
    // the middle column. In the girder, column 0 \"S\" gives 2 straight strands, the two \"2\"
    // cells give 4 in group 2, and \"D\" in column 3, the middle of seven, gives 1 draped. The
    // custom grid's middle is column 2 of five, and its single \"X\" blocks 2 positions.
    return {
        {"girder with outline", Beam(0, "e", 3.0, kTypeIIOutline), 0, 0,
         {{1, 0, "S"}, {1, 1, "2"}, {1, 2, "2"}, {2, 1, "5"}, {2, 3, "D"}}, 2, 1, {{2, 4}, {5, 2}}, 0},
        {"slab beam, schematic", Beam(60, "e", 1.0), 0, 0, {{1, 7, "S"}, {2, 0, "4"}, {1, 0, "S"}}, 3, 0, {{4, 2}}, 0},
        {"custom grid, metric", Beam(99, "m", 1.0), 3, 5, {{1, 0, "S"}, {1, 1, "X"}, {2, 0, "7"}, {3, 2, "D"}}, 2, 1, {{7, 2}}, 2},
        {"double tee", Beam(50, "e", 1.5), 0, 0, {{1, 0, "S"}, {1, 1, "1"}}, 2, 0, {{1, 2}}, 0},
        {"U-beam", Beam(30, "e", 4.0), 0, 0, {{1, 0, "S"}, {1, 1, "X"}, {2, 1, "6"}, {3, 0, "D"}}, 2, 2, {{6, 2}}, 2},
    };
}

TEST(SectionDrawing, EachBeamFamilyIsDrawnWithEveryStrandInPlaceAndLabelsClearOfStrandsAndCrosses)
{
    for (const Family& family : Families()) {
        SCOPED_TRACE(family.name);
        FormFixture form(family.handOver);
        // The grid's size goes in before the cells, so that the codes are typed into a grid that
        // already has those rows and columns.
        if (family.rows > 0) {
            form.TypeInto(ids::kRows, std::to_string(family.rows));
            form.TypeInto(ids::kColumns, std::to_string(family.columns));
        }
        for (const auto& [row, column, code] : family.cells)
            form.Type(row, column, code);
        // The same input feeds the geometry and the summary, and all three feed the drawing; none
        // depends on the canvas, so they are built once for both sizes.
        const section::SectionInput input = section::SectionInputFromForm(*form.view);
        const section::SectionGeometry geometry = section::BuildGeometry(input);
        const section::SectionSummary summary = section::Summarise(input, geometry);
        // A roomy and a cramped canvas. The strand, cross and dot counts must be the same on both;
        // only the number of digits left out may differ.
        for (const auto& [width, height] : {std::pair{600.0, 400.0}, std::pair{260.0, 150.0}}) {
            const section::PictureLayout picture = section::DrawSection(input, geometry, summary, CanvasOf(width, height));
            const Census c = Count(picture, geometry.strands.size());
            EXPECT_EQ(c.straight, family.straight);
            EXPECT_EQ(c.draped, family.draped);
            EXPECT_EQ(c.debonded, family.debonded);
            EXPECT_EQ(c.crossLines, 2 * family.blocked);
            EXPECT_EQ(c.free, static_cast<int>(geometry.emptyPositions.size()));
            EXPECT_GE(picture.strandRadius, section::kMinStrandRadius);
            // The ground: paper, then the outline (dashed box without one).
            ASSERT_EQ(picture.drawing.groundEnd, 2u);
            // The assertion above has to stop the test first, since this indexes the second item.
            // std::get throws if that item is not a polygon, which also fails the test.
            const auto& outline = std::get<section::Polygon>(picture.drawing.items[1]);
            EXPECT_EQ(outline.fill, geometry.schematic ? Role::None : Role::Concrete);
            EXPECT_EQ(outline.points.size(), geometry.outline.size());

            // The first strand's circle or diamond is centred where the mapping puts it.
            const section::Xy first = picture.mapping.Map(geometry.strands.front().at);
            // This pairing holds only while the picture draws its strands in the geometry's order,
            // at least for the first one.
            const section::Box& drawn = c.strandBoxes.front();
            EXPECT_NEAR(drawn.Centre().x, first.x, 1e-9);
            EXPECT_NEAR(drawn.Centre().y, first.y, 1e-9);

            // Every digit is drawn or counted as left out; none covers a strand but its own, a
            // cross or another digit, and all stay in the drawing area.
            int debonded = 0;
            for (const auto& [group, count] : family.debonded)
                debonded += count;
            // A digit dropped for lack of space must be reported. For the girder, 4 + 2 debonded
            // strands mean that drawn and left out digits add up to 6.
            EXPECT_EQ(c.digits + static_cast<int>(picture.digitsLeftOut), debonded);
            for (std::size_t i = 0; i < c.digitBoxes.size(); ++i) {
                const section::Box& digit = c.digitBoxes[i];
                // A digit whose box fits within a strand's square is taken as drawn inside its own
                // ring, and is excused from the test against strands below.
                const bool inRing = std::any_of(c.strandBoxes.begin(), c.strandBoxes.end(),
                                                [&](const section::Box& strand) { return strand.Contains(digit); });
                if (!inRing) {
                    const section::Box& a = picture.mapping.area;
                    // A digit beside its ring may reach up to 14 past the area on each side. The
                    // extra parentheses keep the macro from splitting its argument at the commas
                    // in the braces.
                    EXPECT_TRUE((section::Box{a.left - 14, a.top - 14, a.width + 28, a.height + 28}.Contains(digit))) << i;
                    for (const section::Box& strand : c.strandBoxes)
                        EXPECT_FALSE(digit.Intersects(strand)) << "digit " << i << " at " << digit.left << ", " << digit.top;
                }
                for (const section::Box& cross : c.crossBoxes)
                    EXPECT_FALSE(digit.Intersects(cross)) << i;
                // Comparing only with earlier digits visits each pair once and never sets a digit
                // against itself.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(digit.Intersects(c.digitBoxes[j])) << i << " and " << j;
            }
        }
    }
}

TEST(SectionDrawing, ADenseSectionOnASmallCanvasLeavesDigitsOutAndSaysToZoomIn)
{
    // Two full debonded rows of a girder drawn small: the rings touch, no digit fits beside.
    FormFixture form(Beam(0, "e", 3.0, kTypeIIOutline));
    // Each typed cell brings its mirror image, so three columns make six rings in a row and twelve
    // in all.
    for (int column = 0; column <= 2; ++column) {
        form.Type(1, column, "3");
        form.Type(2, column, "4");
    }
    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    const section::SectionSummary summary = section::Summarise(input, geometry);
    // Counts the muted texts that hold the phrase. Each is searched alone, so when the note wraps,
    // \"Zoom in\" has to stay together on one of its lines to be found.
    const auto notes = [](const section::PictureLayout& p) {
        int n = 0;
        for (const section::Primitive& item : p.drawing.items)
            if (const auto* text = std::get_if<section::Text>(&item); text && text->role == Role::Muted)
                n += text->text.find("Zoom in") != std::string::npos ? 1 : 0;
        return n;
    };
    const section::PictureLayout small = section::DrawSection(input, geometry, summary, CanvasOf(320, 140));
    EXPECT_GT(small.digitsLeftOut, 0u);
    EXPECT_EQ(notes(small), 1);
    // The section is too large for this canvas, so the radius rests exactly on its lower limit.
    EXPECT_EQ(small.strandRadius, section::kMinStrandRadius);
    // The note, wider than the legend's band, wraps in it rather than running past the canvas.
    for (const section::Primitive& item : small.drawing.items)
        if (const auto* text = std::get_if<section::Text>(&item)) {
            EXPECT_LE(section::TextBox(text->at, text->anchor, Measure(text->text, text->size)).Right(), 320) << text->text;
        }

    // Zoomed in, the same strands are larger and every digit finds its place.
    section::PictureZoom zoom;
    // Each step needs the mapping of the picture as it is zoomed by then, so the section is drawn
    // again every time round. The cursor stays at the strand's first place on the canvas, and
    // ZoomAt holds the strand there. Eight steps of 1.25 come to a factor of about 5.96, if the
    // upper limit allows it.
    for (int i = 0; i < 8; ++i)
        zoom.ZoomAt(small.mapping.Map(geometry.strands.front().at), 1, section::DrawSection(input, geometry, summary, CanvasOf(320, 140), zoom).mapping, geometry.bounds);
    const section::PictureLayout zoomed = section::DrawSection(input, geometry, summary, CanvasOf(320, 140), zoom);
    EXPECT_GT(zoomed.strandRadius, small.strandRadius);
    EXPECT_LT(zoomed.digitsLeftOut, small.digitsLeftOut);
}

TEST(SectionDrawing, ZoomKeepsThePointUnderTheCursorWithinItsLimits)
{
    FormFixture form(Beam(0, "e", 3.0, kTypeIIOutline));
    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    const section::SectionSummary summary = section::Summarise(input, geometry);
    // A mapping describes one state of the zoom only. After every change the test must ask for a
    // new one, or it would convert canvas points with the old scale and centre.
    const auto mapping = [&](const section::PictureZoom& zoom) {
        return section::DrawSection(input, geometry, summary, CanvasOf(500, 400), zoom).mapping;
    };
    section::PictureZoom zoom;
    const section::PictureMapping fitted = mapping(zoom);
    // Press returns false when the key changes nothing, which tells the caller that no redraw is
    // due.
    EXPECT_FALSE(zoom.Press(section::PictureZoom::Key::Left, fitted, geometry.bounds));  // nothing to move while it fits
    EXPECT_FALSE(zoom.Press(section::PictureZoom::Key::ZoomOut, fitted, geometry.bounds));

    // The cursor is deliberately off the middle, at 30% across and 70% down; a zoom about the
    // centre would pass at the middle but fail here.
    const section::Xy cursor{fitted.area.left + fitted.area.width * 0.3, fitted.area.top + fitted.area.height * 0.7};
    const section::Point under = fitted.Unmap(cursor);
    zoom.ZoomAt(cursor, 2, fitted, geometry.bounds);
    // Two steps of 1.25 each multiply to 1.5625.
    EXPECT_DOUBLE_EQ(zoom.Factor(), 1.25 * 1.25);
    const section::PictureMapping zoomed = mapping(zoom);
    EXPECT_NEAR(zoomed.Map(under).x, cursor.x, 1e-9);
    EXPECT_NEAR(zoomed.Map(under).y, cursor.y, 1e-9);
    EXPECT_DOUBLE_EQ(zoomed.scale, fitted.scale * zoom.Factor());

    // A drag moves the section with the mouse; far past its edge, the middle stays on it.
    zoom.Drag(10, -5, zoomed, geometry.bounds);
    // The drag is given in canvas units, so the point that was under the cursor moves by exactly
    // 10 and -5 whatever the zoom.
    EXPECT_NEAR(mapping(zoom).Map(under).x, cursor.x + 10, 1e-9);
    EXPECT_NEAR(mapping(zoom).Map(under).y, cursor.y - 5, 1e-9);
    zoom.Drag(1e6, 0, mapping(zoom), geometry.bounds);
    // Dragging the section to the right moves the view's centre to the left, so it ends at the
    // left bound. The centre is optional and holds a value only while the picture is zoomed.
    EXPECT_DOUBLE_EQ(zoom.Centre()->x, geometry.bounds.left);

    // Never beyond the most; out to 1 fits again, and 0 fits from anywhere.
    zoom.ZoomAt(cursor, 40, mapping(zoom), geometry.bounds);
    // Uncapped, 40 more steps on top of 1.5625 would give a factor of about 11,755.
    EXPECT_DOUBLE_EQ(zoom.Factor(), section::PictureZoom::kMost);
    EXPECT_FALSE(zoom.Press(section::PictureZoom::Key::ZoomIn, mapping(zoom), geometry.bounds));
    // Fitting clears the centre as well as the factor, so no earlier drag survives into the next
    // zoom.
    EXPECT_TRUE(zoom.Press(section::PictureZoom::Key::Fit, mapping(zoom), geometry.bounds));
    EXPECT_TRUE(zoom.Fitted());
    EXPECT_FALSE(zoom.Centre());
    zoom.ZoomAt(cursor, 3, fitted, geometry.bounds);
    // Three steps in and five out would leave 1.25 to the power of -2, or 0.64; anything below 1
    // becomes the fitted picture.
    zoom.ZoomAt(cursor, -5, mapping(zoom), geometry.bounds);
    EXPECT_TRUE(zoom.Fitted());

    // The keys by the core's names: the shifted plus zooms too, Ctrl with a key is the window's.
    using Key = section::PictureZoom::Key;
    EXPECT_EQ(section::PictureZoom::KeyOf({res::kShift, "Plus"}), Key::ZoomIn);
    EXPECT_EQ(section::PictureZoom::KeyOf({res::kNoModifier, "Equal"}), Key::ZoomIn);
    EXPECT_EQ(section::PictureZoom::KeyOf({res::kNoModifier, "Home"}), Key::Fit);
    EXPECT_EQ(section::PictureZoom::KeyOf({res::kCtrl, "Minus"}), std::nullopt);
    EXPECT_EQ(section::PictureZoom::KeyOf({res::kNoModifier, "S"}), std::nullopt);
}

TEST(SectionDrawing, ThePictureControlFocusesAClickedPositionsEntryCellAndDragsAndZoomsElsewhere)
{
    FormFixture form(Beam(0, "e", 3.0, kTypeIIOutline));  // AASHTO Type II
    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    const section::SectionSummary summary = section::Summarise(input, geometry);
    section::PictureControl control;
    // Bundles what the control needs to know about the picture on screen. The layout passed in
    // must be the one last drawn, since the control reads mouse positions through its mapping.
    const auto shown = [&](const section::PictureLayout& layout) { return section::PictureShown{input, geometry, layout.mapping}; };
    // Draws with the control's current zoom, so it has to be called again after each reply that
    // changed it.
    const auto layOut = [&] { return section::DrawSection(input, geometry, summary, CanvasOf(500, 400), control.Zoom()); };

    // Full-grid column 5 of row 0 mirrors the entry cell of form row 1, column 1; a press there
    // asks for that cell and starts no drag.
    section::PictureLayout layout = layOut();
    // StrandPosition takes the column before the row, both from 0, while the cell's id takes the
    // form row from 1. With seven columns, full-grid column 5 mirrors column 6 - 5 = 1.
    const section::Xy mirror = layout.mapping.Map(section::StrandPosition(input, geometry.originX, 5, 0));
    section::PictureReply reply = control.Press(mirror, shown(layout));
    EXPECT_TRUE(reply.taken);
    EXPECT_EQ(reply.focusControl, ids::GridCellId(1, 1));
    EXPECT_FALSE(control.Dragging());

    // A half notch of a fine wheel zooms half a step about the pointer.
    reply = control.Wheel(mirror, section::PictureControl::kWheelNotch / 2, shown(layout));
    EXPECT_TRUE(reply.redraw);
    // Part of a notch is applied as a power of the step: half a notch gives the square root, about
    // 1.118 for a step of 1.25.
    EXPECT_DOUBLE_EQ(control.Zoom().Factor(), std::sqrt(section::PictureZoom::kStep));

    // A press off the positions drags while the button is held, and stops when it is not.
    layout = layOut();
    // One unit inside the area's corner: still on the picture, but away from every strand
    // position.
    const section::Xy corner{layout.mapping.area.left + 1, layout.mapping.area.top + 1};
    reply = control.Press(corner, shown(layout));
    EXPECT_FALSE(reply.focusControl);
    EXPECT_TRUE(control.Dragging());
    // The section point in the middle before the drag, kept in section coordinates so that the new
    // mapping can show how far it moved.
    const section::Point centre = layout.mapping.Unmap(layout.mapping.area.Centre());
    reply = control.Move({corner.x + 20, corner.y}, true, shown(layout));
    EXPECT_TRUE(reply.redraw);
    EXPECT_NEAR(layOut().mapping.Map(centre).x, layout.mapping.area.Centre().x + 20, 1e-9);
    // The false says that the button is no longer held, as after a release the control did not
    // see. The move then ends the drag instead of shifting the picture.
    EXPECT_FALSE(control.Move({corner.x + 40, corner.y}, false, shown(layOut())).taken);
    EXPECT_FALSE(control.Dragging());

    // The zoom keys are the picture's, any other key the window's.
    EXPECT_TRUE(control.Key({res::kNoModifier, "0"}, shown(layOut())).redraw);
    EXPECT_TRUE(control.Zoom().Fitted());
    EXPECT_FALSE(control.Key({res::kNoModifier, "0"}, shown(layOut())).taken);  // fitted already
    EXPECT_FALSE(control.Key({res::kNoModifier, "S"}, shown(layOut())).taken);
}

TEST(ElevationDrawing, EachLineIsLabelledOnceClearOfTheOthers)
{
    // Five row groups end on three lines: a straight and a debond group in each of the two
    // bottom rows, and a draped one higher up. Each line gets one label beside it.
    section::Elevation elevation;
    elevation.beamLength = 100;
    elevation.beamHeight = 4.5;
    // Three stations, so every line below carries three depths, one for each.
    elevation.stations = {0, 50, 100};
    // A kind below 10 is a debond group's number and gets 10.0 as its last value, which leads to a
    // bar at each end of the beam; straight and draped kinds get 0.0 and no bar. Equal depths make
    // the line level.
    const auto line = [](int row, int kind, int count, double depth) {
        return section::ElevationLine{row, kind, count, {depth, depth, depth}, kind < 10 ? 10.0 : 0.0};
    };
    // Rows count from 0 here and from 1 in the labels, so row 5 reads \"Row 6\". Depth is measured
    // downwards: 4.25 of 4.5 is near the bottom.
    elevation.lines = {line(0, CTendraDoc::kStraightKind, 8, 4.25), line(0, 3, 2, 4.25),
                       line(1, CTendraDoc::kStraightKind, 6, 4.0833), line(1, 5, 2, 4.0833),
                       line(5, CTendraDoc::kDrapedKind, 1, 3.0)};
    const section::Canvas canvas = CanvasOf(420, 260);
    const section::Box area{0, 0, 420, 260};
    const section::ElevationTexts texts = section::LayOutElevationTexts(canvas, elevation, true);
    ASSERT_EQ(texts.labels.size(), 3u);
    // Labels come from the top of the picture down, so the draped line at depth 3.0 is first
    // although it was added last. Groups at the same depth in a row share one label, such as 6
    // straight and 2 of group 5.
    EXPECT_EQ(texts.labels[0].text, "Row 6 D x1");
    EXPECT_EQ(texts.labels[1].text, "Row 2 S x6, 5 x2");
    EXPECT_EQ(texts.labels[2].text, "Row 1 S x8, 3 x2");
    EXPECT_EQ(texts.labels[0].role, Role::Draped);
    EXPECT_EQ(texts.labels[1].role, Role::Ink);  // two kinds on one line
    for (std::size_t i = 0; i < texts.labels.size(); ++i) {
        const section::ElevationLabel& label = texts.labels[i];
        EXPECT_TRUE(area.Contains(label.box)) << i;
        EXPECT_GE(label.box.left, texts.plot.Right()) << i;  // beyond the beam's end
        // A label may leave its line by up to one text line, 14.4. It needs to: the two lowest
        // lines are 0.1667 apart, at most about 9.6 on the canvas even if the 4.5 height filled
        // all 260.
        EXPECT_LE(std::abs(label.box.Centre().y - label.lineY), 1.2 * 12) << i;
        if (i > 0) {
            // Touching is allowed, overlapping is not; as the labels run downwards, checking
            // neighbours covers them all.
            EXPECT_GE(label.box.top, texts.labels[i - 1].box.Bottom()) << i;
        }
    }
    // The caption wraps rather than running past a narrow picture.
    const section::ElevationTexts narrow = section::LayOutElevationTexts(CanvasOf(200, 260), elevation, true);
    EXPECT_TRUE((section::Box{0, 0, 200, 260}.Contains(narrow.captionBox)));
    EXPECT_GT(narrow.caption.size(), 1u);

    // The drawing: one line per row group, the debond bars at both ends, the labels' texts.
    const section::Drawing drawing = section::DrawElevation(elevation, true, canvas);
    int bars = 0;
    int labels = 0;
    for (const section::Primitive& item : drawing.items) {
        // The pen width alone marks a debond bar here, so another line drawn 5.0 wide would be
        // counted too.
        if (const auto* l = std::get_if<section::Polyline>(&item); l && l->pen.width == 5.0)
            ++bars;
        if (const auto* t = std::get_if<section::Text>(&item); t && t->text.starts_with("Row "))
            ++labels;
    }
    // Two debonded line groups, each with a bar at both ends.
    EXPECT_EQ(bars, 4);
    EXPECT_EQ(labels, 3);
}

TEST(Tables, ChecksRowsCarryTheirStatusAndASheetNamesNoMenu)
{
    // One row for each outcome: the first is a setting, the second has two breaches, the third
    // carries a reason and a final false for a rule that was not checked, and the last has neither
    // breaches nor a note and so is kept.
    const std::vector<section::CheckRow> rows = {
        {"Debonding rules", "Setting (View > Check Settings...)", {}, "AASHTO LRFD 9th Edition (2020)", true},
        {"Row share", "5.9.4.3.3", {"Row 1: 6 of 10 debonded", "Row 2: 5 of 8 debonded"}, {}, false},
        {"Web strands bonded", "5.9.4.3.3", {}, "Not checked: no section outline", false, false},
        {"Symmetry", "5.9.4.3.3", {}, {}, false},
    };
    // Shown breaches first, then what was not checked, what was kept, and the settings.
    const section::Table screen = section::ChecksTable(rows);
    // The setting is not a rule, so four rows make \"of 3 rules\".
    EXPECT_EQ(screen.title + screen.note, "Advisory checks: 1 breached, 1 not checked, of 3 rules");
    ASSERT_EQ(screen.rows.size(), 4u);
    // The three arrays run in the table's order, not in the order of the input rows.
    const char* order[] = {"Row share", "Web strands bonded", "Symmetry", "Debonding rules"};
    const section::RowStatus expected[] = {section::RowStatus::Breach, section::RowStatus::NotChecked,
                                           section::RowStatus::Ok, section::RowStatus::Value};
    const section::Tone tones[] = {section::Tone::Breach, section::Tone::Note, section::Tone::Plain, section::Tone::Plain};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(screen.rows[i].left.front().text, order[i]) << i;
        EXPECT_EQ(screen.rows[i].status, expected[i]) << i;
        EXPECT_EQ(screen.rows[i].right.front().tone, tones[i]) << i;
        EXPECT_EQ(screen.rows[i].left.at(1).tone, section::Tone::Note) << i;
    }
    // On screen each breach stays a separate entry on the right; RowText joins them with
    // semicolons.
    EXPECT_EQ(screen.rows[0].right.size(), 2u);
    EXPECT_EQ(screen.rows[2].right.front().text, "OK");
    EXPECT_EQ(screen.rows[3].left[1].text, "Setting (View > Check Settings...)");

    // On the sheet the menu path is cut from the setting's source, leaving just \"Setting\",
    // because paper has no menu to open.
    const section::Table sheet = section::ChecksTable(rows, section::Medium::Sheet);
    EXPECT_EQ(section::RowText(sheet.rows[3]), "Debonding rules (Setting): AASHTO LRFD 9th Edition (2020)");
    EXPECT_EQ(section::RowText(sheet.rows[0]),
              "Row share (5.9.4.3.3): BREACH: Row 1: 6 of 10 debonded; Row 2: 5 of 8 debonded");
    // An empty summary must still produce its first row; the nine characters compared are the
    // label with its colon and space.
    EXPECT_EQ(section::RowText(section::SummaryTable({}).rows.front()).substr(0, 9), "Strands: ");
}

TEST(SvgWriter, WritesEveryPrimitiveKindWithEscapedUtf8Text)
{
    section::Drawing d;
    d.width = 100;
    d.height = 50;
    // One item of each kind. The text holds both characters that need escaping in this test and a
    // single byte, \\xe9, that must come out as the two UTF-8 bytes C3 A9.
    d.items = {section::Polyline{{{0, 0}, {10, 5.5}}, {Role::Faint, 1.0, section::Dash::Dashed}},
               section::Polygon{{{1, 1}, {2, 1}, {2, 2}}, Role::Plate, {}},
               section::Circle{{20, 20}, 3, Role::Straight, {Role::Ink, 0.8}},
               section::Text{{50, 10}, section::Anchor::Centre, 12, "A & B < \xe9", Role::Breach}};
    // The same drawing twice with a gap of 10 stacks to a height of 50 + 10 + 50 = 110.
    const std::string svg = section::SvgDocument({d, d}, 10);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"110\""), std::string::npos);
    EXPECT_NE(svg.find("<polyline points=\"0,0 10,5.5\" fill=\"none\" stroke=\"#a0a8b0\" stroke-width=\"1\" stroke-dasharray=\"4 2\"/>"),
              std::string::npos);
    // The plate is white but slightly see-through, so its role yields an opacity as well as a
    // colour.
    EXPECT_NE(svg.find("fill=\"#ffffff\" fill-opacity=\"0.9\""), std::string::npos);
    EXPECT_NE(svg.find("<circle cx=\"20\" cy=\"20\" r=\"3\" fill=\"#1f4e9a\" stroke=\"#000000\" stroke-width=\"0.8\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"#b71c1c\">A &amp; B &lt; \xc3\xa9</text>"),
              std::string::npos);
    // The offset is worked into the coordinates themselves, 20 + 50 + 10 = 80, which is why the
    // shifted number can be searched for directly.
    EXPECT_NE(svg.find("<circle cx=\"20\" cy=\"80\""), std::string::npos);  // the second drawing, 60 lower
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(ExportSheet, FilesTitleAndSheetsOfAnExport)
{
    struct Case {
        std::string path;
        std::vector<std::string> files;
    };
    // A PNG export, or one without an extension, takes two files, and the second name gets its
    // suffix before the extension. A dot in a folder's name is no extension, with either kind of
    // slash. PDF and SVG hold everything in one file, whatever the case of their letters.
    for (const Case& c : {Case{"out/beam.png", {"out/beam.png", "out/beam-elevation.png"}},
                          Case{"out.v2/beam", {"out.v2/beam", "out.v2/beam-elevation"}},
                          Case{"C:\\a.b\\beam", {"C:\\a.b\\beam", "C:\\a.b\\beam-elevation"}},
                          Case{"beam.PDF", {"beam.PDF"}}, Case{"beam.Svg", {"beam.Svg"}}}) {
        std::vector<std::string> files;
        for (const section::ExportFile& f : section::ExportFiles(c.path))
            files.push_back(f.path);
        EXPECT_EQ(files, c.files) << c.path;
    }
    EXPECT_EQ(section::ExportReport(section::ExportFiles("b.png")),
              "The section picture was written to these files:\nb.png\nb-elevation.png");

    // A given name replaces the beam type's own; when it is empty the type number supplies one.
    EXPECT_EQ(section::SheetTitle(99, "", "Untitled"), "Custom grid - Untitled");
    EXPECT_EQ(section::SheetTitle(99, "My U", "beam.inp"), "My U - beam.inp");
    EXPECT_EQ(section::SheetTitle(2, "", "Untitled"), "TypeIV - Untitled");

    // A breach on the sheet is drawn in the breach colour; no text names a menu.
    FormFixture form(Beam(0, "e", 3.0, kTypeIIOutline));
    // With their mirror images these cells debond six strands in row 1 and leave no bonded strand
    // there, which provides the breach counted at the end.
    for (int column = 0; column <= 2; ++column)
        form.Type(1, column, "2");
    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const std::vector<section::Drawing> pages = section::LayOutSheet(
        input, {}, "TypeII - Untitled", section::SheetPicture::Both, section::kA4Width, section::kA4Height, 12, Measure);
    // Without this, an empty result would skip the loop and its checks on each text.
    ASSERT_FALSE(pages.empty());
    int breaches = 0;
    bool titled = false;
    for (const section::Drawing& page : pages)
        for (const section::Primitive& item : page.items)
            if (const auto* text = std::get_if<section::Text>(&item)) {
                EXPECT_EQ(text->text.find("View >"), std::string::npos) << text->text;
                EXPECT_LE(text->at.y, section::kA4Height);
                breaches += text->role == Role::Breach ? 1 : 0;
                // The comparison is with the whole text, so the title has to be drawn as one item
                // and not wrapped.
                titled = titled || text->text == "TypeII - Untitled";
            }
    EXPECT_TRUE(titled);
    EXPECT_GT(breaches, 0);
}

} // namespace
