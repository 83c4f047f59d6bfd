/*
 * Registers the alignment classes and creates their six constants during static initialisation.
 * Definitions in one source file are initialised from top to bottom, so moving a constant changes
 * the order in which the values are created.
 */
#include "UI/Layout/cAlignmentType.h"

ZEB_DEFINE_CLASS(zebUI::cAlignmentType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cAlignmentType>)
ZEB_DEFINE_CLASS(zebUI::cHorizontalAlignmentType, ZEB_NO_FACTORY, zebUI::cAlignmentType)
ZEB_DEFINE_CLASS(zebUI::cVerticalAlignmentType, ZEB_NO_FACTORY, zebUI::cAlignmentType)

// One value list for both families, the horizontal constants first. They are not fields of
// their class records: users compare with the static members.
const zebTypes::tPointer<const zebUI::cHorizontalAlignmentType> zebUI::cHorizontalAlignmentType::LEFT(
    new zebUI::cHorizontalAlignmentType("left"));
const zebTypes::tPointer<const zebUI::cHorizontalAlignmentType> zebUI::cHorizontalAlignmentType::CENTER(
    new zebUI::cHorizontalAlignmentType("center"));
const zebTypes::tPointer<const zebUI::cHorizontalAlignmentType> zebUI::cHorizontalAlignmentType::RIGHT(
    new zebUI::cHorizontalAlignmentType("right"));
const zebTypes::tPointer<const zebUI::cVerticalAlignmentType> zebUI::cVerticalAlignmentType::TOP(
    new zebUI::cVerticalAlignmentType("top"));
// A different object from the horizontal CENTER although both are named "center": the name alone
// does not tell the axis, while a comparison with the static member does.
const zebTypes::tPointer<const zebUI::cVerticalAlignmentType> zebUI::cVerticalAlignmentType::CENTER(
    new zebUI::cVerticalAlignmentType("center"));
const zebTypes::tPointer<const zebUI::cVerticalAlignmentType> zebUI::cVerticalAlignmentType::BOTTOM(
    new zebUI::cVerticalAlignmentType("bottom"));
