/*
 * Loads pictures by name from the main bundle or builds them from bitmaps, and draws them at the
 * density of the target. A named picture is read once, at single and double scale where files
 * exist, and then shared from a cache until forgetNamed. Loading also settles how it will be
 * coloured: as a template, as a symbolic picture with a single ink, or as it is. Drawing picks the
 * representation that suits the device scale, then either paints it or uses it as a mask for a
 * colour.
 */
#include "Platform/Kit/KitPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include "Platform/Bundle.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace {

// Pictures read by name, per bundle folder.
std::map<std::string, std::shared_ptr<const KitPicture>>& namedPictures()
{
    static std::map<std::string, std::shared_ptr<const KitPicture>> pictures;
    return pictures;
}

// The names of the symbolic pictures each bundle folder lists, read once.
std::map<std::string, std::set<std::string>>& symbolicNames()
{
    static std::map<std::string, std::set<std::string>> names;
    return names;
}

// Whether the bundle lists the picture as symbolic: "SymbolicPictures.txt", one name a line.
// Only such pictures take a dark look's colour for their ink; any other keeps its colours,
// whatever they are (a picture of one red is no glyph to recolour).
bool listedAsSymbolic(const Bundle& bundle, const std::string& name)
{
    auto found = symbolicNames().find(bundle.getPath());
    // A folder without the list stores an empty set, so the file is not looked for again until
    // forgetNamed.
    if (found == symbolicNames().end()) {
        std::set<std::string> names;
        std::ifstream in(bundle.pathForResource("SymbolicPictures", "txt"));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                names.insert(line);
        }
        found = symbolicNames().emplace(bundle.getPath(), std::move(names)).first;
    }
    return found->second.count(name) != 0;
}

std::string picturePathOf(const Bundle& bundle, const std::string& name)
{
    // A picture for the preferred localization wins over the general one.
    const std::string localization = bundle.getPreferredLocalization();
    if (!localization.empty()) {
        const std::string localized = bundle.pathForResource(name, "png", localization);
        if (!localized.empty())
            return localized;
    }
    return bundle.pathForResource(name, "png");
}

// The PNG at the path as a bitmap of the given scale, or null.
std::shared_ptr<const KitImage> readAt(const std::string& path, double scale)
{
    if (path.empty())
        return nullptr;
    std::unique_ptr<KitImage> read = KitImage::readPNG(path);
    if (!read)
        return nullptr;
    if (scale == 1)
        return std::shared_ptr<const KitImage>(std::move(read));
    // The scale is given when an image is made, so the pixels are copied into a new one. They go
    // over as one block, which relies on both images having the same stride.
    auto image = std::make_shared<KitImage>(read->pixelWidth(), read->pixelHeight(), scale);
    std::memcpy(image->mutableData(), read->data(), static_cast<std::size_t>(read->stride()) * read->pixelHeight());
    image->markDirty();
    return image;
}

// The colour every clearly visible pixel of the bitmap has (within a few steps of rounding at
// the edges), or none for a picture of several colours: the ink of a symbolic picture.
std::optional<KitColor> inkOf(const KitImage& image)
{
    // Pixels with alpha under 128 are passed over. The others are compared with the first visible
    // pixel, not with each other: after a first red of 100, both 92 and 108 pass, while 109 makes
    // it a picture of several colours.
    constexpr int VISIBLE = 128, SPREAD = 8;
    bool found = false;
    KitPixel first;
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x) {
            const KitPixel p = image.pixel(x, y);
            if (p.alpha < VISIBLE)
                continue;
            if (!found) {
                first = p;
                found = true;
            } else if (std::abs(p.red - first.red) > SPREAD || std::abs(p.green - first.green) > SPREAD ||
                       std::abs(p.blue - first.blue) > SPREAD) {
                return std::nullopt;
            }
            red += p.red;
            green += p.green;
            blue += p.blue;
            ++count;
        }
    if (count == 0)
        return std::nullopt;
    // The average, brought to the range 0 to 1: reds of 100 and 104 give 102 / 255 = 0.4.
    return KitColor{red / count / 255.0, green / count / 255.0, blue / count / 255.0, 1};
}

