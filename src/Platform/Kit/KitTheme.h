#pragma once

#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

namespace zebPlatform {

// The look the kit draws its controls in: the palette and fonts of the desktop theme, as the
// presenter answers them. Only what a platform would take from its own look comes from here;
// colours that a model names itself are drawn as given.
struct KitTheme
{
    // Palette.
    KitColor windowBackground;
    KitColor viewBackground;             // text fields, tables
    KitColor text;
    KitColor secondaryText;
    KitColor disabledText;
    KitColor selectionBackground;        // in the focused view
    KitColor selectionText;
    KitColor unfocusedSelectionBackground;
    KitColor unfocusedSelectionText;
    KitColor accent;                     // checked boxes, slider fill, progress, default button
    KitColor accentText;                 // text and marks drawn on the accent
    KitColor controlFace;
    KitColor controlBorder;
    KitColor focusRing;
    KitColor separator;
    KitColor toolTipBackground;
    KitColor toolTipText;

    // Fonts: the one controls use (and that the metric service measures with) and a fixed one.
    KitFont uiFont;
    KitFont monospaceFont;

    // The fixed light palette with DejaVu Sans 10 pt that headless runs use, so that pixels
    // and sizes do not depend on the machine.
    static const KitTheme& standard();
    // The theme of the presenter now showing the kit's windows.
    static const KitTheme& current();

    // Shades derived from a colour: t of the way towards another (0 keeps it).
    static KitColor mix(const KitColor& from, const KitColor& to, double t);
    // The face under the pointer, pressed, and the faded colour of a disabled control.
    KitColor hoverFace() const;
    KitColor pressedFace() const;
    KitColor disabled(const KitColor& color) const;
    // The accent face under the pointer and pressed.
    KitColor hoverAccent() const;
    KitColor pressedAccent() const;
};

} // namespace zebPlatform
