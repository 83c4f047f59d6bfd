#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artwork {

// A colour with components from 0 to 1.
struct Color
{
    double red;
    double green;
    double blue;
    double alpha = 1;
};

// The looks of one glyph: the colour its strokes and fills take.
namespace Look {
// Dark grey, the normal look.
inline constexpr Color NORMAL{0.22, 0.24, 0.25};
// The accent blue of pressed and chosen pictures.
inline constexpr Color TOGGLED{0.21, 0.52, 0.89};
// Faded, for disabled pictures.
inline constexpr Color DISABLED{0.62, 0.63, 0.64};
// Black: masks that controls colour themselves, and silhouettes that image sets colour.
inline constexpr Color TEMPLATE{0, 0, 0};
} // namespace Look

// Draws a glyph on a square of 24 design units (y down), in the colour set on the context.
// Strokes are 2 units wide with round ends unless a glyph says otherwise.
using Glyph = std::function<void(cairo_t* cr)>;

// One picture: its bundle name, its size in points, the glyph and the colour, and whether it is
// symbolic (a glyph of one ink that a dark theme draws in its own colour for that ink; the
// bundle lists such pictures). The glyph's square is as high as the picture's shorter side and
// centred in it.
struct Picture
{
    std::string name;
    int width;
    int height;
    Glyph glyph;
    Color color;
    bool symbolic = false;
};

// The picture drawn at a scale (2 for "@2x"), a new ARGB surface the caller destroys.
cairo_surface_t* draw(const Picture& picture, int scale);

// Writes "<name>.png" and "<name>@2x.png" into the folder; false when a file cannot be written.
bool render(const Picture& picture, const std::string& folder);

// Drawing steps the glyphs share.
void strokeWidth(cairo_t* cr, double width);
// A line from (x0, y0) to (x1, y1).
void line(cairo_t* cr, double x0, double y0, double x1, double y1);
// Takes away what is drawn next (a hole in a filled shape).
void cutOut(cairo_t* cr);
// An arrow head at (x, y) pointing along the angle (radians), filled.
void arrowHead(cairo_t* cr, double x, double y, double angle, double size);

} // namespace artwork
