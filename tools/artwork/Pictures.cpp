#include "artwork/Pictures.h"

#include <cmath>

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

// Four arrow keys.
void arrowKeys(cairo_t* cr)
{
    strokeWidth(cr, 1.5);
    const double keys[4][2] = {{8.5, 2}, {8.5, 13}, {2, 13}, {15, 13}};
    for (const auto& k : keys) {
        cairo_rectangle(cr, k[0] + 0.5, k[1] + 0.5, 6, 7.5);
        cairo_stroke(cr);
    }
    arrowHead(cr, 11.5, 4.5, -M_PI / 2, 2.2);
    arrowHead(cr, 11.5, 19, M_PI / 2, 2.2);
    arrowHead(cr, 4.5, 16.8, M_PI, 2.2);
    arrowHead(cr, 19, 16.8, 0, 2.2);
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
            strokeWidth(cr, 1.2);
            line(cr, 12, 1.5, 12, 22.5);
        }
    };
}

// The sort indicators beside a sorted column's title: a small triangle pointing up (ascending)
// or down (descending).
void sortIndicator(cairo_t* cr, bool ascending)
{
    const double tip = ascending ? 7 : 17;
    const double base = ascending ? 17 : 7;
    cairo_move_to(cr, 4, base);
    cairo_line_to(cr, 20, base);
    cairo_line_to(cr, 12, tip);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// --- families --------------------------------------------------------------------------------

void add(std::vector<Picture>& all, const std::string& name, int size, Glyph glyph, Color color = Look::NORMAL)
{
    all.push_back({name, size, std::move(glyph), color});
}

// The pictures of a tool toggle button: "<name>Normal" and "<name>Toggled".
void toolToggle(std::vector<Picture>& all, const std::string& name, Glyph glyph)
{
    add(all, name + "Normal", 24, glyph, Look::NORMAL);
    add(all, name + "Toggled", 24, glyph, Look::TOGGLED);
}

// The pictures of a toolbar button: the picture and its chosen look, and both small.
void toolbar(std::vector<Picture>& all, const std::string& name, Glyph glyph)
{
    add(all, name, 32, glyph, Look::NORMAL);
    add(all, name + "Toggled", 32, glyph, Look::TOGGLED);
    add(all, name + "Small", 24, glyph, Look::NORMAL);
    add(all, name + "ToggledSmall", 24, glyph, Look::TOGGLED);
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
    // The kit's own pictures.
    add(all, "StopProgressFreestandingTemplate", 14, stop, Look::TEMPLATE);
    add(all, "NSAscendingSortIndicator", 9, [](cairo_t* cr) { sortIndicator(cr, true); }, Look::NORMAL);
    add(all, "NSDescendingSortIndicator", 9, [](cairo_t* cr) { sortIndicator(cr, false); }, Look::NORMAL);
    // Image buttons: the play buttons of the structure views.
    add(all, "Speaker", 16, speaker, Look::NORMAL);
    add(all, "DisabledSpeaker", 16, speaker, Look::DISABLED);
    // Toolbar buttons.
    toolbar(all, "clear", clear);
    toolbar(all, "male", male);
    toolbar(all, "female", female);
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
    planeSwitches(all, "Sagittal", 10, 20, 0);
    planeSwitches(all, "Coronal", 16, 20, 0);
    planeSwitches(all, "Oblique", 20, 12, -M_PI / 6);
    return all;
}

} // namespace artwork