bool endsWith(const std::string& text, const std::string& end)
{
    // The size test comes first, as the subtraction would wrap round for a text shorter than the
    // ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

KitPicture::KitPicture(KitSize size)
    : mSize(size)
{
}

std::shared_ptr<const KitPicture> KitPicture::named(const std::string& name)
{
    kitAssertMainThread("KitPicture::named");
    auto bundle = Bundle::getMainBundle();
    if (!bundle || name.empty())
        return nullptr;
    // The folder is part of the key, so the same name in another main bundle is a separate entry.
    const std::string key = bundle->getPath() + '\n' + name;
    auto found = namedPictures().find(key);
    if (found != namedPictures().end())
        return found->second;
    std::shared_ptr<const KitImage> single = readAt(picturePathOf(*bundle, name), 1);
    std::shared_ptr<const KitImage> dense = readAt(picturePathOf(*bundle, name + "@2x"), 2);
    // A miss is not cached, so the next call looks for the files again.
    if (!single && !dense)
        return nullptr;
    // The size is in units of scale 1: with only a double-scale file of 64 pixels, the picture is
    // 32 wide.
    const KitImage& sized = single ? *single : *dense;
    auto picture = std::make_shared<KitPicture>(
        KitSize{sized.pixelWidth() / sized.scale(), sized.pixelHeight() / sized.scale()});
    picture->mName = name;
    picture->mTemplate = endsWith(name, "Template");
    // Being a template comes first: such a picture takes the caller's colour, so no ink is sought
    // for it.
    if (!picture->mTemplate && listedAsSymbolic(*bundle, name))
        picture->mInk = inkOf(sized);
    // The single scale goes in first, and bitmapRepresentation reads the first one added.
    if (single)
        picture->addRepresentation(single);
    if (dense)
        picture->addRepresentation(dense);
    namedPictures()[key] = picture;
    return picture;
}

void KitPicture::forgetNamed()
{
    // Pictures already handed out live on with their holders; only later lookups read the files
    // again.
    namedPictures().clear();
    symbolicNames().clear();
}

std::shared_ptr<KitPicture> KitPicture::withImage(std::shared_ptr<const KitImage> image)
{
    if (!image)
        return nullptr;
    auto picture =
        std::make_shared<KitPicture>(KitSize{image->pixelWidth() / image->scale(), image->pixelHeight() / image->scale()});
    picture->addRepresentation(std::move(image));
    return picture;
}

std::shared_ptr<KitPicture> KitPicture::withBitmap(const KitBitmap& bitmap, double scale)
{
    // Rows may be padded but must hold four bytes a pixel: a width of 10 needs at least 40 bytes a
    // row. The data must cover all rows, since the loop below reads without further checks.
    if (bitmap.pixelsWide <= 0 || bitmap.pixelsHigh <= 0 || bitmap.bytesPerRow < bitmap.pixelsWide * 4 ||
        bitmap.data.size() < static_cast<std::size_t>(bitmap.bytesPerRow) * bitmap.pixelsHigh)
        return nullptr;
    auto image = std::make_shared<KitImage>(bitmap.pixelsWide, bitmap.pixelsHigh, scale);
    for (int y = 0; y < bitmap.pixelsHigh; ++y)
        for (int x = 0; x < bitmap.pixelsWide; ++x) {
            const unsigned char* p = bitmap.data.data() + static_cast<std::size_t>(y) * bitmap.bytesPerRow + x * 4;
            image->setPixel(x, y, {p[0], p[1], p[2], bitmap.hasAlpha ? p[3] : std::uint8_t(255)});
        }
    return withImage(std::move(image));
}

void KitPicture::addRepresentation(std::shared_ptr<const KitImage> image)
{
    if (image)
        mRepresentations.push_back(std::move(image));
}

// Picks the smallest scale that is at least the one asked for, else the largest there is. With
// scales 1 and 2, asking for 1.5 or 3 gives 2, and asking for 1 gives 1. The picture keeps
// ownership of the result, which is null when it has no representation.
const KitImage* KitPicture::bestRepresentation(double scale) const
{
    const KitImage* best = nullptr;
    for (const auto& image : mRepresentations) {
        if (best == nullptr) {
            best = image.get();
            continue;
        }
        const bool fits = image->scale() >= scale;
        const bool bestFits = best->scale() >= scale;
        if ((fits && (!bestFits || image->scale() < best->scale())) || (!fits && !bestFits && image->scale() > best->scale()))
            best = image.get();
    }
    return best;
}

KitBitmap KitPicture::bitmapRepresentation() const
{
    KitBitmap bitmap;
    if (mRepresentations.empty())
        return bitmap;
    const KitImage& image = *mRepresentations.front();
    bitmap.pixelsWide = image.pixelWidth();
    bitmap.pixelsHigh = image.pixelHeight();
    // Rows are packed here, without the padding an image's stride may have.
    bitmap.bytesPerRow = image.pixelWidth() * 4;
    bitmap.data.resize(static_cast<std::size_t>(bitmap.bytesPerRow) * bitmap.pixelsHigh);
    for (int y = 0; y < bitmap.pixelsHigh; ++y)
        for (int x = 0; x < bitmap.pixelsWide; ++x) {
            const KitPixel p = image.pixel(x, y);
            unsigned char* out = bitmap.data.data() + static_cast<std::size_t>(y) * bitmap.bytesPerRow + x * 4;
            out[0] = p.red;
            out[1] = p.green;
            out[2] = p.blue;
            out[3] = p.alpha;
        }
    return bitmap;
}

void KitPicture::draw(KitGraphics& graphics, const KitRect& rect, double alpha, const KitColor* templateColor) const
{
    if (rect.isEmpty())
        return;
    const KitImage* image = bestRepresentation(graphics.deviceScale());
    if (image == nullptr || image->pixelWidth() == 0 || image->pixelHeight() == 0)
        return;
    std::optional<KitColor> ink;
    // A template without a given colour is drawn black. A symbolic picture is recoloured only in a
    // dark look; in a light one `ink` stays empty and its own colours are used.
    if (mTemplate) {
        ink = templateColor != nullptr ? *templateColor : KitColor{0, 0, 0, 1};
    } else if (mInk) {
        const KitTheme& look = KitTheme::current();
        if (look.isDark())
            ink = look.symbolic(*mInk);
    }
    if (!ink) {
        graphics.drawImage(*image, rect, alpha, false);
        return;
    }
    // A template or a recoloured symbolic picture is a mask: the colour goes where the
    // picture is opaque.
    cairo_t* cr = graphics.context();
    cairo_save(cr);
    // Bitmap rows run downwards while y grows upwards here, so the origin moves to the top edge
    // and y is flipped. For 32 rows in a rectangle from y 10 to 26 the factor is -0.5: row 0 lands
    // at 26 and the bottom edge at 10. Units are bitmap pixels from here on.
    cairo_translate(cr, rect.minX(), rect.maxY());
    cairo_scale(cr, rect.size.width / image->pixelWidth(), -rect.size.height / image->pixelHeight());
    cairo_rectangle(cr, 0, 0, image->pixelWidth(), image->pixelHeight());
    cairo_clip(cr);
    const KitColor c = *ink;
    // The colour's own alpha and the one asked for multiply: 0.5 and 0.5 paint at 0.25.
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * alpha);
    cairo_mask_surface(cr, image->surface(), 0, 0);
    // Undoes the flip, the clip and the source colour, which would otherwise carry over into later
    // drawing.
    cairo_restore(cr);
}

} // namespace zebPlatform
