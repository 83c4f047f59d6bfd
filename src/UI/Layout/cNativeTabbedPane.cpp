/*
 * Keeps a kit tab view and the model of a tabbed pane in step. createNativeView sets the pane's
 * inset from the view's content rectangle, adds a tab for each page and shows the selected one.
 * Afterwards the listener callbacks carry page and index changes to the view, while the delegate
 * carries the user's choice back into the model. Tabs stand in the order of the pane's component
 * list, so one index serves both sides.
 */
#include "UI/Layout/cNativeTabbedPane.h"

#include "Math/Rectangles/cInset.h"
#include "Platform/Kit/KitTabView.h"
#include "UI/Layout/LayoutArithmetic.h"
#include "UI/Layout/cTabbedPane.h"

namespace zebUI {

namespace {

// Puts the user's tab choice into the model; a choice the model changed on the way is shown.
class cMacTabViewDelegate : public zebPlatform::KitTabViewDelegate
{
public:
    explicit cMacTabViewDelegate(cTabbedPane* tabbedPane)
        : mTabbedPane(tabbedPane)
    {
    }
    void didSelectTabViewItem(zebPlatform::KitTabView& view, zebPlatform::KitTabViewItem* item) override
    {
        zebCore::cNumber<int>* index = mTabbedPane->getSelectedIndex();
        // The index is read again after the write, so if it came out different from the clicked
        // tab, the view follows the model. An index outside the tabs, such as -1, leaves the view
        // as it is.
        index->set(view.indexOfTabViewItem(item));
        if (index->get() >= 0 && index->get() < view.numberOfTabViewItems())
            view.selectTabViewItemAtIndex(index->get());
    }

private:
    // Not owned: the pane must outlive the delegate's last callback.
    cTabbedPane* mTabbedPane;
};

std::shared_ptr<zebPlatform::KitTabViewItem> itemFor(const cComponent* page)
{
    auto item = std::make_shared<zebPlatform::KitTabViewItem>(nullptr);
    // A page not titled by the pane has an empty label.
    if (const auto* title = dynamic_cast<const zebCore::cString*>(page != nullptr ? page->getConstraint() : nullptr))
        item->setLabel(title->toStdString());
    return item;
}

} // namespace

cNativeTabbedPane::cNativeTabbedPane(cTabbedPane* tabbedPane)
    : cNativeContainer(tabbedPane)
{
    setComponentsInsertedListenerEnabled(true);
    setComponentsRemovedListenerEnabled(true);
    setSelectedIndexListenerEnabled(true);
    setTabbedPane(tabbedPane);
}

cNativeTabbedPane::~cNativeTabbedPane()
{
    setTabbedPane(nullptr);
}

zebPlatform::KitRect cNativeTabbedPane::modelBoundsToFrame() const
{
    // The tab view reaches 7 beyond the model bounds at each side, 10 at its origin's side
    // and 6 at the other.
    const zebPlatform::KitRect r = cNativeContainer::modelBoundsToFrame();
    // A base frame of 100 by 50 at (20, 30) becomes 114 by 66 at (13, 20). getChildFrameOrigin
    // answers the same 7 and 10, so the two must change together.
    return {r.minX() - 7, r.minY() - 10, r.size.width + 14, r.size.height + 16};
}

std::shared_ptr<zebPlatform::KitView> cNativeTabbedPane::createNativeView()
{
    cTabbedPane* pane = getTabbedPane();
    const zebPlatform::KitRect F = modelBoundsToFrame();
    auto view = std::make_shared<zebPlatform::KitTabView>(F);
    if (pane == nullptr)
        return view;
    const zebPlatform::KitRect R = view->contentRect();
    // Across, the inset is the gap between frame and content less the 7 that lies outside the
    // model bounds: content starting 10 in from the frame's left edge gives 3.
    const int inset[4] = {
        truncateLength(static_cast<float>(R.minX() - F.minX() - 7)),
        truncateLength(static_cast<float>(F.size.height - R.size.height - R.minY() + F.minY() - 10)),
        truncateLength(static_cast<float>(F.size.width - R.size.width - R.minX() + F.minX() - 7)),
        truncateLength(static_cast<float>(R.minY() - F.minY() - 16)),
    };
    pane->getInset()->setValues(inset, 4);
    zebCore::cArrayList<cComponent*>* pages = pane->getComponents();
    for (int i = 0; i < pages->size(); ++i)
        view->addTabViewItem(itemFor(pages->get(i)));
    // Set only after the tabs are in, so that a selection made while the view fills cannot
    // overwrite the model's index.
    view->setDelegate(std::make_shared<cMacTabViewDelegate>(pane));
    const int selected = pane->getSelectedIndex()->get();
    if (selected >= 0 && selected < view->numberOfTabViewItems())
        view->selectTabViewItemAtIndex(selected);
    return view;
}

void cNativeTabbedPane::componentsInserted(zebCore::cListEvent<cComponent*>* event)
{
    auto* view = dynamic_cast<zebPlatform::KitTabView*>(getNativeView().get());
    cTabbedPane* pane = getTabbedPane();
    if (view == nullptr || pane == nullptr || event == nullptr)
        return;
    // Both ends of the range count. Going upwards, each tab finds the ones before it already in
    // place: for 2 to 3, page 2 goes in at 2, then page 3 at 3.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        view->insertTabViewItem(itemFor(pane->getComponents()->get(i)), i);
}

void cNativeTabbedPane::componentsRemoved(zebCore::cListEvent<cComponent*>* event)
{
    auto* view = dynamic_cast<zebPlatform::KitTabView*>(getNativeView().get());
    if (view == nullptr || event == nullptr)
        return;
    // Downwards, because a removal shifts the later tabs. For 1 to 2, going upwards would take tab
    // 1 and then the one that was at 3.
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i)
        view->removeTabViewItem(view->tabViewItemAtIndex(i));
}

void cNativeTabbedPane::selectedIndexChanged(zebCore::cPropertyChangeEvent*)
{
    auto* view = dynamic_cast<zebPlatform::KitTabView*>(getNativeView().get());
    cTabbedPane* pane = getTabbedPane();
    if (view == nullptr || pane == nullptr)
        return;
    const int index = pane->getSelectedIndex()->get();
    if (index >= 0 && index < view->numberOfTabViewItems())
        view->selectTabViewItemAtIndex(index);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTabbedPane, ZEB_NO_FACTORY, zebUI::cNativeContainer, zebUI::cTabbedPaneListener)
