/*
 * Holds premultiplied 32-bit pixels in a Cairo image surface and converts to and from straight
 * components where pixels enter or leave. The surface is either created here or laid over the
 * caller's bytes, and the image destroys it in both cases. Direct access follows a fixed order:
 * data or mutableData flushes Cairo's drawing, the bytes are read or written, and markDirty
 * follows a write. The factory functions report failure with a null pointer.
 */
#include "Platform/Kit/KitImage.h"

#include <cairo.h>

#include <algorithm>

namespace zebPlatform {

// Negative sizes become 0 and a scale that is not positive becomes 1. The surface is declared
// last, so it is built from the corrected sizes. If Cairo cannot create it, the surface is an
// error object rather than null, and its data pointer is null.
KitImage::KitImage(int pixelWidth, int pixelHeight, double scale)
    : mWidth(std::max(pixelWidth, 0))
    , mHeight(std::max(pixelHeight, 0))
    , mScale(scale > 0 ? scale : 1.0)
    , mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight))
{
}

// Takes over the caller's reference to the surface.
KitImage::KitImage(cairo_surface_t* surface, double scale)
    : mWidth(cairo_image_surface_get_width(surface))
    , mHeight(cairo_image_surface_get_height(surface))
    , mScale(scale > 0 ? scale : 1.0)
    , mSurface(surface)
{
}

std::unique_ptr<KitImage> KitImage::wrap(std::uint8_t* data, int pixelWidth, int pixelHeight, int stride, double scale)
{
    // Rows are read as 32-bit words, so the stride has to be a multiple of 4 and long enough: 10
    // pixels need at least 40 bytes, and 42 is refused.
    if (data == nullptr || pixelWidth <= 0 || pixelHeight <= 0 || stride % 4 != 0 ||
        stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pixelWidth))
        return nullptr;
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight, stride);
    // Cairo returns an error surface instead of null, and that too is handed back with a destroy.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<KitImage>(new KitImage(surface, scale));
}

std::unique_ptr<KitImage> KitImage::fromPixels(const std::uint8_t* rows, int pixelWidth, int pixelHeight,
                                               int rowStride, const KitPixelLayout& layout, double scale)
{
    auto image = std::make_unique<KitImage>(pixelWidth, pixelHeight, scale);
    if (!image->copyPixels(rows, rowStride, layout))
        return nullptr;
    return image;
}

namespace {

// c * a / 255, rounded, for bytes (exact for every pair).
inline std::uint32_t premultiply(std::uint32_t c, std::uint32_t a)
{
    // Replaces the division by 255 with shifts. For 255 * 255, t is 65153 and t >> 8 only 254;
    // adding that back before the second shift gives 65407 >> 8 = 255.
    const std::uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// One row into premultiplied ARGB words, with the component positions fixed at compile time
// for the common layouts and read at run time for the others.
template <int N, int R, int G, int B, int A>
void convertRow(std::uint32_t* to, const std::uint8_t* from, int width, const KitPixelLayout& l)
{
    // An N of 0 selects the general version, which reads the positions from the layout; otherwise
    // they are constants.
    const int n = N > 0 ? N : l.bytesPerPixel;
    const int r = N > 0 ? R : l.red, g = N > 0 ? G : l.green, b = N > 0 ? B : l.blue, a = N > 0 ? A : l.alpha;
    for (int x = 0; x < width; ++x, from += n) {
        // A negative alpha index marks a source without alpha, so the pixel is stored opaque.
        if (a < 0) {
            to[x] = 0xff000000u | (std::uint32_t(from[r]) << 16) | (std::uint32_t(from[g]) << 8) | from[b];
            continue;
        }
        // Opaque pixels skip the multiplication, which would leave them unchanged. Red 200 at
        // alpha 128 is stored as 100.
        const std::uint32_t alpha = from[a];
        if (alpha == 255)
            to[x] = 0xff000000u | (std::uint32_t(from[r]) << 16) | (std::uint32_t(from[g]) << 8) | from[b];
        else
            to[x] = (alpha << 24) | (premultiply(from[r], alpha) << 16) | (premultiply(from[g], alpha) << 8) |
                    premultiply(from[b], alpha);
    }
}

} // namespace

bool KitImage::copyPixels(const std::uint8_t* rows, int rowStride, const KitPixelLayout& layout)
{
    const int n = layout.bytesPerPixel;
    auto inside = [n](int index) { return index >= 0 && index < n; };
    // All checks come before the first write. The indices must lie within a pixel, and the row
    // stride must cover a row: 10 pixels of 3 bytes need at least 30, and padding beyond that is
    // accepted.
    if (rows == nullptr || (n != 3 && n != 4) || !inside(layout.red) || !inside(layout.green) ||
        !inside(layout.blue) || (layout.alpha >= 0 && !inside(layout.alpha)) || rowStride < mWidth * n)
        return false;
    std::uint8_t* data = mutableData();
    // Without memory, an image with no pixels still counts as copied, while one with a size has
    // failed.
    if (data == nullptr)
        return mWidth == 0 || mHeight == 0;
    const int stride = this->stride();
    using tRow = void (*)(std::uint32_t*, const std::uint8_t*, int, const KitPixelLayout&);
    // The converter is chosen once for the whole image. The general one stays unless the layout
    // matches one of the three fixed ones below.
    tRow row = convertRow<0, 0, 0, 0, 0>;
    if (n == 4 && layout.red == 0 && layout.green == 1 && layout.blue == 2 && layout.alpha == 3)
        row = convertRow<4, 0, 1, 2, 3>;
    else if (n == 4 && layout.red == 2 && layout.green == 1 && layout.blue == 0 && layout.alpha == 3)
        row = convertRow<4, 2, 1, 0, 3>;
    else if (n == 3 && layout.red == 0 && layout.green == 1 && layout.blue == 2 && layout.alpha < 0)
        row = convertRow<3, 0, 1, 2, -1>;
    // The offsets are computed as ptrdiff_t, since a row number times a stride can exceed an int
    // in a large image.
    for (int y = 0; y < mHeight; ++y)
        row(reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride),
            rows + static_cast<std::ptrdiff_t>(y) * rowStride, mWidth, layout);
    markDirty();
    return true;
}

