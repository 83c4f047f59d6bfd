#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"

namespace Pelorin {

class cModelManager;

// The text lists show for a model state: its model's name and a blank, looked up through the
// model manager (the identifier and a blank without one); empty for nothing, for a state
// without identifier and for a model the manager does not know. Other objects give their text.
class cModelStateStringFormatter : public zebCore::cStringFormatter
{
public:
    ZEB_DECLARE_CLASS(cModelStateStringFormatter)

    cModelStateStringFormatter();
    explicit cModelStateStringFormatter(cModelManager* manager);
    ~cModelStateStringFormatter() override;

    cModelManager* getModelManager() const { return mModelManager.get(); }
    bool setModelManager(cModelManager* manager);

    zebCore::cString format(const zebCore::cObject* object) const override;

private:
    zebTypes::tPointer<cModelManager> mModelManager;
};

} // namespace Pelorin
