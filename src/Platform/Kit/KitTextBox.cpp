/*
 * Measures and draws a box of text with Pango and cairo. Sizes come from short-lived layouts on a
 * shared 1 by 1 context and are cached, while drawing keeps one layout of its own for the width
 * last asked for. A new text or new attributes drop the layout and the sizes, new margins or
 * another frame mode drop just the frame, and colours drop nothing. Drawing takes its rectangle
 * from the caller and never looks at the frame, so frameSize() is how a caller learns what room to
 * give.
 */
#include "Platform/Kit/KitTextBox.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zebPlatform {

namespace {

// The context texts are measured on (main thread only, like every kit object).
cairo_t* measuringCairoContext()
{
    static cairo_t* cr = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        // The context takes its own reference to the surface, so the one held here is given up at
        // once. The context itself is kept for the life of the process.
        cairo_t* context = cairo_create(surface);
        cairo_surface_destroy(surface);
        return context;
    }();
    return cr;
}

bool visible(const std::optional<KitColor>& color) { return color && color->alpha != 0; }

void setSource(cairo_t* cr, const KitColor& c) { cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha); }

// Three passes of a running box sum of the radius over the bytes (stride apart), along one
// line of `count` samples `step` bytes apart: close to a Gaussian of sigma^2 = r (r + 1).
void boxBlurLine(std::uint8_t* line, int count, int step, int radius, std::vector<std::uint8_t>& scratch)
{
    scratch.resize(static_cast<std::size_t>(count));
    // With radius 1 the window is 3: a lone 90 becomes 30 30 30 after one pass and 10 20 30 20 10
    // after two.
    const int window = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        // The line is overwritten in place while the running sum still needs the old values, so
        // each pass reads from a copy.
        for (int i = 0; i < count; ++i)
            scratch[static_cast<std::size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * step];
        int sum = 0;
        // Samples beyond either end count as 0 but the divisor stays the whole window, so ink near
        // an edge fades instead of piling up there.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < count) ? scratch[static_cast<std::size_t>(i)] : 0;
        for (int i = 0; i < count; ++i) {
            // Half a window added before the division rounds to the nearest value. The sum is at
            // most 255 times the window, so the result fits a byte.
            line[static_cast<std::ptrdiff_t>(i) * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
            const int out = i - radius;
            const int in = i + radius + 1;
            sum += (in < count ? scratch[static_cast<std::size_t>(in)] : 0) -
                   (out >= 0 ? scratch[static_cast<std::size_t>(out)] : 0);
        }
    }
}

// Blurs an A8 mask in place, first along rows and then along columns, which together give the
// two-dimensional blur. A radius of 0 leaves the mask as it is.
void blurMask(cairo_surface_t* mask, int radius)
{
    if (radius <= 0)
        return;
    // The bytes are changed behind cairo's back, so pending drawing must land before they are
    // read, and cairo must be told afterwards that they changed.
    cairo_surface_flush(mask);
    std::uint8_t* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<std::uint8_t> scratch;
    for (int y = 0; y < height; ++y)
        boxBlurLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, 1, radius, scratch);
    for (int x = 0; x < width; ++x)
        boxBlurLine(data + x, height, stride, radius, scratch);
    cairo_surface_mark_dirty(mask);
}

} // namespace

KitTextBox::KitTextBox(std::string text, const KitTextAttributes& attributes, const KitColor& textColor,
                       const std::optional<KitColor>& boxColor, const std::optional<KitColor>& borderColor)
    : mText(std::move(text))
    , mAttributes(attributes)
    , mTextColor(textColor)
    , mBoxColor(boxColor)
    , mBorderColor(borderColor)
{
}

KitTextBox::~KitTextBox() { forgetLayouts(); }

void KitTextBox::forgetLayouts()
{
    if (mLayout != nullptr)
        g_object_unref(mLayout);
    mLayout = nullptr;
    mNaturalSize.reset();
    mBoundedSize.reset();
    // A static frame does not depend on the text, so it stays known; the other modes have to
    // measure again.
    mFrameKnown = mFrameMode == FrameMode::STATIC;
}

