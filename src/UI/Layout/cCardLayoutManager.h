#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Layout/cLayoutManager.h"

namespace zebUI {

class cWindow;

// One child at a time, like a stack of cards: every child gets the whole inner area, the
// child at the selected index is shown and all others are hidden. The index is an observable
// number (-1 or any index outside the list shows none) that others may share; each change of
// its value lays out again. With a window set, each pass holds that window's screen updates, so
// that the switch of cards reaches the screen in one update.
class cCardLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cCardLayoutManager)
    class cCardLayoutManagerChangeListener;

    cCardLayoutManager();
    ~cCardLayoutManager() override;

    zebCore::cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    // Follows another number (null and the number held are not taken); lays out in every case.
    void setSelectedIndex(zebCore::cNumber<int>* selectedIndex);

    cWindow* getWindow() const { return mWindow.get(); }
    // Held weakly (null: none).
    void setWindow(cWindow* window);

    void componentsInserted(zebCore::cListEvent<cComponent*>* event) override;
    void componentsRemoved(zebCore::cListEvent<cComponent*>* event) override;
    void layoutContainer() override;
    void updatePreferredSize() override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mSelectedIndex;
    zebTypes::tPointer<cCardLayoutManagerChangeListener> mChangeListener;
    zebTypes::tSoftPointer<cWindow> mWindow;
};

} // namespace zebUI
