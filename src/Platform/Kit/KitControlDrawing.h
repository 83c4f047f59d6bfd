#pragma once

#include <string>

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

namespace zebPlatform {

struct KitTheme;

// The drawing steps the kit's cells share: rounded shapes, centred titles and the focus ring,
// in points with y up. Kit-internal.
namespace KitControlDrawing {

// Fills a rectangle with rounded corners (a radius of half its side makes a disc).
void fillRoundedRect(KitGraphics& graphics, const KitRect& rect, double radius, const KitColor& color);
// Strokes a line of the width just inside the rounded rectangle.
void strokeRoundedRect(KitGraphics& graphics, const KitRect& rect, double radius, const KitColor& color, double width);
// A line between two points, with round ends.
void strokeLine(KitGraphics& graphics, KitPoint from, KitPoint to, const KitColor& color, double width);
// The check mark of a check box filling the box, and the dash of its mixed state.
void checkMark(KitGraphics& graphics, const KitRect& box, const KitColor& color);
void mixedMark(KitGraphics& graphics, const KitRect& box, const KitColor& color);

// Where a title goes in a box: its left, centre or right, centred vertically.
enum class Alignment
{
    LEFT,
    CENTER,
    RIGHT,
};
// A title's optional shadow: the colour and the offset in points (y up).
struct Shadow
{
    bool on = false;
    KitColor color;
    KitSize offset;
};
// Draws the text in the box (one line, cut at the box), its shadow first.
void drawTitle(KitGraphics& graphics, const std::string& text, const KitRect& box, const KitFont& font,
               const KitColor& color, Alignment alignment, const Shadow& shadow = {});

// The theme's focus ring around the rounded rectangle, just outside it.
void focusRing(KitGraphics& graphics, const KitRect& rect, double radius, const KitTheme& theme);
// The theme's focus ring just inside the rounded rectangle's 1-point border, as the desktop
// marks a focused button: nothing of it lies outside the rectangle.
void insetFocusRing(KitGraphics& graphics, const KitRect& rect, double radius, const KitTheme& theme);

// The desktop's arrow of a list that drops down: a small triangle pointing down, centred on
// the point.
void dropDownArrow(KitGraphics& graphics, KitPoint centre, const KitColor& color);

} // namespace KitControlDrawing

} // namespace zebPlatform
