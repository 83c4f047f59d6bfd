#include "UI/Layout/cAlignmentType.h"

namespace zebUI {

const zebTypes::tPointer<const cHorizontalAlignmentType> cHorizontalAlignmentType::LEFT(
    zebCore::cEnumerationBase::addConstant<cHorizontalAlignmentType>("LEFT", new cHorizontalAlignmentType("left")));
const zebTypes::tPointer<const cHorizontalAlignmentType> cHorizontalAlignmentType::CENTER(
    zebCore::cEnumerationBase::addConstant<cHorizontalAlignmentType>("CENTER", new cHorizontalAlignmentType("center")));
const zebTypes::tPointer<const cHorizontalAlignmentType> cHorizontalAlignmentType::RIGHT(
    zebCore::cEnumerationBase::addConstant<cHorizontalAlignmentType>("RIGHT", new cHorizontalAlignmentType("right")));
const zebTypes::tPointer<const cVerticalAlignmentType> cVerticalAlignmentType::TOP(
    zebCore::cEnumerationBase::addConstant<cVerticalAlignmentType>("TOP", new cVerticalAlignmentType("top")));
const zebTypes::tPointer<const cVerticalAlignmentType> cVerticalAlignmentType::CENTER(
    zebCore::cEnumerationBase::addConstant<cVerticalAlignmentType>("CENTER", new cVerticalAlignmentType("center")));
const zebTypes::tPointer<const cVerticalAlignmentType> cVerticalAlignmentType::BOTTOM(
    zebCore::cEnumerationBase::addConstant<cVerticalAlignmentType>("BOTTOM", new cVerticalAlignmentType("bottom")));

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cAlignmentType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cAlignmentType>)
ZEB_DEFINE_CLASS(zebUI::cHorizontalAlignmentType, ZEB_NO_FACTORY, zebUI::cAlignmentType)
ZEB_DEFINE_CLASS(zebUI::cVerticalAlignmentType, ZEB_NO_FACTORY, zebUI::cAlignmentType)
