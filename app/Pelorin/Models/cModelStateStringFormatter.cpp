/*
 * Turns a model state into the text shown for it by a chain of early returns, each step relying on
 * the pointer checked before it; the manager is asked again on each call.
 */
#include "Pelorin/Models/cModelStateStringFormatter.h"

#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/Models/cModelState.h"

namespace Pelorin {

cModelStateStringFormatter::cModelStateStringFormatter() = default;

cModelStateStringFormatter::cModelStateStringFormatter(cModelManager* manager)
    : mModelManager(manager)
{
}

cModelStateStringFormatter::~cModelStateStringFormatter() = default;

bool cModelStateStringFormatter::setModelManager(cModelManager* manager)
{
    mModelManager = manager;
    return true;
}

zebCore::cString cModelStateStringFormatter::format(const zebCore::cObject* object) const
{
    if (object == nullptr)
        return zebCore::cString();
    const auto* state = dynamic_cast<const cModelState*>(object);
    if (state == nullptr)
        return zebCore::cString(object->toString());
    const zebCore::cString* identifier = state->getModelIdentifier();
    if (identifier == nullptr || identifier->isEmpty())
        return zebCore::cString();
    // A formatter built by the default constructor has no manager until setModelManager, so the
    // identifier "heart" then gives "heart ".
    if (!mModelManager)
        return *identifier + " ";
    const zebGraphics::cModel* model = mModelManager->getModel(*identifier);
    if (model == nullptr)
        return zebCore::cString();
    // A known model without a name gives a lone blank, whereas an unknown one gives empty text
    // above.
    return (model->getName() != nullptr ? *model->getName() : zebCore::cString()) + " ";
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cModelStateStringFormatter, ZEB_FACTORY(Pelorin::cModelStateStringFormatter),
                 zebCore::cStringFormatter)
