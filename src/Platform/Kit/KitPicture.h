#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitGraphics;
class KitImage;

// Straight (not premultiplied) RGBA bytes of a picture's bitmap, rows from the top, for code
// that works on the pixels themselves.
struct KitBitmap
{
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int bytesPerRow = 0;
    int bitsPerPixel = 32;
    bool hasAlpha = true;
    std::vector<unsigned char> data;
};

// A picture as controls show it: a size in points and bitmaps for one or more scales, the
// densest fitting bitmap drawn. Named pictures are bundle resources, "<name>.png" with
// "<name>@2x.png" for double scale, the localised ones first. A picture whose name ends in
// "Template" is a mask that controls draw in their own text colour; one that the bundle's
// "SymbolicPictures.txt" lists (one name a line) is symbolic. Main thread only.
class KitPicture
{
public:
    explicit KitPicture(KitSize size);

    // The bundle picture of that name (made once and kept), or null when there is none.
    static std::shared_ptr<const KitPicture> named(const std::string& name);
    // Forgets the pictures read so far (after the bundle changed, say).
    static void forgetNamed();
    // A picture of one bitmap, its size the bitmap's in points.
    static std::shared_ptr<KitPicture> withImage(std::shared_ptr<const KitImage> image);
    // A picture of straight RGBA bytes at a scale.
    static std::shared_ptr<KitPicture> withBitmap(const KitBitmap& bitmap, double scale = 1);

    const KitSize& size() const { return mSize; }
    const std::string& name() const { return mName; }
    bool isTemplate() const { return mTemplate; }
    void setTemplate(bool on) { mTemplate = on; }
    // The one colour a symbolic picture (a glyph of the artwork the bundle lists) is drawn
    // in: a dark look draws it in its own colour for it (KitTheme::symbolic). None for every
    // other picture, which keeps its colours.
    const std::optional<KitColor>& ink() const { return mInk; }

    void addRepresentation(std::shared_ptr<const KitImage> image);
    const std::vector<std::shared_ptr<const KitImage>>& representations() const { return mRepresentations; }
    // The bitmap for a scale: the least dense at least that dense, else the densest; null
    // for a picture without bitmaps.
    const KitImage* bestRepresentation(double scale) const;
    // The first bitmap as straight RGBA bytes (empty without one).
    KitBitmap bitmapRepresentation() const;

    // Draws the picture into the rectangle (points, y up) with an overall opacity; a
    // template picture is filled with the colour given (black without one), a symbolic one
    // with the current look's colour for its ink.
    void draw(KitGraphics& graphics, const KitRect& rect, double alpha = 1, const KitColor* templateColor = nullptr) const;

private:
    KitSize mSize;
    std::string mName;
    bool mTemplate = false;
    std::optional<KitColor> mInk;
    std::vector<std::shared_ptr<const KitImage>> mRepresentations;
};

} // namespace zebPlatform
