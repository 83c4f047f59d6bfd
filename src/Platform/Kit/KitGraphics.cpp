/*
 * Draws shapes, images and text into a KitImage through one Cairo context whose base transform
 * makes y grow upwards in points. The colours and the line width are kept in members and handed to
 * Cairo at the moment of drawing, while the transform, clip and antialiasing live in Cairo's own
 * state, which is what saveState and restoreState act on. Images and text need y downwards, so
 * they flip the axis back between a save and a restore of their own. Shapes go through the
 * context's current path, which a fill, stroke or clip then uses up.
 */
#include "Platform/Kit/KitGraphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Platform/Kit/KitBezierPath.h"
#include "Platform/Kit/KitImage.h"

namespace zebPlatform {

namespace {

// The caller owns the returned layout and releases it with g_object_unref.
PangoLayout* layoutFor(cairo_t* cr, const std::string& text, const KitFont& font)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* d = font.createPangoDescription();
    pango_layout_set_font_description(layout, d);
    // The layout keeps its own copy of the description, so ours can go at once.
    pango_font_description_free(d);
    // The length is in bytes of UTF-8, not in characters.
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

} // namespace

bool KitFont::hasFamily(const std::string& family)
{
    // The set is built on the first call and reused, so fonts installed later in the run are not
    // seen. Lookups compare the exact name, including its case.
    static const std::set<std::string> families = [] {
        std::set<std::string> names;
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoFontFamily** list = nullptr;
        int n = 0;
        pango_font_map_list_families(map, &list, &n);
        for (int i = 0; i < n; ++i)
            names.insert(pango_font_family_get_name(list[i]));
        // Only the array belongs to us. The families belong to the font map, and their names have
        // been copied into the set.
        g_free(list);
        return names;
    }();
    return families.count(family) != 0;
}

PangoFontDescription* KitFont::createPangoDescription() const
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family.c_str());
    // An absolute size leaves out the conversion by screen resolution: size 13 becomes 13 * 1024 =
    // 13312 Pango units, which is 13 units of the context's user space.
    pango_font_description_set_absolute_size(d, size * PANGO_SCALE);
    pango_font_description_set_weight(d, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

KitFont KitFont::systemFont(double size)
{
    return KitFont{"DejaVu Sans", size, false, false};
}

// The image is held by reference and has to outlive this object, because the destructor calls it.
KitGraphics::KitGraphics(KitImage& image)
    : mCairo(cairo_create(image.surface()))
    , mImage(image)
{
    // The shift is in pixels, so it has to come before the scaling. For an image 200 pixels high
    // at scale 2, y = 0 lands on 200, the bottom edge, and y = 100 on 200 - 2 * 100 = 0, the top.
    cairo_translate(mCairo, 0, image.pixelHeight());
    cairo_scale(mCairo, image.scale(), -image.scale());
}

KitGraphics::~KitGraphics()
{
    // This drops the context's reference to the surface; the image still holds its own.
    cairo_destroy(mCairo);
    mImage.markDirty();
}

void KitGraphics::saveState()
{
    cairo_save(mCairo);
}

void KitGraphics::restoreState()
{
    cairo_restore(mCairo);
}

void KitGraphics::translate(double dx, double dy)
{
    cairo_translate(mCairo, dx, dy);
}

void KitGraphics::scale(double sx, double sy)
{
    cairo_scale(mCairo, sx, sy);
}

void KitGraphics::setShouldAntialias(bool antialias)
{
    cairo_set_antialias(mCairo, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

double KitGraphics::deviceScale() const
{
    // Transforming a distance ignores translation, and taking its length keeps the result positive
    // under a flip or rotation. With an image scale of 2 and a current scale of 1.5 along x, this
    // gives 3.
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(mCairo, &dx, &dy);
    return std::hypot(dx, dy);
}

void KitGraphics::clipToRect(const KitRect& rect)
{
    // Cairo intersects the new clip with the one in force, so a clip can only shrink until
    // restoreState brings back an earlier one.
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_clip(mCairo);
}

void KitGraphics::setFillColor(const KitColor& color)
{
    mFill = color;
}

void KitGraphics::setStrokeColor(const KitColor& color)
{
    mStroke = color;
}

void KitGraphics::setLineWidth(double width)
{
    mLineWidth = width;
}

void KitGraphics::strokeLine(KitPoint from, KitPoint to)
{
    cairo_set_source_rgba(mCairo, mStroke.red, mStroke.green, mStroke.blue, mStroke.alpha);
    cairo_set_line_width(mCairo, mLineWidth);
    // Starts from an empty path, otherwise segments left in the context would be stroked as well.
    cairo_new_path(mCairo);
    cairo_move_to(mCairo, from.x, from.y);
    cairo_line_to(mCairo, to.x, to.y);
    cairo_stroke(mCairo);
}

// Uses the given width, not the one from setLineWidth. Half of it falls outside: with width 2, an
// edge at x = 10 is painted from 9 to 11.
void KitGraphics::strokeRect(const KitRect& rect, double width)
{
    cairo_set_source_rgba(mCairo, mStroke.red, mStroke.green, mStroke.blue, mStroke.alpha);
    cairo_set_line_width(mCairo, width);
    cairo_new_path(mCairo);
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_stroke(mCairo);
}

void KitGraphics::fillCircle(KitPoint centre, double radius)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    cairo_new_path(mCairo);
    // A negative radius draws the same disc as its positive value.
    cairo_arc(mCairo, centre.x, centre.y, std::abs(radius), 0, 2 * M_PI);
    cairo_fill(mCairo);
}

// Appends to the path without clearing it, so callers that want only this shape call
// cairo_new_path first. It uses no member state and works on any Cairo context.
void KitGraphics::addRoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    if (width <= 0 || height <= 0)
        return;
    // Limits the radius so that opposite corners cannot overlap: a 100 by 20 rectangle with radius
    // 30 gets 10, which makes its short ends half circles.
    radius = std::min({radius, width / 2, height / 2});
    if (radius <= 0) {
        // A zero or negative radius gives square corners.
        cairo_rectangle(cr, x, y, width, height);
        return;
    }
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the first corner.
    cairo_new_sub_path(cr);
    // Each quarter arc runs towards larger angles, and Cairo joins the end of one to the start of
    // the next with a straight line, which forms the sides. Closing the path adds the last side.
    // The order of the corners therefore matters.
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void KitGraphics::fillRoundedRect(const KitRect& rect, double radius)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    cairo_new_path(mCairo);
    addRoundedRectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height, radius);
    cairo_fill(mCairo);
}

