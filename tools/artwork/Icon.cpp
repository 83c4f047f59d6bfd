#include "artwork/Icon.h"

#include "artwork/Splash.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace artwork {

namespace {

// The icon is designed on a square of 256 units and drawn at each size from that, so that
// small sizes keep the shapes of the large one.
constexpr double DESIGN = 256;

void roundedSquare(cairo_t* cr, double x, double y, double side, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The splash's figure cut by its three cross sections, on a tile of the splash's blue.
void drawIcon(cairo_t* cr)
{
    roundedSquare(cr, 16, 16, 224, 44);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 16, 0, 240);
    cairo_pattern_add_color_stop_rgb(tile, 0, 0.12, 0.29, 0.45);
    cairo_pattern_add_color_stop_rgb(tile, 1, 0.07, 0.16, 0.27);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);

    drawFigure(cr, {128, 58, 24, 158, 46, 64, 0.22, 0.8, 7});

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 8);
    for (const double y : {122.0, 158.0, 194.0}) {
        // The middle section in the accent blue of chosen pictures.
        if (y == 158.0)
            cairo_set_source_rgb(cr, 0.21, 0.52, 0.89);
        else
            cairo_set_source_rgba(cr, 0.45, 0.72, 1, 0.9);
        cairo_move_to(cr, 52, y);
        cairo_line_to(cr, 204, y);
        cairo_stroke(cr);
    }
}

bool writeAt(int size, const std::string& path)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / DESIGN, size / DESIGN);
    drawIcon(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

bool renderIcons(const std::string& folder)
{
    for (const int size : ICON_SIZES) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = std::filesystem::path(folder) / "hicolor" / dimensions / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        if (error || !writeAt(size, (apps / (std::string(ICON_NAME) + ".png")).string()))
            return false;
    }
    return true;
}

} // namespace artwork
