#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace zebUI {

namespace {

using tType = cImageToggleButtonImageSetType;
using tColorPointer = zebTypes::tPointer<zebMath::cColor3<float>>;

// The kinds of one value: normal, disabled, under the pointer, pressed.
struct sValueKinds
{
    const zebCore::cEnumerationBase* normal;
    const zebCore::cEnumerationBase* disabled;
    const zebCore::cEnumerationBase* mouseOver;
    const zebCore::cEnumerationBase* down;
};

// By value: unchecked, checked, indeterminate.
const sValueKinds& kindsOf(int value)
{
    static const sValueKinds kinds[] = {
        {tType::UNCHECKED_IMAGE.get(), tType::DISABLED_UNCHECKED_IMAGE.get(), tType::MOUSE_OVER_UNCHECKED_IMAGE.get(),
         tType::DOWN_UNCHECKED_IMAGE.get()},
        {tType::CHECKED_IMAGE.get(), tType::DISABLED_CHECKED_IMAGE.get(), tType::MOUSE_OVER_CHECKED_IMAGE.get(),
         tType::DOWN_CHECKED_IMAGE.get()},
        {tType::INDETERMINATE_IMAGE.get(), tType::DISABLED_INDETERMINATE_IMAGE.get(),
         tType::MOUSE_OVER_INDETERMINATE_IMAGE.get(), tType::DOWN_INDETERMINATE_IMAGE.get()},
    };
    return kinds[value == 1 ? 1 : (value == 2 ? 2 : 0)];
}

} // namespace

cImageToggleButtonImageSet::cImageToggleButtonImageSet() = default;