void KitGraphics::strokeRoundedRect(const KitRect& rect, double radius)
{
    cairo_set_source_rgba(mCairo, mStroke.red, mStroke.green, mStroke.blue, mStroke.alpha);
    cairo_set_line_width(mCairo, mLineWidth);
    cairo_new_path(mCairo);
    addRoundedRectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height, radius);
    cairo_stroke(mCairo);
}

// Replaces the context's path with the elements, replayed in order; the caller then fills, strokes
// or clips. Coordinates go through the transform in force at this moment.
void KitGraphics::setPath(const KitBezierPath& path)
{
    cairo_new_path(mCairo);
    for (const KitBezierPath::Element& e : path.elements()) {
        switch (e.type) {
        case KitBezierPath::ElementType::MOVE: cairo_move_to(mCairo, e.point.x, e.point.y); break;
        case KitBezierPath::ElementType::LINE: cairo_line_to(mCairo, e.point.x, e.point.y); break;
        case KitBezierPath::ElementType::ARC:
            // The direction decides which part of the circle is drawn. From 0 to pi/2, the
            // positive arc sweeps a quarter turn, while the negative one goes the other way round
            // for three quarters. Either is joined to the current point, if there is one, by a
            // line.
            if (e.positive)
                cairo_arc(mCairo, e.centre.x, e.centre.y, e.radius, e.startAngle, e.endAngle);
            else
                cairo_arc_negative(mCairo, e.centre.x, e.centre.y, e.radius, e.startAngle, e.endAngle);
            break;
        case KitBezierPath::ElementType::CLOSE: cairo_close_path(mCairo); break;
        }
    }
}

void KitGraphics::fillPath(const KitBezierPath& path)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    setPath(path);
    cairo_fill(mCairo);
}

void KitGraphics::fillPathWithPattern(const KitBezierPath& path, const KitImage& pattern)
{
    // The context takes its own reference when the pattern becomes the source, so the destroy at
    // the end releases only ours.
    cairo_pattern_t* source = cairo_pattern_create_for_surface(pattern.surface());
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
    // Pattern pixels of points, y up: the image's bottom row lies on y = 0.
    cairo_matrix_t matrix;
    // A pattern matrix maps from user space to the pattern, the reverse of a drawing transform.
    // For an image 16 pixels high at scale 2, y = 0 maps to 16, the bottom edge, and y = 8 to 0,
    // the top. The origin is that of the current transform, so a translate made before moves the
    // tiles too.
    cairo_matrix_init(&matrix, pattern.scale(), 0, 0, -pattern.scale(), 0, pattern.pixelHeight());
    cairo_pattern_set_matrix(source, &matrix);
    cairo_set_source(mCairo, source);
    setPath(path);
    cairo_fill(mCairo);
    cairo_pattern_destroy(source);
}

void KitGraphics::strokePath(const KitBezierPath& path)
{
    cairo_set_source_rgba(mCairo, mStroke.red, mStroke.green, mStroke.blue, mStroke.alpha);
    // The width comes from the path here, not from setLineWidth.
    cairo_set_line_width(mCairo, path.lineWidth());
    switch (path.lineJoinStyle()) {
    case KitLineJoinStyle::MITER: cairo_set_line_join(mCairo, CAIRO_LINE_JOIN_MITER); break;
    case KitLineJoinStyle::ROUND: cairo_set_line_join(mCairo, CAIRO_LINE_JOIN_ROUND); break;
    case KitLineJoinStyle::BEVEL: cairo_set_line_join(mCairo, CAIRO_LINE_JOIN_BEVEL); break;
    }
    setPath(path);
    cairo_stroke(mCairo);
}

