#include "artwork/Cursors.h"

#include <cmath>
#include <fstream>

namespace artwork {

namespace {

// --- shapes (24 design units, y down), each drawn twice: a white halo, then black -------------

constexpr Color HALO{1, 1, 1};
constexpr Color INK{0, 0, 0};
// How far the halo reaches beyond a shape.
constexpr double HALO_WIDTH = 1.25;

using Shape = void (*)(cairo_t* cr, double halo);

// Fills the current path; with a halo it also strokes it, so that the shape grows by the halo.
void fillShape(cairo_t* cr, double halo)
{
    if (halo <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_set_line_width(cr, 2 * halo);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void strokeShape(cairo_t* cr, double width, double halo)
{
    cairo_set_line_width(cr, width + 2 * halo);
    cairo_stroke(cr);
}

// The pointer arrow, its tip at (2, 2).
void pointer(cairo_t* cr, double halo)
{
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 2, 16.5);
    cairo_line_to(cr, 5.6, 13.2);
    cairo_line_to(cr, 8.2, 18.8);
    cairo_line_to(cr, 10.6, 17.7);
    cairo_line_to(cr, 8.1, 12.2);
    cairo_line_to(cr, 13, 12.2);
    cairo_close_path(cr);
    fillShape(cr, halo);
}

// A scalpel whose blade's point is at (2, 2), the handle towards the middle.
void scalpel(cairo_t* cr, double halo)
{
    cairo_save(cr);
    cairo_translate(cr, 2, 2);
    cairo_rotate(cr, M_PI / 4);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 3, -2.2, 7, -3.6, 10, -2.6);
    cairo_line_to(cr, 10, 0.9);
    cairo_line_to(cr, 0, 0.9);
    cairo_close_path(cr);
    cairo_rectangle(cr, 10.8, -1.9, 6.5, 2.8);
    cairo_restore(cr);
    fillShape(cr, halo);
}

// The badge in the lower right corner: a disc, with its sign drawn in white afterwards.
void badge(cairo_t* cr, double halo)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 17.5, 17.5, 5.5, 0, 2 * M_PI);
    fillShape(cr, halo);
}

// The signs on the badge, in white.
void plusSign(cairo_t* cr)
{
    cairo_set_source_rgba(cr, HALO.red, HALO.green, HALO.blue, 1);
    cairo_set_line_width(cr, 1.8);
    line(cr, 14.5, 17.5, 20.5, 17.5);
    line(cr, 17.5, 14.5, 17.5, 20.5);
}

void minusSign(cairo_t* cr)
{
    cairo_set_source_rgba(cr, HALO.red, HALO.green, HALO.blue, 1);
    cairo_set_line_width(cr, 1.8);
    line(cr, 14.5, 17.5, 20.5, 17.5);
}

void invalidSign(cairo_t* cr)
{
    cairo_set_source_rgba(cr, HALO.red, HALO.green, HALO.blue, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 17.5, 17.5, 3.3, 0, 2 * M_PI);
    cairo_stroke(cr);
    line(cr, 15.2, 19.8, 19.8, 15.2);
}

// A turn to the left and the right: the front half of a flat orbit around the hot spot, with an
// arrow head at each end pointing on along the orbit.
void turn(cairo_t* cr, double halo)
{
    constexpr double RX = 9, RY = 6.5, CX = 12, CY = 10, FROM = M_PI * 0.1, TO = M_PI * 0.9;
    cairo_save(cr);
    cairo_translate(cr, CX, CY);
    cairo_scale(cr, 1, RY / RX);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, RX, FROM, TO);
    cairo_restore(cr);
    strokeShape(cr, 2.2, halo);
    // At each end the head points away from the arc, along its tangent.
    for (const double at : {FROM, TO}) {
        const double outward = at == FROM ? -1 : 1;
        const double dx = -RX * std::sin(at) * outward;
        const double dy = RY * std::cos(at) * outward;
        cairo_save(cr);
        cairo_translate(cr, CX + RX * std::cos(at), CY + RY * std::sin(at));
        cairo_rotate(cr, std::atan2(dy, dx));
        cairo_move_to(cr, 3.6, 0);
        cairo_line_to(cr, -1.2, -3.2);
        cairo_line_to(cr, -1.2, 3.2);
        cairo_close_path(cr);
        cairo_restore(cr);
        fillShape(cr, halo);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, 1.6, 0, 2 * M_PI);
    fillShape(cr, halo);
}

// The shapes with their halo, then the sign.
Glyph cursorGlyph(std::vector<Shape> shapes, void (*sign)(cairo_t*))
{
    return [shapes, sign](cairo_t* cr) {
        for (const auto& [color, halo] : {std::pair{HALO, HALO_WIDTH}, std::pair{INK, 0.0}}) {
            cairo_set_source_rgba(cr, color.red, color.green, color.blue, 1);
            for (Shape shape : shapes)
                shape(cr, halo);
        }
        if (sign != nullptr)
            sign(cr);
    };
}

Cursor cursor(const std::string& name, Glyph glyph, int hotX, int hotY)
{
    return {name, Picture{name + "Cursor", 24, 24, std::move(glyph), INK}, hotX, hotY};
}

} // namespace

std::vector<Cursor> cursors()
{
    return {
        // The highlight-and-dissect tool, dissecting: adding, taking away, or nothing to cut.
        cursor("DissectPlus", cursorGlyph({scalpel, badge}, plusSign), 2, 2),
        cursor("DissectMinus", cursorGlyph({scalpel, badge}, minusSign), 2, 2),
        cursor("DissectInvalid", cursorGlyph({scalpel, badge}, invalidSign), 2, 2),
        // The same tool, highlighting.
        cursor("HighlightPlus", cursorGlyph({pointer, badge}, plusSign), 2, 2),
        cursor("HighlightMinus", cursorGlyph({pointer, badge}, minusSign), 2, 2),
        cursor("HighlightInvalid", cursorGlyph({pointer, badge}, invalidSign), 2, 2),
        // The rotate tool: the body turns left and right.
        cursor("RotateLeftRight", cursorGlyph({turn}, nullptr), 12, 10),
    };
}

std::string customCursorsDocument()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!-- The cursors of the tools: a picture of the bundle and its hot spot each. -->\n"
                       "<CustomCursorLoader>\n";
    for (const Cursor& c : cursors())
        text += "  <CustomCursor>\n"
                "    <Name>" + c.name + "</Name>\n"
                "    <Image>" + c.picture.name + "</Image>\n"
                "    <HotPoint><x>" + std::to_string(c.hotX) + "</x><y>" + std::to_string(c.hotY) + "</y></HotPoint>\n"
                "  </CustomCursor>\n";
    text += "</CustomCursorLoader>\n";
    return text;
}

bool writeCustomCursors(const std::string& folder)
{
    std::ofstream out(folder + "/CustomCursors.xml", std::ios::binary | std::ios::trunc);
    out << customCursorsDocument();
    out.close();
    return static_cast<bool>(out);
}

} // namespace artwork
