/*
 * Arranges the window for one touch layout, which decides whether cross sections, the dissection
 * area and the control area appear. The cross sections sit in a panel of their own, either all
 * three or just the expanded one. The expansion is static state shared by every touch template:
 * expand() and collapse() change it and then have the UI manager apply its template again, and
 * apply() reads it to fill the panel. remove() hides the areas and detaches them, so that another
 * template can place them.
 */
#include "Pelorin/Areas/cTouchViewTemplate.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cNumber.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"

namespace Pelorin {

namespace {

// The one expanded area of all touch templates. Held weakly: the UI manager owns the areas, and
// an area that goes takes the expansion with it.
zebTypes::tSoftPointer<cCrossSectionArea>& expandedArea()
{
    // Created on first use and kept for the whole run, so the expansion survives a change from one
    // touch template to another.
    static zebTypes::tSoftPointer<cCrossSectionArea> area;
    return area;
}

// A component sits in one container at a time, so it has to leave its old parent before it is
// added elsewhere. Null, or a component without a parent, is left alone.
void detach(zebUI::cComponent* component)
{
    if (component == nullptr)
        return;
    if (zebUI::cContainer* parent = component->getParent())
        parent->getComponents()->remove(component);
}

void reapplyPublishedTemplate()
{
    // The manager comes from the property store because expand() and collapse() are not given one.
    // If none is published, the new state is kept and shows at the next apply().
    if (auto* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(
            cObservedObjectType::UI_MANAGER))
        manager->reapplyViewTemplate();
}

} // namespace

cTouchViewTemplate::cTouchViewTemplate(zebUI::cWindow* window, const cTouchViewTemplateType* touchType)
    : cLinkedCrossSectionViewTemplate(cViewTemplateType::TOUCH_VIEW, window)
    , mTouchType(touchType)
{
}

cTouchViewTemplate::~cTouchViewTemplate() = default;

bool cTouchViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cLinkedCrossSectionViewTemplate::setUp(manager);
    if (manager != nullptr) {
        mControlArea = manager->getControlArea();
        mDissectionArea = manager->getDissectionArea();
    }
    // Layouts without cross sections keep a null panel, which is why later uses test the pointer.
    if (mTouchType->showsMPR())
        mCrossSectionPanel = new zebUI::cPanel();
    return true;
}

