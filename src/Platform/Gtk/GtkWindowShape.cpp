#include "Platform/Gtk/GtkWindowShape.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitImage.h"

namespace zebPlatform {

namespace {

double scaleOf(const KitImage& image) { return image.scale() > 0 ? image.scale() : 1.0; }

// The image's size in points.
cairo_rectangle_int_t pointsOf(const KitImage& image)
{
    const double scale = scaleOf(image);
    return {0, 0, std::max(1, int(std::ceil(image.pixelWidth() / scale))), std::max(1, int(std::ceil(image.pixelHeight() / scale)))};
}

// The opaque pixels within `part` (already cut to the image), in the image's points.
cairo_region_t* opaqueWithin(const KitImage& image, const cairo_rectangle_int_t& part)
{
    const double scale = scaleOf(image);
    // A one-bit mask keeps a pixel where its alpha is at least one half. Offset to the part, it
    // samples the image as a mask of the whole image would there.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, part.width, part.height);
    cairo_surface_set_device_offset(mask, -part.x, -part.y);
    cairo_t* cr = cairo_create(mask);
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    cairo_surface_set_device_offset(mask, 0, 0);
    cairo_region_t* region = gdk_cairo_region_create_from_surface(mask);
    cairo_surface_destroy(mask);
    cairo_region_translate(region, part.x, part.y);
    return region;
}

} // namespace

cairo_region_t* GtkWindowShape::opaqueRegion(const KitImage& image, int top)
{
    const cairo_rectangle_int_t whole = pointsOf(image);
    cairo_region_t* region = opaqueWithin(image, whole);
    if (top > 0) {
        cairo_region_translate(region, 0, top);
        const cairo_rectangle_int_t band{0, 0, whole.width, top};
        cairo_region_union_rectangle(region, &band);
    }
    return region;
}

bool GtkWindowShape::updatePart(cairo_region_t* shape, const KitImage& image, int top, cairo_rectangle_int_t part)
{
    const cairo_rectangle_int_t whole = pointsOf(image);
    const int x0 = std::max(part.x, 0), y0 = std::max(part.y, 0);
    const int x1 = std::min(part.x + part.width, whole.width), y1 = std::min(part.y + part.height, whole.height);
    if (x0 >= x1 || y0 >= y1)
        return false;
    part = {x0, y0, x1 - x0, y1 - y0};
    cairo_region_t* now = opaqueWithin(image, part);
    cairo_region_translate(now, 0, top);
    part.y += top;
    cairo_region_t* before = cairo_region_copy(shape);
    cairo_region_intersect_rectangle(before, &part);
    const bool changed = !cairo_region_equal(before, now);
    if (changed) {
        cairo_region_subtract_rectangle(shape, &part);
        cairo_region_union(shape, now);
    }
    cairo_region_destroy(before);
    cairo_region_destroy(now);
    return changed;
}

} // namespace zebPlatform
