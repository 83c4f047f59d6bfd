/*
 * Draws the small parts that controls share: rounded boxes, marks, titles, focus rings and the
 * drop-down arrow. Coordinates have y running up, so minY is the bottom edge. Simple shapes go
 * through KitGraphics, the others straight to its cairo context between a save and a restore, so
 * that clips, caps and transforms do not leak into later drawing.
 */
#include "Platform/Kit/KitControlDrawing.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform::KitControlDrawing {

namespace {

void setColor(cairo_t* cr, const KitColor& c)
{
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

KitRect inset(const KitRect& r, double by)
{
    // The size stops at zero: a width of 3 inset by 2 gives 0, not -1.
    return {r.minX() + by, r.minY() + by, std::max(0.0, r.size.width - 2 * by), std::max(0.0, r.size.height - 2 * by)};
}

} // namespace

void fillRoundedRect(KitGraphics& graphics, const KitRect& rect, double radius, const KitColor& color)
{
    graphics.setFillColor(color);
    graphics.fillRoundedRect(rect, radius);
}

void strokeRoundedRect(KitGraphics& graphics, const KitRect& rect, double radius, const KitColor& color, double width)
{
    graphics.setStrokeColor(color);
    graphics.setLineWidth(width);
    // A stroke spreads half its width to each side of its path, so the path moves in by that much
    // and the ink stays inside the rectangle. For a width of 2 on a box from 0 to 20 with radius
    // 5, the path runs from 1 to 19 with radius 4.
    graphics.strokeRoundedRect(inset(rect, width / 2), std::max(0.0, radius - width / 2));
}

void strokeLine(KitGraphics& graphics, KitPoint from, KitPoint to, const KitColor& color, double width)
{
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    graphics.setStrokeColor(color);
    graphics.setLineWidth(width);
    graphics.strokeLine(from, to);
    cairo_restore(cr);
}

void checkMark(KitGraphics& graphics, const KitRect& box, const KitColor& color)
{
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_new_path(cr);
    // In a box of 14: from the left middle down to the bottom third and up to the top right.
    const double u = box.size.width / 14;
    // Both axes scale with the box's width. At 28 wide u is 2, so the stroke is 4 thick and its
    // corner lies 12 across and 9 up.
    cairo_move_to(cr, box.minX() + 3.5 * u, box.minY() + 7 * u);
    cairo_line_to(cr, box.minX() + 6 * u, box.minY() + 4.5 * u);
    cairo_line_to(cr, box.minX() + 10.5 * u, box.minY() + 10 * u);
    setColor(cr, color);
    cairo_set_line_width(cr, 2 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mixedMark(KitGraphics& graphics, const KitRect& box, const KitColor& color)
{
    const double u = box.size.width / 14;
    graphics.setFillColor(color);
    // In a box of 14 the bar is 6 wide and 2 high, with 4 free at either side and 6 above and
    // below; the radius of u makes its ends round.
    graphics.fillRoundedRect({box.minX() + 4 * u, box.minY() + 6 * u, box.size.width - 8 * u, 2 * u}, u);
}

void drawTitle(KitGraphics& graphics, const std::string& text, const KitRect& box, const KitFont& font,
               const KitColor& color, Alignment alignment, const Shadow& shadow)
{
    if (text.empty() || box.isEmpty())
        return;
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_rectangle(cr, box.minX(), box.minY(), box.size.width, box.size.height);
    cairo_clip(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* d = font.createPangoDescription();
    pango_layout_set_font_description(layout, d);
    // The layout keeps its own copy of the description, so this one can go at once.
    pango_font_description_free(d);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    const double width = static_cast<double>(w) / PANGO_SCALE;
    const double height = static_cast<double>(h) / PANGO_SCALE;
    double x = box.minX();
    // Text wider than its box is cut by the clip: centred, 60 in a box of 40 starts at -10 and
    // loses both ends; aligned right, it loses its beginning.
    if (alignment == Alignment::CENTER)
        x = box.minX() + (box.size.width - width) / 2;
    else if (alignment == Alignment::RIGHT)
        x = box.maxX() - width;
    // Whole points, so that text lands on the pixel grid at every scale.
    x = std::round(x);
    // This is the text's upper edge. A height of 15 in a box from 0 to 22 gives 18.5, rounded to
    // 19, and the text reaches down to 4.
    const double top = std::round(box.minY() + (box.size.height + height) / 2);
    auto show = [&](double dx, double dy, const KitColor& c) {
        cairo_save(cr);
        // Layouts run y down: turn back around the top of the text.
        cairo_translate(cr, x + dx, top + dy);
        // The flip comes after the translation, so a shadow's offset is still measured with y up.
        cairo_scale(cr, 1, -1);
        cairo_move_to(cr, 0, 0);
        setColor(cr, c);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
    };
    // The shadow is painted first so that the text covers it.
    if (shadow.on)
        show(shadow.offset.width, shadow.offset.height, shadow.color);
    show(0, 0, color);
    g_object_unref(layout);
    cairo_restore(cr);
}

void focusRing(KitGraphics& graphics, const KitRect& rect, double radius, const KitTheme& theme)
{
    const double w = KitMetrics::FOCUS_RING_WIDTH;
    // Growing the box by w and stroking inward by w puts the ring wholly outside the control's
    // edge. The caller's clip must leave that much room around it.
    const KitRect outer{rect.minX() - w, rect.minY() - w, rect.size.width + 2 * w, rect.size.height + 2 * w};
    strokeRoundedRect(graphics, outer, radius + w, theme.focusRing, w);
}

void insetFocusRing(KitGraphics& graphics, const KitRect& rect, double radius, const KitTheme& theme)
{
    // For places without room outside: the ring's outer edge lies 1 inside the rectangle.
    strokeRoundedRect(graphics, inset(rect, 1), std::max(0.0, radius - 1), theme.focusRing, KitMetrics::FOCUS_RING_WIDTH);
}

void dropDownArrow(KitGraphics& graphics, KitPoint centre, const KitColor& color)
{
    // 8 wide and 4 high, on whole points so that its edges stay sharp.
    const double x = std::round(centre.x), y = std::round(centre.y);
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    cairo_new_path(cr);
    // With y up, the tip at y - 2 points down. A centre of (10.4, 7.6) rounds to (10, 8), so the
    // base runs from 6 to 14 at height 10 and the tip is at 6.
    cairo_move_to(cr, x - 4, y + 2);
    cairo_line_to(cr, x + 4, y + 2);
    cairo_line_to(cr, x, y - 2);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace zebPlatform::KitControlDrawing
