#include "Pelorin/States/cDissectionAreaState.h"

namespace Pelorin {

cDissectionAreaState::cDissectionAreaState() = default;

cDissectionAreaState::~cDissectionAreaState() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaState, ZEB_FACTORY(Pelorin::cDissectionAreaState), zebCore::cObject)
