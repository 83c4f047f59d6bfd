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
    // The look to draw in now: the theme of the presenter showing the kit's windows, or its
    // light look while a view that keeps colours of its own draws (LightLookScope).
    static const KitTheme& current();

    // Whether the palette puts light words on a dark background.
    bool isDark() const;
    // The look for what keeps colours of its own, made for a light background: this theme when
    // it is light, else the standard palette with this theme's fonts (sizes do not change).
    const KitTheme& lightLook() const;
    // How a colour made for the light look reads in this one: unchanged in a light look; in a
    // dark one a grey takes the place it had between the light background and words (a dark
    // grey becomes a light one), and a colour of its own becomes the accent. For symbolic
    // pictures, as the desktop recolours its own.
    KitColor symbolic(const KitColor& lightInk) const;

    // While one lives, current() answers the light look (scopes nest). Main thread only.
    class LightLookScope
    {
    public:
        LightLookScope();
        ~LightLookScope();
        LightLookScope(const LightLookScope&) = delete;
        LightLookScope& operator=(const LightLookScope&) = delete;
    };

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
