/*
 * Installs a theme by copying its colours and metrics into global tables, which the two free
 * functions read by index. Colours are split over OVERLAY_COLORS and themeColors, so apply and
 * getOverlayThemeColor must divide the indexes at the same point. The values are copies and
 * outlast the theme; only the current theme pointer depends on its life.
 */
#include "Kestrin/framework/UI/cOverlayControlTheme.h"

#include "UI/Overlay/cOverlayControlColorDefines.h"

namespace zebUI {

namespace {

// Indexed by the full colour index without an offset, so the slots below OVERLAY_COLOR_COUNT stay
// unused.
zebMath::cColor4<float> themeColors[OVERLAY_THEME_COLOR_COUNT];
int themeMetrics[OVERLAY_THEME_METRIC_COUNT] = {};
cOverlayControlTheme* currentTheme = nullptr;

} // namespace

const zebMath::cColor4<float>& getOverlayThemeColor(int index)
{
    // Static because the function returns a reference.
    static const zebMath::cColor4<float> none(0, 0, 0, 0);
    if (index < 0 || index >= OVERLAY_THEME_COLOR_COUNT)
        return none;
    return index < OVERLAY_COLOR_COUNT ? OVERLAY_COLORS[index] : themeColors[index];
}

int getOverlayThemeMetric(int index)
{
    return index >= 0 && index < OVERLAY_THEME_METRIC_COUNT ? themeMetrics[index] : 0;
}

cOverlayControlTheme::cOverlayControlTheme() = default;
cOverlayControlTheme::~cOverlayControlTheme()
{
    if (currentTheme == this)
        currentTheme = nullptr;
}

zebMath::cColor4<float> cOverlayControlTheme::getColor(int index) const
{
    auto found = mColors.find(index);
    // An entry holding a null pointer counts as missing.
    if (found == mColors.end() || !found->second)
        return zebMath::cColor4<float>(1, 0, 1, 1);
    return *found->second;
}

int cOverlayControlTheme::getMetric(int index) const
{
    auto found = mMetrics.find(index);
    return found != mMetrics.end() ? found->second : 0;
}

void cOverlayControlTheme::apply(cOverlayControlTheme* theme)
{
    if (theme == nullptr)
        return;
    currentTheme = theme;
    for (int i = 0; i < OVERLAY_THEME_COLOR_COUNT; ++i) {
        const zebMath::cColor4<float> color = theme->getColor(i);
        if (i < OVERLAY_COLOR_COUNT)
            OVERLAY_COLORS[i] = color;
        else
            themeColors[i] = color;
    }
    // An absent metric keeps its earlier value: if one theme sets metric 3 to 5 and the next lacks
    // it, 5 remains.
    for (int i = 0; i < OVERLAY_THEME_METRIC_COUNT; ++i)
        if (theme->hasMetric(i))
            themeMetrics[i] = theme->getMetric(i);
}

cOverlayControlTheme* cOverlayControlTheme::getCurrent()
{
    return currentTheme;
}

} // namespace zebUI
