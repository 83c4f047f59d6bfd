#include "UI/Layout/cLayoutManager.h"

#include <climits>

namespace zebUI {

cLayoutManager::cLayoutManager()
    : mMaximumSize(new zebMath::cDimension2<int>(INT_MAX, INT_MAX))
    , mMinimumSize(new zebMath::cDimension2<int>(0, 0))
    , mLayingOut(new zebCore::cBoolean(false))
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
    setComponentsInsertedListenerEnabled(true);
    setComponentsRemovingListenerEnabled(true);
}

cLayoutManager::~cLayoutManager()
{
    setContainer(nullptr);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cLayoutManager, ZEB_FACTORY(zebUI::cLayoutManager), zebCore::cObject, zebUI::cContainerListener)
