#include "UI/Component/cComponent.h"

namespace zebUI {

cComponent::cComponent() = default;

cComponent::~cComponent() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cComponent, ZEB_NO_FACTORY, zebCore::cEventProducer)
