#include "artwork/Sheet.h"

#include <algorithm>

namespace artwork {

namespace {

constexpr int COLUMNS = 3;
constexpr int MARGIN = 10;
constexpr int LABEL = 18;
// Single-scale pixels are enlarged four times and double-scale ones twice: both come out the
// same size, side by side.
constexpr int ENLARGED = 4;

// The surface at (x, y), each pixel a square of the factor's side.
void paint(cairo_t* cr, cairo_surface_t* surface, double x, double y, int factor)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, factor, factor);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace

bool writeSheet(const std::vector<Picture>& pictures, const std::string& path)
{
    int widest = 0, highest = 0;
    for (const Picture& picture : pictures) {
        widest = std::max(widest, picture.width);
        highest = std::max(highest, picture.height);
    }
    // A cell: the label above; below it the picture at both scales, then both enlarged.
    const int cellWidth = 3 * widest + 2 * widest * ENLARGED + 5 * MARGIN;
    const int cellHeight = LABEL + highest * ENLARGED + 2 * MARGIN;
    const int rows = (static_cast<int>(pictures.size()) + COLUMNS - 1) / COLUMNS;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, COLUMNS * cellWidth, rows * cellHeight);
    cairo_t* cr = cairo_create(sheet);
    // The grey of a window's background.
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const double left = static_cast<double>(i % COLUMNS) * cellWidth + MARGIN;
        const double top = static_cast<double>(i / COLUMNS) * cellHeight + MARGIN;
        const std::string label = picture.name + "  " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, left, top + 12);
        cairo_show_text(cr, label.c_str());
        cairo_surface_t* single = draw(picture, 1);
        cairo_surface_t* twice = draw(picture, 2);
        const double y = top + LABEL;
        paint(cr, single, left, y, 1);
        paint(cr, twice, left + widest + MARGIN, y, 1);
        paint(cr, single, left + 3 * widest + 2 * MARGIN, y, ENLARGED);
        paint(cr, twice, left + 3 * widest + widest * ENLARGED + 3 * MARGIN, y, ENLARGED / 2);
        cairo_surface_destroy(single);
        cairo_surface_destroy(twice);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}

} // namespace artwork
