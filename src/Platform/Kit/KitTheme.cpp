/*
 * Answers the palette to draw with and derives further shades from it. current() takes the
 * presenter's theme and swaps in its light look while the count of open scopes is above 0. Whether
 * a theme is dark is judged by comparing the luminance of its text and window background, and
 * symbolic() uses the same measure to place greys.
 */
#include "Platform/Kit/KitTheme.h"

#include <algorithm>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/Presenter.h"

namespace zebPlatform {

namespace {

constexpr KitColor rgb(int r, int g, int b, double a = 1)
{
    return {r / 255.0, g / 255.0, b / 255.0, a};
}

KitTheme makeStandard()
{
    KitTheme t;
    // The colour the kit has always filled its windows with.
    t.windowBackground = {0.93, 0.93, 0.93, 1};
    t.viewBackground = rgb(255, 255, 255);
    t.text = rgb(46, 52, 54);
    t.secondaryText = rgb(110, 114, 115);
    t.disabledText = rgb(146, 149, 149);
    t.selectionBackground = rgb(53, 132, 228);
    t.selectionText = rgb(255, 255, 255);
    t.unfocusedSelectionBackground = rgb(190, 192, 190);
    t.unfocusedSelectionText = rgb(46, 52, 54);
    t.accent = rgb(53, 132, 228);
    t.accentText = rgb(255, 255, 255);
    t.controlFace = rgb(246, 245, 244);
    t.controlBorder = rgb(191, 184, 177);
    t.focusRing = rgb(53, 132, 228, 0.6);
    t.separator = rgb(205, 199, 194);
    t.toolTipBackground = rgb(40, 40, 40, 0.9);
    t.toolTipText = rgb(255, 255, 255);
    t.uiFont = KitFont{"DejaVu Sans", 10, false, false};
    t.monospaceFont = KitFont{"DejaVu Sans Mono", 10, false, false};
    return t;
}

// How many light-look scopes are open.
int lightLookDepth = 0;

// Rec. 709 weights applied to the components as stored, with no gamma step; they add up to 1, so
// white gives 1 and black 0.
double luminance(const KitColor& c)
{
    return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
}

} // namespace

const KitTheme& KitTheme::standard()
{
    static const KitTheme theme = makeStandard();
    return theme;
}

const KitTheme& KitTheme::current()
{
    const KitTheme& shown = KitApplication::shared().presenter().theme();
    return lightLookDepth > 0 ? shown.lightLook() : shown;
}

bool KitTheme::isDark() const
{
    return luminance(text) > luminance(windowBackground);
}

const KitTheme& KitTheme::lightLook() const
{
    if (!isDark())
        return *this;
    // Made again only when the fonts differ from the last ones asked for.
    static KitTheme light = standard();
    // One object serves every dark theme, so a reference kept from an earlier call sees its fonts
    // change here.
    if (light.uiFont != uiFont || light.monospaceFont != monospaceFont) {
        light = standard();
        light.uiFont = uiFont;
        light.monospaceFont = monospaceFont;
    }
    return light;
}

KitColor KitTheme::symbolic(const KitColor& lightInk) const
{
    if (!isDark())
        return lightInk;
    const double high = std::max({lightInk.red, lightInk.green, lightInk.blue});
    const double low = std::min({lightInk.red, lightInk.green, lightInk.blue});
    // A spread above 0.25 counts as a colour: 0.8, 0.1, 0.1 spreads 0.7 and becomes the accent,
    // with the ink's own alpha.
    if (high - low > 0.25)
        return {accent.red, accent.green, accent.blue, lightInk.alpha};
    const KitTheme& light = standard();
    const double background = luminance(light.windowBackground);
    // 0 stands for the light background and 1 for the light text. A grey of 0.5 gives (0.93 - 0.5)
    // / (0.93 - 0.2), about 0.59, so it lands 59% of the way from this theme's background to its
    // text; black is clamped to 1 and white to 0.
    const double place = std::clamp((background - luminance(lightInk)) / (background - luminance(light.text)), 0.0, 1.0);
    KitColor c = mix(windowBackground, text, place);
    c.alpha = lightInk.alpha;
    return c;
}

KitTheme::LightLookScope::LightLookScope()
{
    // A count, not a flag, so that the end of an inner scope leaves the outer one in force.
    ++lightLookDepth;
}

KitTheme::LightLookScope::~LightLookScope()
{
    --lightLookDepth;
}

KitColor KitTheme::mix(const KitColor& from, const KitColor& to, double t)
{
    return {from.red + (to.red - from.red) * t, from.green + (to.green - from.green) * t,
            from.blue + (to.blue - from.blue) * t, from.alpha + (to.alpha - from.alpha) * t};
}

KitColor KitTheme::hoverFace() const
{
    return mix(controlFace, viewBackground, 0.6);
}

KitColor KitTheme::pressedFace() const
{
    return mix(controlFace, controlBorder, 0.45);
}

KitColor KitTheme::disabled(const KitColor& color) const
{
    return mix(color, windowBackground, 0.5);
}

KitColor KitTheme::hoverAccent() const
{
    return mix(accent, viewBackground, 0.12);
}

KitColor KitTheme::pressedAccent() const
{
    // Towards the text colour, so the standard accent's green drops from 132 to 116.
    return mix(accent, text, 0.2);
}

// The null presenter and any presenter without a desktop theme show the standard one.
const KitTheme& Presenter::theme() const
{
    return KitTheme::standard();
}

} // namespace zebPlatform
