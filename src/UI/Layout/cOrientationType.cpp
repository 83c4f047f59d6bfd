#include "UI/Layout/cOrientationType.h"

ZEB_DEFINE_CLASS(zebUI::cOrientationType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cOrientationType>)

// Not fields of the class record: the constants are reached through their static members only.
zebUI::cOrientationType::tConstant zebUI::cOrientationType::VERTICAL(new zebUI::cOrientationType("vertical"));
zebUI::cOrientationType::tConstant zebUI::cOrientationType::HORIZONTAL(new zebUI::cOrientationType("horizontal"));