void KitGraphics::clipToPath(const KitBezierPath& path)
{
    setPath(path);
    cairo_clip(mCairo);
}

// A negative width or height passes the checks below and mirrors the image.
void KitGraphics::drawImage(const KitImage& image, const KitRect& rect, double opacity, bool nearestNeighbor)
{
    // A rectangle without a finite, non-zero extent would leave the context unusable.
    if (image.pixelWidth() <= 0 || image.pixelHeight() <= 0 || rect.size.width == 0 || rect.size.height == 0 ||
        !std::isfinite(rect.minX()) || !std::isfinite(rect.minY()) || !std::isfinite(rect.size.width) ||
        !std::isfinite(rect.size.height))
        return;
    cairo_save(mCairo);
    // Moves the origin to the top left corner, then makes one unit one image pixel with y
    // downwards. An image 50 pixels high in a rectangle 100 high gets the factor -2, so its lower
    // edge lands on maxY - 100 = minY.
    cairo_translate(mCairo, rect.minX(), rect.maxY());
    cairo_scale(mCairo, rect.size.width / image.pixelWidth(), -rect.size.height / image.pixelHeight());
    cairo_set_source_surface(mCairo, image.surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(mCairo);
    // The filter belongs to the source pattern, which setting the surface has just created, so it
    // has to be set after that. The context owns the pattern; it is not destroyed here.
    cairo_pattern_set_filter(pattern, nearestNeighbor ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // The edge pixels carry on under the rectangle's border, so its edges stay sharp.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // With padding the source has no end, so this clip is what confines the paint to the
    // rectangle.
    cairo_rectangle(mCairo, 0, 0, image.pixelWidth(), image.pixelHeight());
    cairo_clip(mCairo);
    cairo_paint_with_alpha(mCairo, opacity);
    cairo_restore(mCairo);
}

void KitGraphics::fillRect(const KitRect& rect)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_fill(mCairo);
}

// One fill covers all the bands, so a translucent colour blends once. The width is capped at half
// the shorter side: for 100 by 20 and width 15, w is 10 and the horizontal bands meet in the
// middle.
void KitGraphics::frameRect(const KitRect& rect, double width)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    // Four bands inside the rectangle, so that corners are not covered twice.
    const double w = std::min(width, std::min(rect.size.width, rect.size.height) / 2);
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, w);
    cairo_rectangle(mCairo, rect.minX(), rect.maxY() - w, rect.size.width, w);
    // The side bands fill only the height left between the first two: for 40 by 30 and w = 5, each
    // is 5 by 20.
    cairo_rectangle(mCairo, rect.minX(), rect.minY() + w, w, rect.size.height - 2 * w);
    cairo_rectangle(mCairo, rect.maxX() - w, rect.minY() + w, w, rect.size.height - 2 * w);
    cairo_fill(mCairo);
}

// Unlike the overload with an opacity, this one draws nothing for negative sizes.
void KitGraphics::drawImage(const KitImage& image, const KitRect& rect)
{
    if (rect.isEmpty() || image.pixelWidth() <= 0 || image.pixelHeight() <= 0)
        return;
    cairo_save(mCairo);
    // The context is y up; the image's rows run from the top.
    cairo_translate(mCairo, rect.minX(), rect.maxY());
    cairo_scale(mCairo, rect.size.width / image.pixelWidth(), -rect.size.height / image.pixelHeight());
    cairo_set_source_surface(mCairo, image.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(mCairo), CAIRO_FILTER_GOOD);
    cairo_rectangle(mCairo, 0, 0, image.pixelWidth(), image.pixelHeight());
    cairo_fill(mCairo);
    cairo_restore(mCairo);
}

void KitGraphics::drawText(const std::string& text, KitPoint at, const KitFont& font)
{
    cairo_save(mCairo);
    // Text runs y down: flip back around the baseline.
    cairo_translate(mCairo, at.x, at.y);
    cairo_scale(mCairo, 1, -1);
    // The layout is created after the flip because Pango sets it up to match the context's current
    // transform.
    PangoLayout* layout = layoutFor(mCairo, text, font);
    const int baseline = pango_layout_get_baseline(layout);
    // Pango places a layout by its top left corner, so it starts above the point by the baseline's
    // depth. A baseline of 12288 units is 12 points, hence y = -12 puts the first line's baseline
    // on 0.
    cairo_move_to(mCairo, 0, -static_cast<double>(baseline) / PANGO_SCALE);
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    pango_cairo_show_layout(mCairo, layout);
    g_object_unref(layout);
    cairo_restore(mCairo);
}

KitSize KitGraphics::measureText(const std::string& text, const KitFont& font)
{
    // Nothing is drawn; the single-pixel surface only supplies a context for the layout.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoLayout* layout = layoutFor(cr, text, font);
    int w = 0, h = 0;
    // This is the logical size, with advances and line height, not the box of the inked pixels. It
    // comes in Pango units: 20480 is 20 points.
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

} // namespace zebPlatform
