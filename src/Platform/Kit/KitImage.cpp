#include "Platform/Kit/KitImage.h"

#include <cairo.h>

#include <algorithm>

namespace zebPlatform {

KitImage::KitImage(int pixelWidth, int pixelHeight, double scale)
    : mWidth(std::max(pixelWidth, 0))
    , mHeight(std::max(pixelHeight, 0))
    , mScale(scale > 0 ? scale : 1.0)
    , mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight))
{
}

KitImage::~KitImage()
{
    cairo_surface_destroy(mSurface);
}

const std::uint8_t* KitImage::data() const
{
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
    cairo_surface_mark_dirty(mSurface);
}

KitPixel KitImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || data() == nullptr)
        return {};
    const std::uint32_t v = *reinterpret_cast<const std::uint32_t*>(data() + y * stride() + x * 4);
    const std::uint8_t a = v >> 24;
    auto un = [a](std::uint32_t c) -> std::uint8_t {
        return a == 0 ? 0 : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
    };
    return {un((v >> 16) & 0xff), un((v >> 8) & 0xff), un(v & 0xff), a};
}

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
    auto image = std::make_unique<KitImage>(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    cairo_t* cr = cairo_create(image->mSurface);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return image;
}

} // namespace zebPlatform
