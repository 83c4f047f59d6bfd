#include "Pelorin/Models/cModelStateStringFormatter.h"

namespace Pelorin {

cModelStateStringFormatter::cModelStateStringFormatter(cModelManager* manager)
    : mManager(manager)
{
}

cModelStateStringFormatter::~cModelStateStringFormatter() = default;

zebCore::cString cModelStateStringFormatter::format(const zebCore::cObject* object) const
{
    const auto* state = dynamic_cast<const cModelState*>(object);
    if (state == nullptr || state->getModelIdentifier() == nullptr)
        return zebCore::cString();
    return *state->getModelIdentifier();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelStateStringFormatter, ZEB_NO_FACTORY, zebCore::cStringFormatter)
