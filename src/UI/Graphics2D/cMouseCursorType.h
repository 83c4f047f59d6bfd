#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

// The shapes of the mouse cursor: ten built-in types and those the application makes by name
// at run time. A type may stand for another (its alias); lookups follow the aliases to the
// type they end at.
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

    ~cMouseCursorType() override;

    // The first type whose name equals the name ignoring case, or null.
    static const cMouseCursorType* forName(const zebCore::cStringBase& name);
    // A new type of that name, kept for the rest of the run; null when one has that name.
    static const cMouseCursorType* create(const zebCore::cStringBase& name);

    const cMouseCursorType* getAlias() const { return mAlias.get(); }
    // Makes this type stand for the target (null: for itself again). A target that is this
    // type or leads back to it is refused with false, so alias chains never loop.
    bool setAlias(const cMouseCursorType* target) const;
    // The type the alias chain ends at: this type when it has no alias.
    const cMouseCursorType* resolveAlias() const;

private:
    explicit cMouseCursorType(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
    mutable zebTypes::tPointer<const cMouseCursorType> mAlias;
};

} // namespace zebUI
