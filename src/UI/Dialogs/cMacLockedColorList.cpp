/*
 * Hands the name to the base list and leaves editing allowed.
 */
#include "UI/Dialogs/cMacLockedColorList.h"

namespace zebUI {

cMacLockedColorList::cMacLockedColorList(const std::string& name)
    : KitColorList(name)
{
}

} // namespace zebUI
