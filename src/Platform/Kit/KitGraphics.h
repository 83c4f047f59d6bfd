#pragma once

#include <string>

#include "Platform/Kit/KitGeometry.h"

typedef struct _cairo cairo_t;
typedef struct _PangoFontDescription PangoFontDescription;

namespace zebPlatform {

class KitBezierPath;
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
    // A new Pango description of the font (the caller frees it).
    PangoFontDescription* createPangoDescription() const;
};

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
    void scale(double sx, double sy);
    void clipToRect(const KitRect& rect);
    // Edges drawn from now on are smoothed (the default) or not (whole pixels only).
    void setShouldAntialias(bool antialias);
    // Backing pixels per point along x (the image's scale times the current scale).
    double deviceScale() const;

    void setFillColor(const KitColor& color);
    void setStrokeColor(const KitColor& color);
    void setLineWidth(double width);
    // Fills the rectangle with the fill colour (blending over what is there).
    void fillRect(const KitRect& rect);
    // A line from one point to the other, and the outline of a rectangle centred on its
    // edges, in the stroke colour and the line width (butt ends).
    void strokeLine(KitPoint from, KitPoint to);
    void strokeRect(const KitRect& rect, double width);
    // A disc in the fill colour.
    void fillCircle(KitPoint centre, double radius);
    // A rectangle with rounded corners, filled in the fill colour, and its outline in the
    // stroke colour and line width (nothing for an empty rectangle).
    void fillRoundedRect(const KitRect& rect, double radius);
    void strokeRoundedRect(const KitRect& rect, double radius);
    // Adds a rounded rectangle to the path of a Cairo context (nothing for an empty one).
    static void addRoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
    // The path filled in the fill colour, stroked in the stroke colour with its own line width
    // and joins, or made the clip (within the current one, until the state is restored).
    void fillPath(const KitBezierPath& path);
    // Fills the path with the image repeated from the origin, upright (a pattern colour).
    void fillPathWithPattern(const KitBezierPath& path, const KitImage& pattern);
    void strokePath(const KitBezierPath& path);
    void clipToPath(const KitBezierPath& path);
    // The whole image into the rectangle, its first row at the rectangle's top (the edge of
    // larger y), at the opacity; without interpolation when asked for.
    void drawImage(const KitImage& image, const KitRect& rect, double opacity, bool nearestNeighbor);
    // A frame of the given width just inside the rectangle, in the fill colour.
    void frameRect(const KitRect& rect, double width);
    // An image (rows from the top) scaled into the rectangle, upright.
    void drawImage(const KitImage& image, const KitRect& rect);
    // Text with its baseline origin at the point.
    void drawText(const std::string& text, KitPoint at, const KitFont& font);
    // The size the text takes in the font.
    static KitSize measureText(const std::string& text, const KitFont& font);

    cairo_t* context() const { return mCairo; }

private:
    void setPath(const KitBezierPath& path);

    cairo_t* mCairo;
    KitImage& mImage;
    KitColor mFill;
    KitColor mStroke;
    double mLineWidth = 1;
};

} // namespace zebPlatform
