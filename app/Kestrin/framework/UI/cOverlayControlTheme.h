#pragma once

#include <map>

#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cColor.h"

namespace zebUI {

// The installer's overlay defines: 34 colours and nine integer metrics by index. The first
// colours are the overlay colour table the controls draw with (OVERLAY_COLORS), which applying
// a theme fills too; the rest live here.
constexpr int OVERLAY_THEME_COLOR_COUNT = 34;
constexpr int OVERLAY_THEME_METRIC_COUNT = 9;
const zebMath::cColor4<float>& getOverlayThemeColor(int index);
int getOverlayThemeMetric(int index);

// A set of overlay colours and metrics by index that can be installed as the overlay defines.
// It is filled through its maps.
class cOverlayControlTheme
{
public:
    cOverlayControlTheme();
    virtual ~cOverlayControlTheme();
    cOverlayControlTheme(const cOverlayControlTheme&) = delete;
    cOverlayControlTheme& operator=(const cOverlayControlTheme&) = delete;

    std::map<int, zebTypes::tPointer<zebMath::cColor4<float>>>& getColors() { return mColors; }
    std::map<int, int>& getMetrics() { return mMetrics; }
    // A copy of the colour under the index; opaque magenta when there is none, so that a
    // missing colour shows.
    zebMath::cColor4<float> getColor(int index) const;
    bool hasMetric(int index) const { return mMetrics.count(index) != 0; }
    // 0 when absent.
    int getMetric(int index) const;

    // The theme becomes the current one (not held): every colour define takes the theme's
    // colour of its index, and each metric define the theme's metric where it has one. Null
    // changes nothing.
    static void apply(cOverlayControlTheme* theme);
    static cOverlayControlTheme* getCurrent();

private:
    std::map<int, zebTypes::tPointer<zebMath::cColor4<float>>> mColors;
    std::map<int, int> mMetrics;
};

} // namespace zebUI
