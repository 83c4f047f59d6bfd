#pragma once

#include <string>

#include "Platform/Kit/KitGeometry.h"

typedef struct _cairo cairo_t;
typedef struct _PangoFontDescription PangoFontDescription;

namespace zebPlatform {

class KitImage;

// A font as the kit draws it: a family, a size in points and two traits.
struct KitFont
{
    std::string family;
    double size = 13;
    bool bold = false;
    bool italic = false;

    bool operator==(const KitFont&) const = default;

    // The font of that family, or false when no installed font has it.
    static bool hasFamily(const std::string& family);
    // The system font of the kit (DejaVu Sans, pinned so that metrics do not drift).
    static KitFont systemFont(double size);
    static double systemFontSize() { return 13; }
};

// A new Pango description of the font, as the kit draws and measures text with it (the caller
// frees it with pango_font_description_free).
PangoFontDescription* describeFont(const KitFont& font);

// Draws into a kit image in points with the origin at the bottom left (y up), through
// Cairo, and text through Pango. Made by a window's display pass for each view in turn.
class KitGraphics
{
public:
    // Draws into the whole image, y up, scaled by the image's scale.
    explicit KitGraphics(KitImage& image);
    ~KitGraphics();
    KitGraphics(const KitGraphics&) = delete;
    KitGraphics& operator=(const KitGraphics&) = delete;

    void saveState();
    void restoreState();
    void translate(double dx, double dy);
    void clipToRect(const KitRect& rect);

    void setFillColor(const KitColor& color);
    // Fills the rectangle with the fill colour (blending over what is there).
    void fillRect(const KitRect& rect);
    // A frame of the given width just inside the rectangle, in the fill colour.
    void frameRect(const KitRect& rect, double width);
    // Text with its baseline origin at the point.
    void drawText(const std::string& text, KitPoint at, const KitFont& font);
    // The size the text takes in the font.
    static KitSize measureText(const std::string& text, const KitFont& font);

    cairo_t* context() const { return mCairo; }

private:
    cairo_t* mCairo;
    KitImage& mImage;
    KitColor mFill;
};

} // namespace zebPlatform