bool cTouchViewTemplate::apply(cUIManager* manager)
{
    // The base binds the guide lines first; they belong to the views, so it does not matter that
    // the areas are placed afterwards.
    if (!cLinkedCrossSectionViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    window->setBackgroundColor(new zebMath::cColor3<unsigned char>(25, 25, 25));
    auto* row = new zebUI::cRowLayoutManager(6);
    row->getLayoutNonVisibleComponents()->set(false);
    window->setLayoutManager(row);
    // These layouts show the cross sections beside other content, so the panel needs a share of
    // the row: 0.67 with one area expanded, 0.33 with all three.
    const bool sharesRow = mTouchType.get() == cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get() ||
                           mTouchType.get() == cTouchViewTemplateType::TOUCH_VIEW_MPR_LESSON.get();
    if (mTouchType->showsMPR() && mCrossSectionPanel) {
        if (cCrossSectionArea* expanded = getExpandedArea()) {
            detach(expanded);
            mCrossSectionPanel->getComponents()->add(expanded);
            if (sharesRow)
                mCrossSectionPanel->setConstraint(new zebCore::cNumber<float>(0.67f));
        } else {
            // Alone in the window the three views stand side by side; next to other content they
            // are stacked in a narrow column.
            if (mTouchType.get() == cTouchViewTemplateType::TOUCH_VIEW_MPR.get())
                mCrossSectionPanel->setLayoutManager(new zebUI::cRowLayoutManager(6));
            else
                mCrossSectionPanel->setLayoutManager(new zebUI::cColumnLayoutManager(6));
            for (cCrossSectionArea* area : {getAxialArea(), getSagittalArea(), getCoronalArea()})
                if (area != nullptr) {
                    detach(area);
                    mCrossSectionPanel->getComponents()->add(area);
                }
            if (sharesRow)
                mCrossSectionPanel->setConstraint(new zebCore::cNumber<float>(0.33f));
        }
        // The order of adding is the order in the row: cross sections, then the dissection area,
        // then the control area.
        window->getComponents()->add(mCrossSectionPanel);
    }
    if (mTouchType->shows3D() && mDissectionArea) {
        detach(mDissectionArea);
        window->getComponents()->add(mDissectionArea);
    }
    if (mTouchType->showsLesson() && mControlArea) {
        detach(mControlArea);
        window->getComponents()->add(mControlArea);
    }
    // Also marks the two cross sections that are not expanded as visible, but they have no place
    // in the panel and so do not appear.
    setAreasVisible(true);
    return true;
}

bool cTouchViewTemplate::remove(cUIManager* manager)
{
    // The listeners and guide lines go first, while the areas are still in place.
    if (!cLinkedCrossSectionViewTemplate::remove(manager))
        return false;
    getWindow()->setBackgroundColor(nullptr);
    setAreasVisible(false);
    // Takes the areas out of the panel as well as the panel out of the window. Otherwise the cross
    // sections would remain children of a panel that is no longer shown.
    for (zebUI::cComponent* component :
         {static_cast<zebUI::cComponent*>(mControlArea.get()), static_cast<zebUI::cComponent*>(mDissectionArea.get()),
          static_cast<zebUI::cComponent*>(getAxialArea()), static_cast<zebUI::cComponent*>(getCoronalArea()),
          static_cast<zebUI::cComponent*>(getSagittalArea()),
          static_cast<zebUI::cComponent*>(mCrossSectionPanel.get())})
        detach(component);
    if (mCrossSectionPanel)
        mCrossSectionPanel->setConstraint(nullptr);
    return true;
}

void cTouchViewTemplate::repaintViews(zebUI::cComponent* except)
{
    if (mDissectionArea && mDissectionArea->getViewComponent() != except)
        mDissectionArea->getViewComponent()->repaintImmediately();
    cLinkedCrossSectionViewTemplate::repaintViews(except);
}

void cTouchViewTemplate::setAreasVisible(const bool& visible)
{
    // Touches the areas of this layout and no others, so a control area that the layout does not
    // show keeps its state.
    if (mTouchType->showsMPR()) {
        for (cCrossSectionArea* area : {getAxialArea(), getSagittalArea(), getCoronalArea()})
            if (area != nullptr)
                area->getVisible()->set(visible);
        if (mCrossSectionPanel)
            mCrossSectionPanel->getVisible()->set(visible);
    }
    if (mTouchType->shows3D() && mDissectionArea)
        mDissectionArea->getVisible()->set(visible);
    if (mTouchType->showsLesson() && mControlArea)
        mControlArea->getVisible()->set(visible);
}

cCrossSectionArea* cTouchViewTemplate::findCrossSectionArea(const zebCore::cObject* view) const
{
    if (view == nullptr)
        return nullptr;
    // Both sides are compared as cObject pointers, so the result depends on the object's identity
    // and not on the type the caller holds.
    for (cCrossSectionArea* area : {getAxialArea(), getCoronalArea(), getSagittalArea()})
        if (area != nullptr && static_cast<const zebCore::cObject*>(area->getView()) == view)
            return area;
    return nullptr;
}

void cTouchViewTemplate::expand(const zebCore::cObject* view)
{
    cCrossSectionArea* area = findCrossSectionArea(view);
    // Expanding the area that is already expanded does nothing, which saves a new layout. A view
    // that belongs to no cross section gives null here, and so ends an expansion that exists.
    if (area == getExpandedArea())
        return;
    // The state must be set before the template is applied again, because apply() reads it to
    // choose the panel's content.
    setExpandedArea(area);
    reapplyPublishedTemplate();
}

void cTouchViewTemplate::collapse(const zebCore::cObject* view)
{
    // A given view can end just its own expansion: with the axial area expanded, a call for the
    // coronal view changes nothing. Null ends whichever expansion there is.
    if (view != nullptr && findCrossSectionArea(view) != getExpandedArea())
        return;
    setExpandedArea(nullptr);
    reapplyPublishedTemplate();
}

bool cTouchViewTemplate::isExpanded()
{
    return expandedArea().get() != nullptr;
}

cCrossSectionArea* cTouchViewTemplate::getExpandedArea()
{
    return expandedArea().get();
}

void cTouchViewTemplate::setExpandedArea(cCrossSectionArea* area)
{
    // Stores the state without changing the window; the areas move at the next apply().
    expandedArea() = area;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cTouchViewTemplate, ZEB_NO_FACTORY, Pelorin::cLinkedCrossSectionViewTemplate,
                 zebCore::cPropertyChangeListener)
