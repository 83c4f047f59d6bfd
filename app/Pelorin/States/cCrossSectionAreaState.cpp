#include "Pelorin/States/cCrossSectionAreaState.h"

namespace Pelorin {

cCrossSectionAreaState::cCrossSectionAreaState() = default;

cCrossSectionAreaState::~cCrossSectionAreaState() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaState, ZEB_FACTORY(Pelorin::cCrossSectionAreaState), zebCore::cObject)