cImageToggleButtonImageSet::cImageToggleButtonImageSet(const cImageSet& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cImageSet(other)
{
}

cImageToggleButtonImageSet::cImageToggleButtonImageSet(const cImageSet& other, const zebCore::cStringBase& suffix)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cImageSet(other, suffix)
{
}

cImageToggleButtonImageSet::cImageToggleButtonImageSet(const zebCore::cStringBase& checked,
                                                       const zebCore::cStringBase& unchecked,
                                                       const zebCore::cStringBase& indeterminate,
                                                       const zebCore::cStringBase& down)
{
    addImageName(tType::CHECKED_IMAGE.get(), checked);
    addImageName(tType::UNCHECKED_IMAGE.get(), unchecked);
    addImageName(tType::INDETERMINATE_IMAGE.get(), indeterminate);
    addImageName(tType::DOWN_CHECKED_IMAGE.get(), down);
    addImageName(tType::DOWN_UNCHECKED_IMAGE.get(), down);
}

cImageToggleButtonImageSet::cImageToggleButtonImageSet(const zebCore::cString* checked,
                                                       const zebCore::cString* unchecked,
                                                       const zebCore::cString* indeterminate,
                                                       const zebCore::cString* down)
{
    addImageName(tType::CHECKED_IMAGE.get(), checked);
    addImageName(tType::UNCHECKED_IMAGE.get(), unchecked);
    addImageName(tType::INDETERMINATE_IMAGE.get(), indeterminate);
    addImageName(tType::DOWN_CHECKED_IMAGE.get(), down);
    addImageName(tType::DOWN_UNCHECKED_IMAGE.get(), down);
}

cImageToggleButtonImageSet::cImageToggleButtonImageSet(tImage* checked, tImage* unchecked, tImage* indeterminate)
{
    addImage(tType::CHECKED_IMAGE.get(), checked);
    addImage(tType::UNCHECKED_IMAGE.get(), unchecked);
    addImage(tType::INDETERMINATE_IMAGE.get(), indeterminate);
}

cImageToggleButtonImageSet::~cImageToggleButtonImageSet() = default;

#define ZEB_TOGGLE_IMAGE_QUERY(Getter, Constant)                                                                       \
    cImageSet::tImage* cImageToggleButtonImageSet::Getter(tFactory* factory) const                                     \
    {                                                                                                                  \
        return getImage(tType::Constant.get(), factory);                                                               \
    }
ZEB_TOGGLE_IMAGE_QUERY(getCheckedImage, CHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getUncheckedImage, UNCHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getIndeterminateImage, INDETERMINATE_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDisabledCheckedImage, DISABLED_CHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDisabledUncheckedImage, DISABLED_UNCHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDisabledIndeterminateImage, DISABLED_INDETERMINATE_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getMouseOverCheckedImage, MOUSE_OVER_CHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getMouseOverUncheckedImage, MOUSE_OVER_UNCHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getMouseOverIndeterminateImage, MOUSE_OVER_INDETERMINATE_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDownCheckedImage, DOWN_CHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDownUncheckedImage, DOWN_UNCHECKED_IMAGE)
ZEB_TOGGLE_IMAGE_QUERY(getDownIndeterminateImage, DOWN_INDETERMINATE_IMAGE)
#undef ZEB_TOGGLE_IMAGE_QUERY

cImageSet::tImage* cImageToggleButtonImageSet::getImageForCheckedState(bool checked, bool enabled, bool mouseOver,
                                                                      bool down) const
{
    const sValueKinds& kinds = kindsOf(checked ? CHECKED : UNCHECKED);
    if (!enabled)
        return getImage(kinds.disabled);
    if (checked || down)
        return getImage(kinds.down);
    return getImage(mouseOver ? kinds.mouseOver : kinds.normal);
}

cImageSet::tImage* cImageToggleButtonImageSet::getImageForToggleState(int value, bool enabled, bool mouseOver,
                                                                     bool down) const
{
    const sValueKinds& kinds = kindsOf(value);
    if (!enabled)
        return getImage(kinds.disabled);
    if (value == CHECKED || down) {
        if (tImage* pressed = getImage(kinds.down))
            return pressed;
        if (value != CHECKED)
            return nullptr;
    }
    return getImage(mouseOver ? kinds.mouseOver : kinds.normal);
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromColors(tFactory* factory,
                                                                         const zebCore::cStringBase& source,
                                                                         const tColor* checked, const tColor* unchecked,
                                                                         const tColor* indeterminate,
                                                                         const tColor* disabled,
                                                                         const tColor* mouseOver, const tColor* down)
{
    zebTypes::tPointer<tImage> picture(loadSource(source, factory));
    if (!picture)
        return nullptr;
    zebTypes::tPointer<tCache> cache(createColorCache());
    auto* set = new cImageToggleButtonImageSet();
    // The twelve kinds in their order: the values, then the looks of each value.
    const tColor* values[] = {unchecked, checked, indeterminate};
    for (int value : {CHECKED, UNCHECKED, INDETERMINATE})
        set->addTinted(kindsOf(value).normal, picture.get(), values[value], cache.get());
    for (int value : {CHECKED, UNCHECKED, INDETERMINATE})
        set->addTinted(kindsOf(value).disabled, picture.get(), disabled, cache.get());
    for (int value : {CHECKED, UNCHECKED, INDETERMINATE})
        set->addTinted(kindsOf(value).mouseOver, picture.get(), mouseOver, cache.get());
    for (int value : {CHECKED, UNCHECKED, INDETERMINATE})
        set->addTinted(kindsOf(value).down, picture.get(), down, cache.get());
    return set;
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromColors(const zebCore::cStringBase& source,
                                                                         const tColor* checked, const tColor* unchecked,
                                                                         const tColor* indeterminate,
                                                                         const tColor* disabled,
                                                                         const tColor* mouseOver, const tColor* down)
{
    return createFromColors(nullptr, source, checked, unchecked, indeterminate, disabled, mouseOver, down);
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromGrayLevels(tFactory* factory,
                                                                             const zebCore::cStringBase& source,
                                                                             float checked, float unchecked,
                                                                             float indeterminate, float disabled,
                                                                             float mouseOver, float down)
{
    const auto c = grayColors({checked, unchecked, indeterminate, disabled, mouseOver, down}, 2);
    return createFromColors(factory, source, c[0].get(), c[1].get(), c[2].get(), c[3].get(), c[4].get(), c[5].get());
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromGrayLevels(const zebCore::cStringBase& source,
                                                                             float checked, float unchecked,
                                                                             float indeterminate, float disabled,
                                                                             float mouseOver, float down)
{
    return createFromGrayLevels(nullptr, source, checked, unchecked, indeterminate, disabled, mouseOver, down);
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createWithDefaultColors(const zebCore::cStringBase& source)
{
    const tColorPointer pressed(overlayColor(0));
    const tColorPointer over(overlayColor(1));
    const tColorPointer normal(overlayColor(2));
    const tColorPointer disabled(overlayColor(3));
    return createFromColors(nullptr, source, pressed.get(), normal.get(), over.get(), disabled.get(), over.get(),
                            pressed.get());
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromSourcesAndColors(
    tFactory* factory, const zebCore::cStringBase& checkedSource, const tColor* checked,
    const zebCore::cStringBase& uncheckedSource, const tColor* unchecked, const zebCore::cStringBase& indeterminateSource,
    const tColor* indeterminate, const tColor* disabled, const tColor* mouseOver, const tColor* down)
{
    zebTypes::tPointer<tCache> cache(createColorCache());
    cImageToggleButtonImageSet* set = nullptr;
    const struct
    {
        int value;
        const zebCore::cStringBase* source;
        const tColor* color;
    } sources[] = {{CHECKED, &checkedSource, checked},
                   {UNCHECKED, &uncheckedSource, unchecked},
                   {INDETERMINATE, &indeterminateSource, indeterminate}};
    bool first = true;
    for (const auto& s : sources) {
        zebTypes::tPointer<tImage> picture(loadSource(*s.source, factory));
        if (!picture)
            continue;
        // Pictures of different sources never share an image.
        if (!first)
            cache->clear();
        first = false;
        if (set == nullptr)
            set = new cImageToggleButtonImageSet();
        const sValueKinds& kinds = kindsOf(s.value);
        set->addTinted(kinds.normal, picture.get(), s.color, cache.get());
        set->addTinted(kinds.disabled, picture.get(), disabled, cache.get());
        set->addTinted(kinds.mouseOver, picture.get(), mouseOver, cache.get());
        set->addTinted(kinds.down, picture.get(), down, cache.get());
    }
    return set;
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromSourcesAndColors(
    const zebCore::cStringBase& checkedSource, const tColor* checked, const zebCore::cStringBase& uncheckedSource,
    const tColor* unchecked, const zebCore::cStringBase& indeterminateSource, const tColor* indeterminate,
    const tColor* disabled, const tColor* mouseOver, const tColor* down)
{
    return createFromSourcesAndColors(nullptr, checkedSource, checked, uncheckedSource, unchecked, indeterminateSource,
                                      indeterminate, disabled, mouseOver, down);
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromSourcesAndGrayLevels(
    tFactory* factory, const zebCore::cStringBase& checkedSource, const zebCore::cStringBase& uncheckedSource,
    const zebCore::cStringBase& indeterminateSource, float checked, float unchecked, float indeterminate,
    float disabled, float mouseOver, float down)
{
    const auto c = grayColors({checked, unchecked, indeterminate, disabled, mouseOver, down}, 2);
    return createFromSourcesAndColors(factory, checkedSource, c[0].get(), uncheckedSource, c[1].get(),
                                      indeterminateSource, c[2].get(), c[3].get(), c[4].get(), c[5].get());
}

cImageToggleButtonImageSet* cImageToggleButtonImageSet::createFromSourcesAndGrayLevels(
    const zebCore::cStringBase& checkedSource, const zebCore::cStringBase& uncheckedSource,
    const zebCore::cStringBase& indeterminateSource, float checked, float unchecked, float indeterminate,
    float disabled, float mouseOver, float down)
{
    return createFromSourcesAndGrayLevels(nullptr, checkedSource, uncheckedSource, indeterminateSource, checked,
                                          unchecked, indeterminate, disabled, mouseOver, down);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageToggleButtonImageSetType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebUI::cImageToggleButtonImageSetType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, CHECKED_IMAGE, "checked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, UNCHECKED_IMAGE, "unchecked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, INDETERMINATE_IMAGE, "indeterminate image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DISABLED_CHECKED_IMAGE, "disabled checked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DISABLED_UNCHECKED_IMAGE,
                                "disabled unchecked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DISABLED_INDETERMINATE_IMAGE,
                                "disabled indeterminate image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, MOUSE_OVER_CHECKED_IMAGE,
                                "mouse over checked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, MOUSE_OVER_UNCHECKED_IMAGE,
                                "mouse over unchecked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, MOUSE_OVER_INDETERMINATE_IMAGE,
                                "mouse over indeterminate image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DOWN_CHECKED_IMAGE, "down checked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DOWN_UNCHECKED_IMAGE, "down unchecked image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageToggleButtonImageSetType, DOWN_INDETERMINATE_IMAGE,
                                "down indeterminate image")
ZEB_DEFINE_CLASS(zebUI::cImageToggleButtonImageSet, ZEB_FACTORY(zebUI::cImageToggleButtonImageSet), zebUI::cImageSet)