KitImage::~KitImage()
{
    // For a wrapped image this frees the surface but not the bytes, which remain the caller's.
    cairo_surface_destroy(mSurface);
}

const std::uint8_t* KitImage::data() const
{
    // Cairo may hold drawing back; the flush brings it into memory before the bytes are read.
    cairo_surface_flush(mSurface);
    return cairo_image_surface_get_data(mSurface);
}

std::uint8_t* KitImage::mutableData()
{
    cairo_surface_flush(mSurface);
    return cairo_image_surface_get_data(mSurface);
}

int KitImage::stride() const
{
    return cairo_image_surface_get_stride(mSurface);
}

void KitImage::markDirty()
{
    // Needed after direct writes so that Cairo does not go on using anything it cached from the
    // old pixels.
    cairo_surface_mark_dirty(mSurface);
}

KitPixel KitImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || data() == nullptr)
        return {};
    const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data() + y * stride() + x * 4);
    const std::uint8_t a = v >> 24;
    // Undoes the premultiplication with rounding, guarding against division by zero. Precision is
    // lost: 200 at alpha 128 is stored as 100 and reads back as (25500 + 64) / 128 = 199. The cap
    // matters for wrapped bytes whose component exceeds alpha: 200 at alpha 100 would give 510.
    auto un = [a](std::uint32_t c) -> std::uint8_t {
        return a == 0 ? 0 : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return {un((v >> 16) & 0xff), un((v >> 8) & 0xff), un(v & 0xff), a};
}

// Positions outside the image are ignored. Each call flushes and marks the surface, so for many
// pixels it is cheaper to write through mutableData and call markDirty once.
void KitImage::setPixel(int x, int y, KitPixel p)
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || mutableData() == nullptr)
        return;
    auto pre = [&p](std::uint8_t c) -> std::uint32_t { return (c * p.alpha + 127) / 255; };
    *reinterpret_cast<std::uint32_t*>(mutableData() + y * stride() + x * 4) =
        (std::uint32_t(p.alpha) << 24) | (pre(p.red) << 16) | (pre(p.green) << 8) | pre(p.blue);
    markDirty();
}

bool KitImage::writePNG(const std::string& path) const
{
    cairo_surface_flush(mSurface);
    return cairo_surface_write_to_png(mSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<KitImage> KitImage::readPNG(const std::string& path)
{
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return nullptr;
    }
    // The picture is redrawn into a fresh image because Cairo may load a PNG in another format,
    // while the pixel access here relies on ARGB32. The scale is 1.
    auto image = std::make_unique<KitImage>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(image->mSurface);
    cairo_set_source_surface(cr, png, 0, 0);
    // SOURCE replaces the destination, alpha included, instead of blending over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return image;
}

} // namespace zebPlatform
