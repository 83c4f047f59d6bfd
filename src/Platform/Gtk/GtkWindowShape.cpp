#include "Platform/Gtk/GtkWindowShape.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitImage.h"

namespace zebPlatform {

cairo_region_t* GtkWindowShape::opaqueRegion(const KitImage& image, int top)
{
    const double scale = image.scale() > 0 ? image.scale() : 1.0;
    const int width = std::max(1, int(std::ceil(image.pixelWidth() / scale)));
    const int height = std::max(1, int(std::ceil(image.pixelHeight() / scale)));
    // A one-bit mask keeps a pixel where its alpha is at least one half.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, width, height);
    cairo_t* cr = cairo_create(mask);
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    cairo_region_t* region = gdk_cairo_region_create_from_surface(mask);
    cairo_surface_destroy(mask);
    if (top > 0) {
        cairo_region_translate(region, 0, top);
        const cairo_rectangle_int_t band{0, 0, width, top};
        cairo_region_union_rectangle(region, &band);
    }
    return region;
}

} // namespace zebPlatform
