#include "Platform/Kit/KitGraphics.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <set>

#include "Platform/Kit/KitImage.h"

namespace zebPlatform {

namespace {

PangoLayout* layoutFor(cairo_t* cr, const std::string& text, const KitFont& font)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* d = describeFont(font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

} // namespace

PangoFontDescription* describeFont(const KitFont& font)
{
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.family.c_str());
    pango_font_description_set_absolute_size(d, font.size * PANGO_SCALE);
    pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

bool KitFont::hasFamily(const std::string& family)
{
    static const std::set<std::string> families = [] {
        std::set<std::string> names;
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoFontFamily** list = nullptr;
        int n = 0;
        pango_font_map_list_families(map, &list, &n);
        for (int i = 0; i < n; ++i)
            names.insert(pango_font_family_get_name(list[i]));
        g_free(list);
        return names;
    }();
    return families.count(family) != 0;
}

KitFont KitFont::systemFont(double size)
{
    return KitFont{"DejaVu Sans", size, false, false};
}

KitGraphics::KitGraphics(KitImage& image)
    : mCairo(cairo_create(image.surface()))
    , mImage(image)
{
    cairo_translate(mCairo, 0, image.pixelHeight());
    cairo_scale(mCairo, image.scale(), -image.scale());
}

KitGraphics::~KitGraphics()
{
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

void KitGraphics::clipToRect(const KitRect& rect)
{
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_clip(mCairo);
}

void KitGraphics::setFillColor(const KitColor& color)
{
    mFill = color;
}

void KitGraphics::fillRect(const KitRect& rect)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, rect.size.height);
    cairo_fill(mCairo);
}

void KitGraphics::frameRect(const KitRect& rect, double width)
{
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    // Four bands inside the rectangle, so that corners are not covered twice.
    const double w = std::min(width, std::min(rect.size.width, rect.size.height) / 2);
    cairo_rectangle(mCairo, rect.minX(), rect.minY(), rect.size.width, w);
    cairo_rectangle(mCairo, rect.minX(), rect.maxY() - w, rect.size.width, w);
    cairo_rectangle(mCairo, rect.minX(), rect.minY() + w, w, rect.size.height - 2 * w);
    cairo_rectangle(mCairo, rect.maxX() - w, rect.minY() + w, w, rect.size.height - 2 * w);
    cairo_fill(mCairo);
}

void KitGraphics::drawText(const std::string& text, KitPoint at, const KitFont& font)
{
    cairo_save(mCairo);
    // Text runs y down: flip back around the baseline.
    cairo_translate(mCairo, at.x, at.y);
    cairo_scale(mCairo, 1, -1);
    PangoLayout* layout = layoutFor(mCairo, text, font);
    const int baseline = pango_layout_get_baseline(layout);
    cairo_move_to(mCairo, 0, -static_cast<double>(baseline) / PANGO_SCALE);
    cairo_set_source_rgba(mCairo, mFill.red, mFill.green, mFill.blue, mFill.alpha);
    pango_cairo_show_layout(mCairo, layout);
    g_object_unref(layout);
    cairo_restore(mCairo);
}

KitSize KitGraphics::measureText(const std::string& text, const KitFont& font)
{
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    PangoLayout* layout = layoutFor(cr, text, font);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

} // namespace zebPlatform
