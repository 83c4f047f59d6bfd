#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "UI/Controls/cImageSet.h"

namespace zebUI {

// The four states of an image button's pictures.
class cImageButtonImageSetType : public zebCore::cEnumeration<cImageButtonImageSetType>
{
public:
    ZEB_DECLARE_CLASS(cImageButtonImageSetType)
    static tConstant UP_IMAGE;
    static tConstant DOWN_IMAGE;
    static tConstant DISABLED_IMAGE;
    static tConstant MOUSE_OVER_IMAGE;

private:
    explicit cImageButtonImageSetType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// The pictures of an image button: up, down, disabled and under the pointer, from bundle
// names, from pictures, or made by the factories from one source picture (or one per state)
// whose visible pixels take a colour per state. One call's states with equal colours share one
// picture. Factories answer null when no source can be read.
class cImageButtonImageSet : public cImageSet
{
public:
    ZEB_DECLARE_CLASS(cImageButtonImageSet)
    using tColor = zebMath::cColor3<float>;

    cImageButtonImageSet();
    explicit cImageButtonImageSet(const cImageSet& other);
    cImageButtonImageSet(const cImageSet& other, const zebCore::cStringBase& suffix);
    // One named entry per state, also for an empty name (up, down, disabled, mouse over).
    cImageButtonImageSet(const zebCore::cStringBase& up, const zebCore::cStringBase& down,
                         const zebCore::cStringBase& disabled, const zebCore::cStringBase& mouseOver);
    // A null name adds no entry.
    cImageButtonImageSet(const zebCore::cString* up, const zebCore::cString* down, const zebCore::cString* disabled,
                         const zebCore::cString* mouseOver);
    // A null picture adds no entry.
    cImageButtonImageSet(tImage* up, tImage* down, tImage* disabled, tImage* mouseOver);
    ~cImageButtonImageSet() override;

    tImage* getUpImage(tFactory* factory = nullptr) const;
    tImage* getDownImage(tFactory* factory = nullptr) const;
    tImage* getDisabledImage(tFactory* factory = nullptr) const;
    tImage* getMouseOverImage(tFactory* factory = nullptr) const;

    // One source coloured per state (a null colour leaves its state out).
    static cImageButtonImageSet* createFromColors(tFactory* factory, const zebCore::cStringBase& source, const tColor* up,
                                                  const tColor* down, const tColor* disabled, const tColor* mouseOver);
    static cImageButtonImageSet* createFromColors(const zebCore::cStringBase& source, const tColor* up,
                                                  const tColor* down, const tColor* disabled, const tColor* mouseOver);
    // Grey levels: the up level always counts; the others only when 0 or more.
    static cImageButtonImageSet* createFromGrayLevels(tFactory* factory, const zebCore::cStringBase& source, float up,
                                                      float down, float disabled, float mouseOver);
    static cImageButtonImageSet* createFromGrayLevels(const zebCore::cStringBase& source, float up, float down,
                                                      float disabled, float mouseOver);
    // The overlay colours of the states whose flag is true (up 2, down 0, disabled 3, mouse
    // over 1), as they are at the call.
    static cImageButtonImageSet* createWithDefaultColors(const zebCore::cStringBase& source, bool up, bool down,
                                                         bool disabled, bool mouseOver);
    // A source per state, each coloured without a cache; states whose source cannot be read
    // are left out.
    static cImageButtonImageSet* createFromSourcesAndColors(tFactory* factory, const zebCore::cStringBase& upSource,
                                                            const tColor* up, const zebCore::cStringBase& downSource,
                                                            const tColor* down, const zebCore::cStringBase& disabledSource,
                                                            const tColor* disabled,
                                                            const zebCore::cStringBase& mouseOverSource,
                                                            const tColor* mouseOver);
    static cImageButtonImageSet* createFromSourcesAndColors(const zebCore::cStringBase& upSource, const tColor* up,
                                                            const zebCore::cStringBase& downSource, const tColor* down,
                                                            const zebCore::cStringBase& disabledSource,
                                                            const tColor* disabled,
                                                            const zebCore::cStringBase& mouseOverSource,
                                                            const tColor* mouseOver);
    static cImageButtonImageSet* createFromSourcesAndGrayLevels(tFactory* factory, const zebCore::cStringBase& upSource,
                                                                const zebCore::cStringBase& downSource,
                                                                const zebCore::cStringBase& disabledSource,
                                                                const zebCore::cStringBase& mouseOverSource, float up,
                                                                float down, float disabled, float mouseOver);
    static cImageButtonImageSet* createFromSourcesAndGrayLevels(const zebCore::cStringBase& upSource,
                                                                const zebCore::cStringBase& downSource,
                                                                const zebCore::cStringBase& disabledSource,
                                                                const zebCore::cStringBase& mouseOverSource, float up,
                                                                float down, float disabled, float mouseOver);
};

} // namespace zebUI
