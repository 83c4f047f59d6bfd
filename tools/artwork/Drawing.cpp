#include "artwork/Drawing.h"

#include <cmath>

namespace artwork {

namespace {

bool renderAt(const Picture& picture, double scale, const std::string& path)
{
    const int pixels = static_cast<int>(std::lround(picture.size * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, pixels / 24.0, pixels / 24.0);
    cairo_set_source_rgba(cr, picture.color.red, picture.color.green, picture.color.blue, picture.color.alpha);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    picture.glyph(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

bool render(const Picture& picture, const std::string& folder)
{
    return renderAt(picture, 1, folder + "/" + picture.name + ".png") &&
           renderAt(picture, 2, folder + "/" + picture.name + "@2x.png");
}

void strokeWidth(cairo_t* cr, double width)
{
    cairo_set_line_width(cr, width);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void cutOut(cairo_t* cr)
{
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
}

void arrowHead(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -size, -size * 0.7);
    cairo_line_to(cr, -size, size * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace artwork
