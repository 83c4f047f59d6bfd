#include "artwork/Pictures.h"

#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include "artwork/Cursors.h"

namespace artwork {

namespace {

// --- glyphs (24 design units, y down) ----------------------------------------------------------

// A filled disc with a cross cut out: the stop symbol beside progress displays.
void stop(cairo_t* cr)
{
    cairo_arc(cr, 12, 12, 11, 0, 2 * M_PI);
    cairo_fill(cr);
    cutOut(cr);
    strokeWidth(cr, 3);
    line(cr, 7.5, 7.5, 16.5, 16.5);
    line(cr, 16.5, 7.5, 7.5, 16.5);
}

// A loudspeaker with two sound waves.
void speaker(cairo_t* cr)
{
    cairo_move_to(cr, 3, 9);
    cairo_line_to(cr, 7, 9);
    cairo_line_to(cr, 12, 4);
    cairo_line_to(cr, 12, 20);
    cairo_line_to(cr, 7, 15);
    cairo_line_to(cr, 3, 15);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 12, 12, 4.5, -M_PI / 4, M_PI / 4);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 12, 12, 8.5, -M_PI / 3.5, M_PI / 3.5);
    cairo_stroke(cr);
}

// A ring with a cross: clear everything.
void clear(cairo_t* cr)
{
    cairo_arc(cr, 12, 12, 9, 0, 2 * M_PI);
    cairo_stroke(cr);
    line(cr, 8.5, 8.5, 15.5, 15.5);
    line(cr, 15.5, 8.5, 8.5, 15.5);
}