void KitTextBox::setString(std::string text, const KitTextAttributes& attributes)
{
    if (text == mText && attributes == mAttributes)
        return;
    mText = std::move(text);
    mAttributes = attributes;
    forgetLayouts();
}

void KitTextBox::setMargins(const KitSize& margins)
{
    if (margins == mMargins)
        return;
    mMargins = margins;
    // The cached text sizes can stay: the natural size has no margins in it, and the bounded one
    // is looked up by its inner width.
    if (mFrameMode != FrameMode::STATIC)
        mFrameKnown = false;
}

void KitTextBox::useDynamicFrame()
{
    if (mFrameMode == FrameMode::DYNAMIC)
        return;
    mFrameMode = FrameMode::DYNAMIC;
    mFrameKnown = false;
}

void KitTextBox::useDynamicFrameHeight(double width)
{
    if (mFrameMode == FrameMode::DYNAMIC_HEIGHT && mFrameWidth == width)
        return;
    mFrameMode = FrameMode::DYNAMIC_HEIGHT;
    mFrameWidth = width;
    mFrameKnown = false;
}

void KitTextBox::useStaticFrame(const KitSize& size)
{
    mFrameMode = FrameMode::STATIC;
    mFrame = size;
    mFrameKnown = true;
}

namespace {

long gLayoutsMade = 0;

} // namespace

long KitTextBox::layoutsMade() { return gLayoutsMade; }

