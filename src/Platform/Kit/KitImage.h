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

// An image of a window or cursor: premultiplied 32-bit pixels in memory (Cairo's ARGB32),
// rows from the top. Its size in points is the pixel size divided by the scale.
class KitImage
{
public:
    KitImage(int pixelWidth, int pixelHeight, double scale = 1.0);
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
    int mWidth;
    int mHeight;
    double mScale;
    cairo_surface_t* mSurface;
};

} // namespace zebPlatform
