#include "Pelorin/States/cPlanesState.h"

namespace Pelorin {

cPlanesState::cPlanesState() = default;

cPlanesState::~cPlanesState() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlanesState, ZEB_FACTORY(Pelorin::cPlanesState), zebCore::cObject)