// The caller owns the returned layout and releases it with g_object_unref().
PangoLayout* KitTextBox::createLayout(cairo_t* cr, const std::string& text, const KitTextAttributes& attributes,
                                      double width)
{
    ++gLayoutsMade;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // The layout has to be told that its context changed, or it could go on with what it worked
    // out under the earlier font options.
    pango_layout_context_changed(layout);
    PangoFontDescription* font = attributes.font.createPangoDescription();
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    // Pango counts in units of 1/PANGO_SCALE, so a width of 100 is passed as 102400. An unbounded
    // layout gets neither wrapping nor an ellipsis.
    if (width >= 0) {
        pango_layout_set_width(layout, static_cast<int>(std::lround(width * PANGO_SCALE)));
        if (attributes.lineBreak == KitTextAttributes::LineBreak::WORD_WRAP)
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        else
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    pango_layout_set_alignment(layout, attributes.alignment == KitTextAttributes::Alignment::CENTER ? PANGO_ALIGN_CENTER
                                       : attributes.alignment == KitTextAttributes::Alignment::RIGHT
                                           ? PANGO_ALIGN_RIGHT
                                           : PANGO_ALIGN_LEFT);
    return layout;
}

// Any negative width shares the natural cache, while 0 is a real bound. The bounded cache holds
// one width, so alternating between two widths measures each time.
KitSize KitTextBox::textSize(double width)
{
    const bool natural = width < 0;
    if (natural && mNaturalSize)
        return *mNaturalSize;
    if (!natural && mBoundedSize && mBoundedWidth == width)
        return *mBoundedSize;
    PangoLayout* layout = createLayout(measuringCairoContext(), mText, mAttributes, width);
    int w = 0;
    int h = 0;
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    const KitSize size{static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
    if (natural) {
        mNaturalSize = size;
    } else {
        mBoundedSize = size;
        mBoundedWidth = width;
    }
    return size;
}

KitSize KitTextBox::stringSize() { return textSize(-1); }

KitSize KitTextBox::frameSize()
{
    if (mFrameKnown)
        return mFrame;
    if (mFrameMode == FrameMode::DYNAMIC) {
        const KitSize text = textSize(-1);
        mFrame = {text.width + 2 * mMargins.width, text.height + 2 * mMargins.height};
    } else {
        // A negative width bounds nothing.
        const double inner = mFrameWidth < 0 ? -1 : std::max(0.0, mFrameWidth - 2 * mMargins.width);
        // For a width of 200 and side margins of 8 the text is set in 184. Margins wider than the
        // frame give 0, since a negative value would read as unbounded.
        mFrame = {mFrameWidth, textSize(inner).height + 2 * mMargins.height};
    }
    mFrameKnown = true;
    return mFrame;
}

// The box keeps ownership of the layout. The pointer is good until a call with another width or
// until the text or attributes change.
PangoLayout* KitTextBox::layoutFor(double width)
{
    if (mLayout == nullptr || mLayoutWidth != width) {
        if (mLayout != nullptr)
            g_object_unref(mLayout);
        mLayout = createLayout(measuringCairoContext(), mText, mAttributes, width);
        mLayoutWidth = width;
    }
    return mLayout;
}

void KitTextBox::drawBackgroundInRect(KitGraphics& graphics, const KitRect& rect)
{
    // A line one point wide reaches half a point to each side of its path. For a rectangle from 0
    // to 100 the path runs from 0.5 to 99.5 and the line fills 0 to 100 exactly.
    const KitRect inset{rect.minX() + 0.5, rect.minY() + 0.5, rect.size.width - 1, rect.size.height - 1};
    if (visible(mBoxColor)) {
        graphics.setFillColor(*mBoxColor);
        graphics.fillRoundedRect(inset, mCornerRadius);
    }
    if (visible(mBorderColor)) {
        graphics.setStrokeColor(*mBorderColor);
        graphics.setLineWidth(1.0);
        graphics.strokeRoundedRect(inset, mCornerRadius);
    }
}

void KitTextBox::drawStringInRect(KitGraphics& graphics, const KitRect& rect)
{
    if (mText.empty() || rect.size.width <= 0 || rect.size.height <= 0)
        return;
    PangoLayout* layout = layoutFor(rect.size.width);
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    // Text runs downwards from the rectangle's top-left corner.
    cairo_translate(cr, rect.minX(), rect.maxY());
    cairo_scale(cr, 1, -1);
    // The layout was made on the measuring context, so it is matched to this one's transformation
    // before use.
    pango_cairo_update_layout(cr, layout);
    if (const std::optional<KitShadow>& shadow = mAttributes.shadow; shadow && shadow->color.alpha != 0) {
        // The glyphs into a mask at the device's resolution, blurred, then painted in the
        // shadow's colour at its offset (y up, so downwards here for a negative y).
        const double scale = graphics.deviceScale();
        // Room on each side for the blur to spread. A 100 by 20 rectangle with blur 4 at scale 2
        // needs a mask of 216 by 56 pixels.
        const double pad = std::max(0.0, shadow->blur);
        const int width = static_cast<int>(std::ceil((rect.size.width + 2 * pad) * scale));
        const int height = static_cast<int>(std::ceil((rect.size.height + 2 * pad) * scale));
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(width, 1), std::max(height, 1));
        cairo_t* mc = cairo_create(mask);
        cairo_scale(mc, scale, scale);
        cairo_translate(mc, pad, pad);
        // Glyph parts outside the rectangle are clipped from the text, so they must cast no shadow
        // either.
        cairo_rectangle(mc, 0, 0, rect.size.width, rect.size.height);
        cairo_clip(mc);
        pango_cairo_update_layout(mc, layout);
        pango_cairo_show_layout(mc, layout);
        cairo_destroy(mc);
        // Solves r (r + 1) = sigma^2 for r, with sigma half the blur in device pixels. Blur 4 at
        // scale 2 gives sigma 4 and sqrt(16.25) - 0.5 = 3.53, so radius 4; blur 0 gives 0.
        blurMask(mask, static_cast<int>(std::lround(std::sqrt(std::pow(shadow->blur * scale / 2, 2) + 0.25) - 0.5)));
        cairo_save(cr);
        // The y axis points down here, hence the negated offset, and the padding is taken back.
        // Offset (0, -1) with padding 4 moves the mask by (-4, -3).
        cairo_translate(cr, shadow->offsetX - pad, -shadow->offsetY - pad);
        cairo_scale(cr, 1 / scale, 1 / scale);
        setSource(cr, shadow->color);
        cairo_mask_surface(cr, mask, 0, 0);
        cairo_restore(cr);
        cairo_surface_destroy(mask);
        // The layout was last matched to the mask's context, so it is matched to this one again.
        pango_cairo_update_layout(cr, layout);
    }
    // Clipping starts after the shadow is painted, so the shadow may spill over the rectangle
    // while the text may not.
    cairo_rectangle(cr, 0, 0, rect.size.width, rect.size.height);
    cairo_clip(cr);
    setSource(cr, mTextColor);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

} // namespace zebPlatform
