#include "Pelorin/States/cState.h"

namespace Pelorin {

cState::cState() = default;

cState::~cState() = default;

cState* cState::createDefaultState(cPelorinDataset* dataset)
{
    return dataset != nullptr ? new cState() : nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cState, ZEB_FACTORY(Pelorin::cState), zebCore::cObject)
