#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Pelorin/Models/cModelManager.h"

namespace Pelorin {

// Writes a model state as the item text of lists: its model's identifier. The models' own work
// names it more fully.
class cModelStateStringFormatter : public zebCore::cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cModelStateStringFormatter)

    // The manager may be null.
    explicit cModelStateStringFormatter(cModelManager* manager);
    ~cModelStateStringFormatter() override;

    zebCore::cString format(const zebCore::cObject* object) const override;

private:
    zebTypes::tPointer<cModelManager> mManager;
};

} // namespace Pelorin
