#pragma once

#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace zebPlatform {

// A pixel of an image, 8 bits per component, not premultiplied.
struct KitPixel
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
    bool operator==(const KitPixel&) const = default;
};

// Where the components of a pixel lie in the bytes of an image that is not the kit's own:
// the bytes per pixel (3 or 4) and the index of red, green, blue and alpha (-1: opaque).
// The components are not premultiplied.
struct KitPixelLayout
{
    int bytesPerPixel = 4;
    int red = 0;
    int green = 1;
    int blue = 2;
    int alpha = 3;
};

// An image of a window, cursor or picture: premultiplied 32-bit pixels in memory (Cairo's
// ARGB32), rows from the top. Its size in points is the pixel size divided by the scale.
class KitImage
{
public:
    KitImage(int pixelWidth, int pixelHeight, double scale = 1.0);
    // An image over the caller's bytes, without a copy: rows of premultiplied 32-bit pixels
    // (BGRA in memory on little-endian hosts), `stride` bytes apart. The bytes must outlive
    // the image. Null when Cairo cannot take them as they are (a stride it does not accept).
    static std::unique_ptr<KitImage> wrap(std::uint8_t* data, int pixelWidth, int pixelHeight, int stride,
                                          double scale = 1.0);
    // An image with the pixels of the rows (`rowStride` bytes apart, the first row at the
    // top), converted from the layout; null for a layout it cannot read.
    static std::unique_ptr<KitImage> fromPixels(const std::uint8_t* rows, int pixelWidth, int pixelHeight,
                                                int rowStride, const KitPixelLayout& layout, double scale = 1.0);
    // Writes the rows' pixels, converted from the layout, over this image's (of its size).
    // False, with nothing written, for a layout it cannot read.
    bool copyPixels(const std::uint8_t* rows, int rowStride, const KitPixelLayout& layout);
    ~KitImage();
    KitImage(const KitImage&) = delete;
    KitImage& operator=(const KitImage&) = delete;

    int pixelWidth() const { return mWidth; }
    int pixelHeight() const { return mHeight; }
    double scale() const { return mScale; }

    // The pixel at (x, y) counted from the top left, un-premultiplied; transparent outside.
    KitPixel pixel(int x, int y) const;
    void setPixel(int x, int y, KitPixel p);
    // The bytes of the rows, each `stride` bytes long (BGRA in memory on little-endian hosts).
    const std::uint8_t* data() const;
    std::uint8_t* mutableData();
    int stride() const;
    // Writes the image as PNG; false when the file cannot be written.
    bool writePNG(const std::string& path) const;
    // Reads a PNG file; null when it cannot be read.
    static std::unique_ptr<KitImage> readPNG(const std::string& path);

    cairo_surface_t* surface() const { return mSurface; }
    // Tells the image that its bytes were written directly.
    void markDirty();

private:
    KitImage(cairo_surface_t* surface, double scale);

    int mWidth;
    int mHeight;
    double mScale;
    cairo_surface_t* mSurface;
};

} // namespace zebPlatform
