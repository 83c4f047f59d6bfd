#include "UI/Graphics2D/cMouseCursorType.h"

#include <set>

namespace zebUI {

const cMouseCursorType* cMouseCursorType::resolve() const
{
    std::set<const cMouseCursorType*> seen;
    const cMouseCursorType* type = this;
    while (type->getLink() != nullptr && seen.insert(type).second)
        type = type->getLink();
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
