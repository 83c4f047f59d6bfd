#include "Pelorin/States/cPlaneState.h"

namespace Pelorin {

cPlaneState::cPlaneState() = default;

cPlaneState::~cPlaneState() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneState, ZEB_FACTORY(Pelorin::cPlaneState), zebCore::cObject)
