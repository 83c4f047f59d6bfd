#include "UI/Lists/cSortDirectionType.h"

ZEB_DEFINE_CLASS(zebUI::cSortDirectionType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cSortDirectionType>)
// Not fields of the class record: the constants are reached through their static members only.
zebUI::cSortDirectionType::tConstant zebUI::cSortDirectionType::ASCENDING(new zebUI::cSortDirectionType("ascending"));
zebUI::cSortDirectionType::tConstant zebUI::cSortDirectionType::DESCENDING(new zebUI::cSortDirectionType("descending"));
