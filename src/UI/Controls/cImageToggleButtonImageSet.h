#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "UI/Controls/cImageSet.h"

namespace zebUI {

// The twelve pictures of an image toggle button: checked, unchecked and indeterminate, each
// normal, disabled, under the pointer and pressed.
class cImageToggleButtonImageSetType : public zebCore::cEnumeration<cImageToggleButtonImageSetType>
{
public:
    ZEB_DECLARE_CLASS(cImageToggleButtonImageSetType)
    static tConstant CHECKED_IMAGE;
    static tConstant UNCHECKED_IMAGE;
    static tConstant INDETERMINATE_IMAGE;
    static tConstant DISABLED_CHECKED_IMAGE;
    static tConstant DISABLED_UNCHECKED_IMAGE;
    static tConstant DISABLED_INDETERMINATE_IMAGE;
    static tConstant MOUSE_OVER_CHECKED_IMAGE;
    static tConstant MOUSE_OVER_UNCHECKED_IMAGE;
    static tConstant MOUSE_OVER_INDETERMINATE_IMAGE;
    static tConstant DOWN_CHECKED_IMAGE;
    static tConstant DOWN_UNCHECKED_IMAGE;
    static tConstant DOWN_INDETERMINATE_IMAGE;

private:
    explicit cImageToggleButtonImageSetType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// The pictures of an image toggle button, filled as the image button's are, and the choice of
// the picture for a toggle's value and look. A checked two-state toggle shows its down picture
// whether pressed or not (kept as the program has always shown it).
class cImageToggleButtonImageSet : public cImageSet
{
public:
    ZEB_DECLARE_CLASS(cImageToggleButtonImageSet)
    using tColor = zebMath::cColor3<float>;
    using tType = cImageToggleButtonImageSetType;
    // The values of a three-state toggle.
    static constexpr int UNCHECKED = 0;
    static constexpr int CHECKED = 1;
    static constexpr int INDETERMINATE = 2;

    cImageToggleButtonImageSet();
    explicit cImageToggleButtonImageSet(const cImageSet& other);
    cImageToggleButtonImageSet(const cImageSet& other, const zebCore::cStringBase& suffix);
    // Checked, unchecked and indeterminate named by the first three, both down checked and down
    // unchecked by the fourth; an entry also for an empty name.
    cImageToggleButtonImageSet(const zebCore::cStringBase& checked, const zebCore::cStringBase& unchecked,
                               const zebCore::cStringBase& indeterminate, const zebCore::cStringBase& down);
    // A null name adds no entry (a null down name neither down entry).
    cImageToggleButtonImageSet(const zebCore::cString* checked, const zebCore::cString* unchecked,
                               const zebCore::cString* indeterminate, const zebCore::cString* down);
    // A null picture adds no entry.
    cImageToggleButtonImageSet(tImage* checked, tImage* unchecked, tImage* indeterminate);
    ~cImageToggleButtonImageSet() override;

    tImage* getCheckedImage(tFactory* factory = nullptr) const;
    tImage* getUncheckedImage(tFactory* factory = nullptr) const;
    tImage* getIndeterminateImage(tFactory* factory = nullptr) const;
    tImage* getDisabledCheckedImage(tFactory* factory = nullptr) const;
    tImage* getDisabledUncheckedImage(tFactory* factory = nullptr) const;
    tImage* getDisabledIndeterminateImage(tFactory* factory = nullptr) const;
    tImage* getMouseOverCheckedImage(tFactory* factory = nullptr) const;
    tImage* getMouseOverUncheckedImage(tFactory* factory = nullptr) const;
    tImage* getMouseOverIndeterminateImage(tFactory* factory = nullptr) const;
    tImage* getDownCheckedImage(tFactory* factory = nullptr) const;
    tImage* getDownUncheckedImage(tFactory* factory = nullptr) const;
    tImage* getDownIndeterminateImage(tFactory* factory = nullptr) const;

    // The picture of a two-state toggle's look (null when the chosen state has none).
    tImage* getImageForCheckedState(bool checked, bool enabled, bool mouseOver, bool down) const;
    // The picture of a three-state toggle's value (0 unchecked, 1 checked, 2 indeterminate).
    tImage* getImageForToggleState(int value, bool enabled, bool mouseOver, bool down) const;

    // One source coloured per kind: checked, unchecked and indeterminate, then disabled,
    // mouse-over and down for the three values each.
    static cImageToggleButtonImageSet* createFromColors(tFactory* factory, const zebCore::cStringBase& source,
                                                        const tColor* checked, const tColor* unchecked,
                                                        const tColor* indeterminate, const tColor* disabled,
                                                        const tColor* mouseOver, const tColor* down);
    static cImageToggleButtonImageSet* createFromColors(const zebCore::cStringBase& source, const tColor* checked,
                                                        const tColor* unchecked, const tColor* indeterminate,
                                                        const tColor* disabled, const tColor* mouseOver,
                                                        const tColor* down);
    // Grey levels: checked and unchecked always count; the others only when 0 or more.
    static cImageToggleButtonImageSet* createFromGrayLevels(tFactory* factory, const zebCore::cStringBase& source,
                                                            float checked, float unchecked, float indeterminate,
                                                            float disabled, float mouseOver, float down);
    static cImageToggleButtonImageSet* createFromGrayLevels(const zebCore::cStringBase& source, float checked,
                                                            float unchecked, float indeterminate, float disabled,
                                                            float mouseOver, float down);
    // The overlay colours: checked 0, unchecked 2, indeterminate 1, disabled 3, mouse over 1,
    // down 0, as they are at the call.
    static cImageToggleButtonImageSet* createWithDefaultColors(const zebCore::cStringBase& source);
    // A source per value, its four states coloured through one cache emptied between sources.
    static cImageToggleButtonImageSet* createFromSourcesAndColors(
        tFactory* factory, const zebCore::cStringBase& checkedSource, const tColor* checked,
        const zebCore::cStringBase& uncheckedSource, const tColor* unchecked,
        const zebCore::cStringBase& indeterminateSource, const tColor* indeterminate, const tColor* disabled,
        const tColor* mouseOver, const tColor* down);
    static cImageToggleButtonImageSet* createFromSourcesAndColors(
        const zebCore::cStringBase& checkedSource, const tColor* checked, const zebCore::cStringBase& uncheckedSource,
        const tColor* unchecked, const zebCore::cStringBase& indeterminateSource, const tColor* indeterminate,
        const tColor* disabled, const tColor* mouseOver, const tColor* down);
    static cImageToggleButtonImageSet* createFromSourcesAndGrayLevels(
        tFactory* factory, const zebCore::cStringBase& checkedSource, const zebCore::cStringBase& uncheckedSource,
        const zebCore::cStringBase& indeterminateSource, float checked, float unchecked, float indeterminate,
        float disabled, float mouseOver, float down);
    static cImageToggleButtonImageSet* createFromSourcesAndGrayLevels(
        const zebCore::cStringBase& checkedSource, const zebCore::cStringBase& uncheckedSource,
        const zebCore::cStringBase& indeterminateSource, float checked, float unchecked, float indeterminate,
        float disabled, float mouseOver, float down);
};

} // namespace zebUI