// The male sign: a ring with an arrow to the top right.
void male(cairo_t* cr)
{
    cairo_arc(cr, 9.5, 14.5, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    line(cr, 14, 10, 19.5, 4.5);
    line(cr, 14, 4.5, 19.5, 4.5);
    line(cr, 19.5, 4.5, 19.5, 10);
}

// The female sign: a ring with a cross below.
void female(cairo_t* cr)
{
    cairo_arc(cr, 12, 9, 6, 0, 2 * M_PI);
    cairo_stroke(cr);
    line(cr, 12, 15, 12, 22);
    line(cr, 8.5, 18.5, 15.5, 18.5);
}

// A magnifying glass.
void zoom(cairo_t* cr)
{
    cairo_arc(cr, 10, 10, 6.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    strokeWidth(cr, 3);
    line(cr, 15, 15, 20.5, 20.5);
    strokeWidth(cr, 2);
    line(cr, 7, 10, 13, 10);
    line(cr, 10, 7, 10, 13);
}

// A cross of four arrows.
void move(cairo_t* cr)
{
    line(cr, 12, 4.5, 12, 19.5);
    line(cr, 4.5, 12, 19.5, 12);
    arrowHead(cr, 12, 2.5, -M_PI / 2, 3.5);
    arrowHead(cr, 12, 21.5, M_PI / 2, 3.5);
    arrowHead(cr, 2.5, 12, M_PI, 3.5);
    arrowHead(cr, 21.5, 12, 0, 3.5);
}

// A spot with rays: what is pointed at lights up.
void highlight(cairo_t* cr)
{
    cairo_arc(cr, 12, 12, 4, 0, 2 * M_PI);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        line(cr, 12 + 7 * std::cos(a), 12 + 7 * std::sin(a), 12 + 10 * std::cos(a), 12 + 10 * std::sin(a));
    }
}

// A scalpel: a blade on a handle.
void dissect(cairo_t* cr)
{
    cairo_move_to(cr, 3, 21);
    cairo_line_to(cr, 13, 11);
    cairo_curve_to(cr, 15, 7, 19, 4, 21.5, 3);
    cairo_curve_to(cr, 20, 6.5, 18, 11, 15, 13);
    cairo_close_path(cr);
    cairo_fill(cr);
    strokeWidth(cr, 3);
    line(cr, 3, 21, 9, 15);
}

// A circle of an arrow.
void rotate(cairo_t* cr)
{
    cairo_arc(cr, 12, 12, 7.5, M_PI * 0.15, M_PI * 1.75);
    cairo_stroke(cr);
    const double a = M_PI * 1.75;
    arrowHead(cr, 12 + 7.5 * std::cos(a) + 1, 12 + 7.5 * std::sin(a) + 1, a + M_PI / 2, 4);
}

// A figure: the body's surface.
void skin(cairo_t* cr)
{
    cairo_arc(cr, 12, 5.5, 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 5, 21);
    cairo_curve_to(cr, 5, 12, 8, 10.5, 12, 10.5);
    cairo_curve_to(cr, 16, 10.5, 19, 12, 19, 21);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// One plane in perspective.
void planeShape(cairo_t* cr, double y)
{
    cairo_move_to(cr, 2.5, y + 4);
    cairo_line_to(cr, 8.5, y - 2);
    cairo_line_to(cr, 21.5, y - 2);
    cairo_line_to(cr, 15.5, y + 4);
    cairo_close_path(cr);
}

void plane(cairo_t* cr)
{
    planeShape(cr, 12);
    cairo_stroke(cr);
}

// Three planes stacked.
void planes(cairo_t* cr)
{
    strokeWidth(cr, 1.6);
    for (double y : {6.0, 12.5, 19.0}) {
        planeShape(cr, y);
        cairo_stroke(cr);
    }
}

// Four arrow keys in an inverted T, solid caps with their arrows cut out: outlines and
// arrows both drawn thin do not read at single scale.
void arrowKeys(cairo_t* cr)
{
    const double side = 6;
    const double keys[4][2] = {{9, 5}, {1, 13}, {9, 13}, {17, 13}};
    const double turns[4] = {-M_PI / 2, M_PI, M_PI / 2, 0};
    for (const auto& k : keys) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, k[0] + side - 1.5, k[1] + 1.5, 1.5, -M_PI / 2, 0);
        cairo_arc(cr, k[0] + side - 1.5, k[1] + side - 1.5, 1.5, 0, M_PI / 2);
        cairo_arc(cr, k[0] + 1.5, k[1] + side - 1.5, 1.5, M_PI / 2, M_PI);
        cairo_arc(cr, k[0] + 1.5, k[1] + 1.5, 1.5, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cutOut(cr);
    for (int i = 0; i < 4; ++i) {
        const double cx = keys[i][0] + side / 2, cy = keys[i][1] + side / 2;
        arrowHead(cr, cx + 1.5 * std::cos(turns[i]), cy + 1.5 * std::sin(turns[i]), turns[i], 3);
    }
}

// The planes of the cutting dock: the outline of a body's section seen across one axis, and
// the part of it that shows (whole, left or right of the cut).
enum class Part
{
    FILLED,
    LEFT,
    RIGHT,
};

// The section of each plane type: an axial cut is wide and low, a sagittal one tall and
// narrow, a coronal one tall and broad, an oblique one turned.
void section(cairo_t* cr, double width, double height, double turn)
{
    cairo_save(cr);
    cairo_translate(cr, 12, 12);
    cairo_rotate(cr, turn);
    cairo_scale(cr, width / 2, height / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

Glyph planeOverlay(double width, double height, double turn, Part part)
{
    return [=](cairo_t* cr) {
        section(cr, width, height, turn);
        cairo_stroke(cr);
        if (part != Part::FILLED) {
            cairo_save(cr);
            cairo_rectangle(cr, part == Part::LEFT ? 0 : 12, 0, 12, 24);
            cairo_clip(cr);
        }
        section(cr, width - 4, height - 4, turn);
        cairo_fill(cr);
        if (part != Part::FILLED) {
            cairo_restore(cr);
            // The cut, two units wide so that it covers whole pixels at either scale, and
            // long enough to stand out of the tallest section.
            strokeWidth(cr, 2);
            line(cr, 12, 1, 12, 23);
        }
    };
}

// Sort indicators: a small triangle pointing up (ascending) or down (descending), its flat
// side on a pixel edge of a 9-point picture at either scale.
void sortTriangle(cairo_t* cr, bool up)
{
    const double unit = 24.0 / 9; // design units per point
    const double flat = (up ? 7 : 2) * unit;
    const double tip = (up ? 2 : 7) * unit;
    cairo_move_to(cr, 1 * unit, flat);
    cairo_line_to(cr, 8 * unit, flat);
    cairo_line_to(cr, 4.5 * unit, tip);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void ascending(cairo_t* cr)
{
    sortTriangle(cr, true);
}

void descending(cairo_t* cr)
{
    sortTriangle(cr, false);
}

// The main window's areas as one template lays them out: the window's outline and one box per
// area, each box in fractions of the window's inside (x, y, width, height).
struct Box
{
    double x;
    double y;
    double width;
    double height;
};

Glyph layout(std::vector<Box> boxes)
{
    return [boxes](cairo_t* cr) {
        strokeWidth(cr, 1.5);
        cairo_rectangle(cr, 1.75, 3.75, 20.5, 16.5);
        cairo_stroke(cr);
        for (const Box& box : boxes) {
            cairo_rectangle(cr, 3.5 + box.x * 17, 5.5 + box.y * 13, box.width * 17 - 1, box.height * 13 - 1);
            cairo_fill(cr);
        }
    };
}

// A ring of an arrow turning back: everything as it was.
void reset(cairo_t* cr)
{
    cairo_arc_negative(cr, 12, 12, 7.5, M_PI * 0.85, -M_PI * 0.75);
    cairo_stroke(cr);
    const double a = -M_PI * 0.75;
    arrowHead(cr, 12 + 7.5 * std::cos(a) - 1, 12 + 7.5 * std::sin(a) + 1, a - M_PI / 2, 4);
}

// An arrow bending back to the left: the last change taken back.
void undo(cairo_t* cr)
{
    cairo_move_to(cr, 7, 9);
    cairo_line_to(cr, 14, 9);
    cairo_curve_to(cr, 22, 9, 22, 19, 14, 19);
    cairo_line_to(cr, 9, 19);
    cairo_stroke(cr);
    arrowHead(cr, 3.5, 9, M_PI, 4);
}

// The mirror image of undo.
void redo(cairo_t* cr)
{
    cairo_translate(cr, 24, 0);
    cairo_scale(cr, -1, 1);
    undo(cr);
}

// A box from left to right open in the middle of its top, an arrow rising out of it, its tip at
// tipY.
void boxWithArrow(cairo_t* cr, double left, double right, double top, double bottom, double gap, double tipY,
                  double head)
{
    cairo_move_to(cr, left + gap, top);
    cairo_line_to(cr, left, top);
    cairo_line_to(cr, left, bottom);
    cairo_line_to(cr, right, bottom);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right - gap, top);
    cairo_stroke(cr);
    line(cr, 12, 15, 12, tipY + head);
    arrowHead(cr, 12, tipY, -M_PI / 2, head);
}

// A box with an arrow leaving it upwards.
void share(cairo_t* cr)
{
    boxWithArrow(cr, 5, 19, 10, 21, 3, 2.5, 4);
}

// The share dialog's picture: a rounded tile in the accent colour with the box and its
// rising arrow cut out, so that it reads at dialog size beside the toolbar's line drawing.
void shareTile(cairo_t* cr)
{
    const double r = 4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 23 - r, 1 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, 23 - r, 23 - r, r, 0, M_PI / 2);
    cairo_arc(cr, 1 + r, 23 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, 1 + r, 1 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cutOut(cr);
    strokeWidth(cr, 1.75);
    boxWithArrow(cr, 7, 17, 11, 19, 2.5, 4.5, 3.5);
}

// Rows of a list, each with its bullet.
void list(cairo_t* cr)
{
    for (double y : {6.0, 12.0, 18.0}) {
        cairo_arc(cr, 5, y, 1.6, 0, 2 * M_PI);
        cairo_fill(cr);
        line(cr, 9, y, 20, y);
    }
}

// A hierarchy: a root with two branches, one of them branching again.
void tree(cairo_t* cr)
{
    for (const Box& node : {Box{3, 3, 6, 5}, Box{11, 10, 6, 4}, Box{11, 17, 6, 4}, Box{18, 17, 4, 4}}) {
        cairo_rectangle(cr, node.x, node.y, node.width, node.height);
        cairo_fill(cr);
    }
    strokeWidth(cr, 1.5);
    line(cr, 6, 8, 6, 19);
    line(cr, 6, 12, 11, 12);
    line(cr, 6, 19, 11, 19);
}

// --- families --------------------------------------------------------------------------------

// Toolbar pictures: a button's picture fills the item of the large toolbar, and the small
// picture of a pull-down's face fits the face of either toolbar beside the menu arrow.
constexpr int TOOLBAR_WIDTH = 38;
constexpr int TOOLBAR_HEIGHT = 23;
constexpr int TOOLBAR_SMALL_WIDTH = 18;
constexpr int TOOLBAR_SMALL_HEIGHT = 18;

// A glyph in one of the looks is symbolic; a mask (the template look) is not: controls and
// image sets colour it themselves.
bool symbolicIn(const Color& color)
{
    const Color& mask = Look::TEMPLATE;
    return color.red != mask.red || color.green != mask.green || color.blue != mask.blue || color.alpha != mask.alpha;
}

void add(std::vector<Picture>& all, const std::string& name, int size, Glyph glyph, Color color = Look::NORMAL)
{
    all.push_back({name, size, size, std::move(glyph), color, symbolicIn(color)});
}

// The pictures of a tool toggle button: "<name>Normal" and "<name>Toggled".
void toolToggle(std::vector<Picture>& all, const std::string& name, Glyph glyph)
{
    add(all, name + "Normal", 24, glyph, Look::NORMAL);
    add(all, name + "Toggled", 24, glyph, Look::TOGGLED);
}

// The pictures of a toolbar button: the picture and its pressed (or pointed at) look.
void toolbarButton(std::vector<Picture>& all, const std::string& name, const Glyph& glyph)
{
    all.push_back({name, TOOLBAR_WIDTH, TOOLBAR_HEIGHT, glyph, Look::NORMAL, true});
    all.push_back({name + "Toggled", TOOLBAR_WIDTH, TOOLBAR_HEIGHT, glyph, Look::TOGGLED, true});
}

// The pictures of a choice of a toolbar pull-down: those of a button, and the small one that
// the pull-down's face shows while the choice is the current one.
void toolbarChoice(std::vector<Picture>& all, const std::string& name, const Glyph& glyph)
{
    toolbarButton(all, name, glyph);
    all.push_back({name + "Small", TOOLBAR_SMALL_WIDTH, TOOLBAR_SMALL_HEIGHT, glyph, Look::NORMAL, true});
}

// The three switches of a plane of the dock, silhouettes that the dock colours itself.
void planeSwitches(std::vector<Picture>& all, const std::string& type, double width, double height, double turn)
{
    add(all, type + "PlaneFilledOverlay", 24, planeOverlay(width, height, turn, Part::FILLED), Look::TEMPLATE);
    add(all, type + "PlaneLeftOverlay", 24, planeOverlay(width, height, turn, Part::LEFT), Look::TEMPLATE);
    add(all, type + "PlaneRightOverlay", 24, planeOverlay(width, height, turn, Part::RIGHT), Look::TEMPLATE);
}

} // namespace

std::vector<Picture> pictures()
{
    std::vector<Picture> all;
    // The kit's own pictures: the stop symbol beside progress displays, and the sort
    // indicators of table headers.
    add(all, "StopProgressFreestandingTemplate", 14, stop, Look::TEMPLATE);
    add(all, "NSAscendingSortIndicator", 9, ascending, Look::NORMAL);
    add(all, "NSDescendingSortIndicator", 9, descending, Look::NORMAL);
    // Image buttons: the play buttons of the structure views.
    add(all, "Speaker", 16, speaker, Look::NORMAL);
    add(all, "DisabledSpeaker", 16, speaker, Look::DISABLED);
    // Toolbar buttons, and the choices of the toolbar's dataset pull-down.
    toolbarButton(all, "clear", clear);
    toolbarButton(all, "reset", reset);
    toolbarButton(all, "undo", undo);
    toolbarButton(all, "redo", redo);
    all.push_back({"undoDisabled", TOOLBAR_WIDTH, TOOLBAR_HEIGHT, undo, Look::DISABLED, true});
    all.push_back({"redoDisabled", TOOLBAR_WIDTH, TOOLBAR_HEIGHT, redo, Look::DISABLED, true});
    toolbarButton(all, "share", share);
    // The picture of the dialog that shares the current view.
    add(all, "ShareIcon", 64, shareTile, Look::TOGGLED);
    toolbarButton(all, "list", list);
    toolbarButton(all, "tree", tree);
    // The view templates' choices: the areas as each template arranges them.
    const std::vector<std::pair<std::string, std::vector<Box>>> templates = {
        {"fullView", {{0, 0, 0.5, 0.6}, {0.5, 0, 0.5, 0.6}, {0, 0.6, 1.0 / 3, 0.4}, {1.0 / 3, 0.6, 1.0 / 3, 0.4},
                      {2.0 / 3, 0.6, 1.0 / 3, 0.4}}},
        {"atlasView", {{0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0.5, 0.5, 0.5}}},
        {"classicView", {{0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0.5}, {0.5, 0, 0.5, 1}}},
        {"crossSectionView", {{0, 0, 0.7, 1}, {0.7, 0, 0.3, 1}}},
        {"3dView", {{0, 0, 0.5, 1}, {0.5, 0, 0.5, 1}}},
        {"touchView", {{0, 0, 1.0 / 3, 1.0 / 3}, {0, 1.0 / 3, 1.0 / 3, 1.0 / 3}, {0, 2.0 / 3, 1.0 / 3, 1.0 / 3},
                       {1.0 / 3, 0, 1.0 / 3, 1}, {2.0 / 3, 0, 1.0 / 3, 1}}}};
    for (const auto& [name, boxes] : templates)
        toolbarChoice(all, name, layout(boxes));
    toolbarChoice(all, "male", male);
    toolbarChoice(all, "female", female);
    // Tool toggle buttons of the areas.
    toolToggle(all, "Zoom", zoom);
    toolToggle(all, "Move", move);
    toolToggle(all, "Highlight", highlight);
    toolToggle(all, "Dissect", dissect);
    toolToggle(all, "Rotate", rotate);
    toolToggle(all, "Skin", skin);
    toolToggle(all, "Plane", plane);
    toolToggle(all, "Planes", planes);
    toolToggle(all, "ArrowKeys", arrowKeys);
    // The plane switches of the cutting dock.
    planeSwitches(all, "Axial", 20, 12, 0);
    planeSwitches(all, "Sagittal", 12, 18, 0);
    planeSwitches(all, "Coronal", 16, 18, 0);
    planeSwitches(all, "Oblique", 20, 12, -M_PI / 6);
    // The tools' mouse cursors ("CustomCursors.xml" names them).
    for (const Cursor& cursor : cursors())
        all.push_back(cursor.picture);
    return all;
}

bool writeSymbolicPictures(const std::vector<Picture>& all, const std::string& folder)
{
    std::ofstream out(folder + "/SymbolicPictures.txt", std::ios::binary | std::ios::trunc);
    for (const Picture& picture : all)
        if (picture.symbolic)
            out << picture.name << '\n';
    out.flush();
    return bool(out);
}

} // namespace artwork
