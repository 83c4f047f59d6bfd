/*
 * Builds a page with a combo box and search fields at the top and three lists in the center, one
 * of them shown at a time. The combo box's selected index is one number object handed to two card
 * layouts, so a choice switches the search field and the list together without a handler here.
 * This holds only while the combo box entries, search fields and cards keep one order: structures,
 * highlighted, removed.
 */
#include "Pelorin/Identification/cIndexView.h"

#include "Core/Text/cNativeLocalization.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cCardLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "Utilities/Filters/cStringObjectFilter.h"

namespace Pelorin {

cIndexView::cIndexView()
{
    setLayoutManager(new zebUI::cBorderLayoutManager(8));
    mStructureView = new cAnatomicalStructureIdentifiableObjectDatabaseView();
    mStructureView->setName(zebCore::cNativeLocalization::getLocalizedString(274));
    mHighlightedView = new cSceneStatusView(cSceneStatusList::HIGHLIGHTED_MODE);
    mHighlightedView->setName(zebCore::cNativeLocalization::getLocalizedString(275));
    mRemovedView = new cSceneStatusView(cSceneStatusList::REMOVED_MODE);
    mRemovedView->setName(zebCore::cNativeLocalization::getLocalizedString(276));

    zebTypes::tPointer<zebUI::cPanel> top(new zebUI::cPanel());
    top->setLayoutManager(new zebUI::cRowLayoutManager(8));
    mComboBox = new zebUI::cComboBox();
    zebCore::cSelectionList<zebCore::cObject*>* choices = mComboBox->getSelectionList();
    // This order gives positions 0, 1 and 2 their meaning for the combo box, mSearchFields and
    // both card panels. A fourth view would also need the array sizes, the loop bound and the
    // range check in getSearchField changed.
    zebUI::cPanel* const views[3] = {mStructureView.get(), mHighlightedView.get(), mRemovedView.get()};
    for (zebUI::cPanel* view : views)
        choices->add(view);
    top->getComponents()->add(mComboBox.get());

    // Both card panels show the card of the combo box's selected index, the very number.
    zebCore::cNumber<int>* selected = choices->getSelectedIndex();
    zebTypes::tPointer<zebUI::cPanel> searches(new zebUI::cPanel());
    zebTypes::tPointer<zebUI::cCardLayoutManager> searchCards(new zebUI::cCardLayoutManager());
    searches->setLayoutManager(searchCards);
    searchCards->setSelectedIndex(selected);
    for (int i = 0; i < 3; ++i) {
        mSearchFields[i] = new zebUI::cSearchField();
        zebTypes::tPointer<zebUtilities::cStringObjectFilter> filter(
            new zebUtilities::cStringObjectFilter(mSearchFields[i]->getText()));
        if (i == 0) {
            mStructureView->setFilter(filter);
            mStructureView->setFindTextField(mSearchFields[i]);
        } else {
            // Position 0 is the structure index, so the scene lists are shifted by one: i = 1
            // takes the highlighted list (0) and i = 2 the removed list (1).
            cSceneStatusView* view = getSceneStatusView(i - 1);
            view->setFilter(filter);
            view->setFindTextField(mSearchFields[i]);
        }
        zebCore::cString* placeHolder = zebCore::cNativeLocalization::getLocalizedString(297);
        if (zebCore::cString* held = mSearchFields[i]->getPlaceHolderText())
            held->set(*placeHolder);
        else
            mSearchFields[i]->setPlaceHolderText(placeHolder);
        searches->getComponents()->add(mSearchFields[i].get());
    }
    top->getComponents()->add(searches.get());
    top->setConstraint(zebUI::cBorderLayoutLocation::NORTH.get());
    getComponents()->add(top.get());

    zebTypes::tPointer<zebUI::cPanel> lists(new zebUI::cPanel());
    zebTypes::tPointer<zebUI::cCardLayoutManager> listCards(new zebUI::cCardLayoutManager());
    lists->setLayoutManager(listCards);
    listCards->setSelectedIndex(selected);
    for (zebUI::cPanel* view : views)
        lists->getComponents()->add(view);
    lists->setConstraint(zebUI::cBorderLayoutLocation::CENTER.get());
    getComponents()->add(lists.get());
}

cIndexView::~cIndexView()
{
    // Released in the body, the views and the combo box go before mSearchFields. Left to the
    // implicit order, the search fields would go first, since members are destroyed in reverse
    // order of declaration.
    mRemovedView = nullptr;
    mHighlightedView = nullptr;
    mStructureView = nullptr;
    mComboBox = nullptr;
}

zebUI::cSearchField* cIndexView::getSearchField(const int& index) const
{
    return index >= 0 && index < 3 ? mSearchFields[index].get() : nullptr;
}

cSceneStatusView* cIndexView::getShownSceneStatusView() const
{
    // Asks the views themselves what is visible instead of translating the combo box's index, so
    // no position numbers are repeated here.
    if (mHighlightedView->getEffectiveVisible()->get())
        return mHighlightedView.get();
    if (mRemovedView->getEffectiveVisible()->get())
        return mRemovedView.get();
    return nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIndexView, ZEB_FACTORY(Pelorin::cIndexView), zebUI::cPanel)
