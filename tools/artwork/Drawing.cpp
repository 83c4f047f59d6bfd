/*
 * Turns a picture's glyph into PNG files at single and double size. Each drawing gets a fresh
 * surface and context, scaled so that glyphs work in 24 design units, and the helpers below draw
 * in whatever state that context holds.
 */
#include "artwork/Drawing.h"

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

bool writeAt(const Picture& picture, int scale, const std::string& path)
{
    cairo_surface_t* surface = draw(picture, scale);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

cairo_surface_t* draw(const Picture& picture, int scale)
{
    // The glyph's square sits on whole points, so that both scales place it alike.
    const int side = std::min(picture.width, picture.height);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * scale, picture.height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // Whole-number division on purpose: a 38 by 23 picture gets a square of 23 at x = 7, not 7.5,
    // which is pixel 14 at double scale.
    cairo_translate(cr, (picture.width - side) / 2, (picture.height - side) / 2);
    cairo_scale(cr, side / 24.0, side / 24.0);
    cairo_set_source_rgba(cr, picture.color.red, picture.color.green, picture.color.blue, picture.color.alpha);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The defaults above come first so that the glyph can override them.
    picture.glyph(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool render(const Picture& picture, const std::string& folder)
{
    return writeAt(picture, 1, folder + "/" + picture.name + ".png") &&
           writeAt(picture, 2, folder + "/" + picture.name + "@2x.png");
}

void strokeWidth(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    // The stroke also takes in any path left open before the call.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void cutOut(cairo_t* cr)
{
    // Stays in force until the operator is changed or restored.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
}

void arrowHead(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The tip is the origin: size 4 reaches 4 back and is 5.6 wide.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -size, -size * 0.7);
    cairo_line_to(cr, -size, size * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace artwork
