#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cDimension.h"
#include "UI/Component/cContainerListener.h"

namespace zebUI {

// The plain layout manager every container starts with: it follows its container's content
// area and children and places nothing; its maximum and minimum size stay unlimited and
// zero. The real layout managers derive from it.
class cLayoutManager : public virtual zebCore::cObject, public cContainerListener
{
public:
    ZEB_DECLARE_CLASS(cLayoutManager)

    cLayoutManager();
    ~cLayoutManager() override;

    zebMath::cDimension2<int>* getMaximumSize() const { return mMaximumSize.get(); }
    zebMath::cDimension2<int>* getMinimumSize() const { return mMinimumSize.get(); }
    // True while a layout pass of the container runs.
    zebCore::cBoolean* getLayingOut() const { return mLayingOut.get(); }

private:
    zebTypes::tPointer<zebMath::cDimension2<int>> mMaximumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mMinimumSize;
    zebTypes::tPointer<zebCore::cBoolean> mLayingOut;
};

} // namespace zebUI
