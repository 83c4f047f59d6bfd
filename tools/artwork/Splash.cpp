/*
 * Paints the about picture with cairo and saves it as two PNG files, at single and double scale.
 * renderSplash calls writeAt for each; writeAt hands a scaled context to drawSplash, which
 * therefore works in points throughout. drawFigure is also open to other callers and takes its
 * measures from a Figure.
 */
#include "artwork/Splash.h"

#include <cairo.h>

#include <cmath>

namespace artwork {

namespace {

// Where the dark part ends, from the top: the window's version line lies above, its status line
// below.
constexpr double BAND = 260;

// Paints from back to front: the blue strip at BAND covers the top edge of the light part, and the
// cutting lines run over the figure. The figure spans y 36 (58 - 22) to 224 (158 + 66), so it
// stays within the dark part.
void drawSplash(cairo_t* cr)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, BAND);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.07, 0.16, 0.27);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.12, 0.29, 0.45);
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, SPLASH_WIDTH, BAND);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.95, 0.96, 0.97);
    cairo_rectangle(cr, 0, BAND, SPLASH_WIDTH, SPLASH_HEIGHT - BAND);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.21, 0.52, 0.89);
    cairo_rectangle(cr, 0, BAND, SPLASH_WIDTH, 3);
    cairo_fill(cr);

    // A figure on the right, cut by three cross sections.
    drawFigure(cr, {478, 58, 22, 158, 40, 66, 0.18, 0.65, 2});
    cairo_set_source_rgba(cr, 0.45, 0.72, 1, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (const double y : {118.0, 158.0, 198.0}) {
        cairo_move_to(cr, 408, y);
        cairo_line_to(cr, 548, y);
        cairo_stroke(cr);
    }

    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 54);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 28, 92);
    cairo_show_text(cr, "Pelorin");
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 0.75, 0.85, 0.95);
    cairo_move_to(cr, 31, 122);
    cairo_show_text(cr, "The human body in cross sections");
}

// A surface that could not be made is not checked here: cairo carries the error along, and writing
// the PNG then gives false.
bool writeAt(int scale, const std::string& path)
{
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SPLASH_WIDTH * scale, SPLASH_HEIGHT * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    drawSplash(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

void drawFigure(cairo_t* cr, const Figure& figure)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, figure.x, figure.headY, figure.headRadius, 0, 2 * M_PI);
    cairo_save(cr);
    cairo_translate(cr, figure.x, figure.bodyY);
    cairo_scale(cr, figure.bodyHalfWidth, figure.bodyHalfHeight);
    // Without a new sub-path, a line would join the head to the body.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path keeps its ellipse after the restore, while the outline is stroked unscaled and so
    // equally wide all round.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, figure.fillAlpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, figure.outlineAlpha);
    cairo_set_line_width(cr, figure.lineWidth);
    cairo_stroke(cr);
}

// The folder must exist already. When the first file fails, the second is not tried.
bool renderSplash(const std::string& folder)
{
    return writeAt(1, folder + "/About.png") && writeAt(2, folder + "/About@2x.png");
}

} // namespace artwork
