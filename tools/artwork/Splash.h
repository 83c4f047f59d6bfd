#pragma once

#include <cairo.h>

#include <string>

namespace artwork {

// The product picture of the about and splash window, "About" (600 by 400 points): a dark
// upper part, where the window writes the version in white, and a light lower part for the
// status line, the progress bar and the copyright line in black.
constexpr int SPLASH_WIDTH = 600;
constexpr int SPLASH_HEIGHT = 400;

// The product's figure, a head over a body centred on x, filled and outlined in white, as the
// product picture and the application icon draw it.
struct Figure
{
    double x;
    double headY;
    double headRadius;
    double bodyY;
    double bodyHalfWidth;
    double bodyHalfHeight;
    double fillAlpha;
    double outlineAlpha;
    double lineWidth;
};
void drawFigure(cairo_t* cr, const Figure& figure);

// Writes "About.png" and "About@2x.png" into the folder; false when a file cannot be written.
bool renderSplash(const std::string& folder);

} // namespace artwork
