#include "UI/Controls/cImageButtonImageSet.h"

namespace zebUI {

namespace {

using tButtonType = cImageButtonImageSetType;
using tColorPointer = zebTypes::tPointer<zebMath::cColor3<float>>;

// The states in the order the factories fill them.
const zebCore::cEnumerationBase* const* states()
{
    static const zebCore::cEnumerationBase* const order[] = {
        tButtonType::UP_IMAGE.get(), tButtonType::DOWN_IMAGE.get(), tButtonType::DISABLED_IMAGE.get(),
        tButtonType::MOUSE_OVER_IMAGE.get()};
    return order;
}

} // namespace

cImageButtonImageSet::cImageButtonImageSet() = default;

cImageButtonImageSet::cImageButtonImageSet(const cImageSet& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cImageSet(other)
{
}

cImageButtonImageSet::cImageButtonImageSet(const cImageSet& other, const zebCore::cStringBase& suffix)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cImageSet(other, suffix)
{
}

cImageButtonImageSet::cImageButtonImageSet(const zebCore::cStringBase& up, const zebCore::cStringBase& down,
                                           const zebCore::cStringBase& disabled, const zebCore::cStringBase& mouseOver)
{
    const zebCore::cStringBase* names[] = {&up, &down, &disabled, &mouseOver};
    for (int i = 0; i < 4; ++i)
        addImageName(states()[i], *names[i]);
}

cImageButtonImageSet::cImageButtonImageSet(const zebCore::cString* up, const zebCore::cString* down,
                                           const zebCore::cString* disabled, const zebCore::cString* mouseOver)
{
    const zebCore::cString* names[] = {up, down, disabled, mouseOver};
    for (int i = 0; i < 4; ++i)
        addImageName(states()[i], names[i]);
}

cImageButtonImageSet::cImageButtonImageSet(tImage* up, tImage* down, tImage* disabled, tImage* mouseOver)
{
    tImage* images[] = {up, down, disabled, mouseOver};
    for (int i = 0; i < 4; ++i)
        addImage(states()[i], images[i]);
}

cImageButtonImageSet::~cImageButtonImageSet() = default;

cImageSet::tImage* cImageButtonImageSet::getUpImage(tFactory* factory) const
{
    return getImage(tButtonType::UP_IMAGE.get(), factory);
}

cImageSet::tImage* cImageButtonImageSet::getDownImage(tFactory* factory) const
{
    return getImage(tButtonType::DOWN_IMAGE.get(), factory);
}

cImageSet::tImage* cImageButtonImageSet::getDisabledImage(tFactory* factory) const
{
    return getImage(tButtonType::DISABLED_IMAGE.get(), factory);
}

cImageSet::tImage* cImageButtonImageSet::getMouseOverImage(tFactory* factory) const
{
    return getImage(tButtonType::MOUSE_OVER_IMAGE.get(), factory);
}

cImageButtonImageSet* cImageButtonImageSet::createFromColors(tFactory* factory, const zebCore::cStringBase& source,
                                                             const tColor* up, const tColor* down, const tColor* disabled,
                                                             const tColor* mouseOver)
{
    zebTypes::tPointer<tImage> picture(loadSource(source, factory));
    if (!picture)
        return nullptr;
    zebTypes::tPointer<tCache> cache(createColorCache());
    auto* set = new cImageButtonImageSet();
    const tColor* colors[] = {up, down, disabled, mouseOver};
    for (int i = 0; i < 4; ++i)
        set->addTinted(states()[i], picture.get(), colors[i], cache.get());
    return set;
}

cImageButtonImageSet* cImageButtonImageSet::createFromColors(const zebCore::cStringBase& source, const tColor* up,
                                                             const tColor* down, const tColor* disabled,
                                                             const tColor* mouseOver)
{
    return createFromColors(nullptr, source, up, down, disabled, mouseOver);
}

cImageButtonImageSet* cImageButtonImageSet::createFromGrayLevels(tFactory* factory, const zebCore::cStringBase& source,
                                                                 float up, float down, float disabled, float mouseOver)
{
    const auto colors = grayColors({up, down, disabled, mouseOver}, 1);
    return createFromColors(factory, source, colors[0].get(), colors[1].get(), colors[2].get(), colors[3].get());
}

cImageButtonImageSet* cImageButtonImageSet::createFromGrayLevels(const zebCore::cStringBase& source, float up,
                                                                 float down, float disabled, float mouseOver)
{
    return createFromGrayLevels(nullptr, source, up, down, disabled, mouseOver);
}

cImageButtonImageSet* cImageButtonImageSet::createWithDefaultColors(const zebCore::cStringBase& source, bool up,
                                                                    bool down, bool disabled, bool mouseOver)
{
    const tColorPointer upColor(up ? overlayColor(2) : nullptr);
    const tColorPointer downColor(down ? overlayColor(0) : nullptr);
    const tColorPointer disabledColor(disabled ? overlayColor(3) : nullptr);
    const tColorPointer mouseOverColor(mouseOver ? overlayColor(1) : nullptr);
    return createFromColors(nullptr, source, upColor.get(), downColor.get(), disabledColor.get(), mouseOverColor.get());
}

cImageButtonImageSet* cImageButtonImageSet::createFromSourcesAndColors(
    tFactory* factory, const zebCore::cStringBase& upSource, const tColor* up, const zebCore::cStringBase& downSource,
    const tColor* down, const zebCore::cStringBase& disabledSource, const tColor* disabled,
    const zebCore::cStringBase& mouseOverSource, const tColor* mouseOver)
{
    const zebCore::cStringBase* sources[] = {&upSource, &downSource, &disabledSource, &mouseOverSource};
    const tColor* colors[] = {up, down, disabled, mouseOver};
    cImageButtonImageSet* set = nullptr;
    for (int i = 0; i < 4; ++i) {
        zebTypes::tPointer<tImage> picture(loadSource(*sources[i], factory));
        if (!picture)
            continue;
        if (set == nullptr)
            set = new cImageButtonImageSet();
        set->addTinted(states()[i], picture.get(), colors[i], nullptr);
    }
    return set;
}

cImageButtonImageSet* cImageButtonImageSet::createFromSourcesAndColors(
    const zebCore::cStringBase& upSource, const tColor* up, const zebCore::cStringBase& downSource, const tColor* down,
    const zebCore::cStringBase& disabledSource, const tColor* disabled, const zebCore::cStringBase& mouseOverSource,
    const tColor* mouseOver)
{
    return createFromSourcesAndColors(nullptr, upSource, up, downSource, down, disabledSource, disabled,
                                      mouseOverSource, mouseOver);
}

cImageButtonImageSet* cImageButtonImageSet::createFromSourcesAndGrayLevels(
    tFactory* factory, const zebCore::cStringBase& upSource, const zebCore::cStringBase& downSource,
    const zebCore::cStringBase& disabledSource, const zebCore::cStringBase& mouseOverSource, float up, float down,
    float disabled, float mouseOver)
{
    const auto colors = grayColors({up, down, disabled, mouseOver}, 1);
    return createFromSourcesAndColors(factory, upSource, colors[0].get(), downSource, colors[1].get(), disabledSource,
                                      colors[2].get(), mouseOverSource, colors[3].get());
}

cImageButtonImageSet* cImageButtonImageSet::createFromSourcesAndGrayLevels(
    const zebCore::cStringBase& upSource, const zebCore::cStringBase& downSource,
    const zebCore::cStringBase& disabledSource, const zebCore::cStringBase& mouseOverSource, float up, float down,
    float disabled, float mouseOver)
{
    return createFromSourcesAndGrayLevels(nullptr, upSource, downSource, disabledSource, mouseOverSource, up, down,
                                          disabled, mouseOver);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageButtonImageSetType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cImageButtonImageSetType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageButtonImageSetType, UP_IMAGE, "up image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageButtonImageSetType, DOWN_IMAGE, "down image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageButtonImageSetType, DISABLED_IMAGE, "disabled image")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cImageButtonImageSetType, MOUSE_OVER_IMAGE, "mouse over image")
ZEB_DEFINE_CLASS(zebUI::cImageButtonImageSet, ZEB_FACTORY(zebUI::cImageButtonImageSet), zebUI::cImageSet)
