#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

// The shapes of the mouse cursor. A type may stand for another (a retained link); the
// built-in types link nowhere.
class cMouseCursorType : public zebCore::cEnumeration<cMouseCursorType>
{
public:
    ZEB_DECLARE_CLASS(cMouseCursorType)

    static tConstant ARROW;
    static tConstant HAND;
    static tConstant OPEN_HAND;
    static tConstant CLOSED_HAND;
    static tConstant ARROW_NORTH_SOUTH;
    static tConstant ARROW_EAST_WEST;
    static tConstant HOURGLASS;
    static tConstant IBEAM;
    static tConstant CROSSHAIR;
    static tConstant HIDDEN;

    const cMouseCursorType* getLink() const { return mLink.get(); }
    void setLink(const cMouseCursorType* link) const { mLink = link; }
    // Follows the links to the type this one stands for (a cycle stops at its first repeat).
    const cMouseCursorType* resolve() const;

private:
    explicit cMouseCursorType(const char* name)
        : cEnumeration(name)
    {
    }
    mutable zebTypes::tPointer<const cMouseCursorType> mLink;
};

} // namespace zebUI
