#include "UI/Graphics2D/cMouseCursorType.h"

namespace zebUI {

cMouseCursorType::~cMouseCursorType() { mAlias = nullptr; }

const cMouseCursorType* cMouseCursorType::forName(const zebCore::cStringBase& name)
{
    return findByName(name);
}

const cMouseCursorType* cMouseCursorType::create(const zebCore::cStringBase& name)
{
    if (forName(name) != nullptr)
        return nullptr;
    // The value list keeps the new type (the enumeration retains each of its constants).
    return new cMouseCursorType(name);
}

bool cMouseCursorType::setAlias(const cMouseCursorType* target) const
{
    // setAlias refuses every loop, so a chain from the target ends, and ends here only when
    // this type is on it.
    for (const cMouseCursorType* t = target; t != nullptr; t = t->mAlias.get())
        if (t == this)
            return false;
    mAlias = target;
    return true;
}

const cMouseCursorType* cMouseCursorType::resolveAlias() const
{
    // setAlias keeps chains free of loops; the walk is bounded all the same (a chain cannot be
    // longer than there are types).
    const cMouseCursorType* type = this;
    for (int steps = getValues()->getCount(); type->mAlias && steps > 0; --steps)
        type = type->mAlias.get();
    return type;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMouseCursorType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cMouseCursorType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, ARROW, "arrow")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, HAND, "hand")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, OPEN_HAND, "open hand")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, CLOSED_HAND, "closed hand")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, ARROW_NORTH_SOUTH, "arrow north south")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, ARROW_EAST_WEST, "arrow east west")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, HOURGLASS, "hourglass")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, IBEAM, "ibeam")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, CROSSHAIR, "crosshair")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebUI::cMouseCursorType, HIDDEN, "hidden")
