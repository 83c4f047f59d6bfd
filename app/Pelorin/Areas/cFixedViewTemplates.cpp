/*
 * Arranges the window in five fixed ways, each with the same life cycle. setUp fetches the areas
 * from the UI manager once; apply asks the base class first, gives the window a new layout, places
 * the areas and makes them visible; remove asks the base class first and then hides them again.
 * The panels between window and areas are made anew on each apply, whereas the areas are shared by
 * the templates, so nothing set on an area for one arrangement should leak into the next. The
 * helpers in fixedTemplates skip null components, so a template also works with some areas absent.
 */
#include "Pelorin/Areas/cFixedViewTemplates.h"

#include "Core/Values/cNumber.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Layout/cCardLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"

namespace Pelorin {

namespace fixedTemplates {

// One value for all row and column layouts here, so outer and nested panels are spaced alike.
constexpr int BORDER = 6;

// Returns a bare new panel that nobody holds yet; callers put it into a tPointer at once, which
// keeps it until its parent has it.
zebUI::cPanel* panel(zebUI::cLayoutManager* layout)
{
    auto* made = new zebUI::cPanel();
    made->setLayoutManager(layout);
    return made;
}

// The order given is the order of the children, which the row, column and card layouts depend on.
void add(zebUI::cContainer* into, std::initializer_list<zebUI::cComponent*> components)
{
    for (zebUI::cComponent* component : components)
        if (component != nullptr)
            into->getComponents()->add(component);
}

void show(std::initializer_list<zebUI::cComponent*> components, const bool& visible)
{
    for (zebUI::cComponent* component : components)
        if (component != nullptr)
            component->getVisible()->set(visible);
}

// Asks each component for its own parent, so the caller need not know which panel holds it. One
// without a parent is left alone.
void detach(std::initializer_list<zebUI::cComponent*> components)
{
    for (zebUI::cComponent* component : components)
        if (component != nullptr)
            if (zebUI::cContainer* parent = component->getParent())
                parent->getComponents()->remove(component);
}

// A card layout switched by the option SELECTED_CROSS_SECTION_INDEX itself (its own number
// when there is no such option), holding the window's screen updates while it switches.
zebUI::cPanel* cards(zebUI::cWindow* window)
{
    auto* layout = new zebUI::cCardLayoutManager();
    layout->setWindow(window);
    const cOptions* options = cOptions::getInstance();
    layout->setSelectedIndex(options != nullptr ? options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX)
                                                : nullptr);
    return panel(layout);
}

void showPlaneButtons(std::initializer_list<cCrossSectionArea*> areas, const bool& visible)
{
    for (cCrossSectionArea* area : areas)
        if (area != nullptr)
            area->getPlaneButtonVisible()->set(visible);
}

// The exception is matched by pointer. With null for it, the area's view is repainted whenever
// there is one.
void repaintUnless(cArea* area, zebUI::cComponent* except)
{
    zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    if (view != nullptr && view != except)
        view->repaintImmediately();
}

} // namespace fixedTemplates

// --- Full --------------------------------------------------------------------------------------

cFullViewTemplate::cFullViewTemplate(zebUI::cWindow* window)
    : cLinkedCrossSectionViewTemplate(cViewTemplateType::FULL_VIEW, window)
{
}

cFullViewTemplate::~cFullViewTemplate() = default;

// Returns true in every case. Once set up, a further call keeps the areas already fetched, even if
// another manager is passed; with a null manager they stay null and are left out of the layout.
bool cFullViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cLinkedCrossSectionViewTemplate::setUp(manager);
    if (manager != nullptr) {
        mControlArea = manager->getControlArea();
        mDissectionArea = manager->getDissectionArea();
    }
    return true;
}

bool cFullViewTemplate::apply(cUIManager* manager)
{
    using namespace fixedTemplates;
    // When the base class refuses, nothing has been touched here, so false means the window is as
    // the base class left it.
    if (!cLinkedCrossSectionViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    // A column of two rows: control area and dissection area above, the three cross-sections
    // below.
    window->setLayoutManager(new zebUI::cColumnLayoutManager(BORDER));
    zebTypes::tPointer<zebUI::cPanel> upper(panel(new zebUI::cRowLayoutManager(BORDER)));
    // Each constraint is meant for the layout of the direct parent: 0.6 for the window's column,
    // 0.5 for the row inside the upper panel. The lower panel and the dissection area carry none.
    upper->setConstraint(zebTypes::tPointer<zebCore::cNumber<float>>(new zebCore::cNumber<float>(0.6f)));
    if (mControlArea)
        mControlArea->setConstraint(zebTypes::tPointer<zebCore::cNumber<float>>(new zebCore::cNumber<float>(0.5f)));
    add(upper, {mControlArea.get(), mDissectionArea.get()});
    add(window, {upper.get()});
    zebTypes::tPointer<zebUI::cPanel> lower(panel(new zebUI::cRowLayoutManager(BORDER)));
    add(lower, {getAxialArea(), getSagittalArea(), getCoronalArea()});
    add(window, {lower.get()});
    // Needed on each apply, because the remove methods here leave their areas hidden.
    show({mControlArea.get(), mDissectionArea.get(), getAxialArea(), getSagittalArea(), getCoronalArea()}, true);
    return true;
}

bool cFullViewTemplate::remove(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cLinkedCrossSectionViewTemplate::remove(manager))
        return false;
    show({mControlArea.get(), mDissectionArea.get(), getAxialArea(), getSagittalArea(), getCoronalArea()}, false);
    // The constraint sits on the shared control area, so the 0.5 would otherwise follow it into
    // the next template's layout.
    if (mControlArea)
        mControlArea->setConstraint(nullptr);
    // The upper and lower panels are not kept as members, so the areas leave them through their
    // own parent pointers and are free to be added elsewhere.
    detach({mControlArea.get(), mDissectionArea.get(), getAxialArea(), getCoronalArea(), getSagittalArea()});
    return true;
}

// Adds the dissection view, which this class holds itself, to the views the base class repaints.
// The same exception is passed on, so the excepted view is skipped in both steps.
void cFullViewTemplate::repaintViews(zebUI::cComponent* except)
{
    fixedTemplates::repaintUnless(mDissectionArea, except);
    cLinkedCrossSectionViewTemplate::repaintViews(except);
}

// --- Atlas -------------------------------------------------------------------------------------

cAtlasViewTemplate::cAtlasViewTemplate(zebUI::cWindow* window)
    : cLinkedCrossSectionViewTemplate(cViewTemplateType::ATLAS_VIEW, window)
{
}

cAtlasViewTemplate::~cAtlasViewTemplate() = default;

// The control area is not fetched, as this arrangement has no place for it. The cross-section
// areas come through the base class's getters.
bool cAtlasViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cLinkedCrossSectionViewTemplate::setUp(manager);
    if (manager != nullptr)
        mDissectionArea = manager->getDissectionArea();
    return true;
}

bool cAtlasViewTemplate::apply(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cLinkedCrossSectionViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    auto* row = new zebUI::cRowLayoutManager(BORDER);
    // Set in this template only: the window's row is told not to lay out components that are not
    // visible.
    row->getLayoutNonVisibleComponents()->set(false);
    window->setLayoutManager(row);
    // Two columns: the dissection area above the sagittal one on the left, the axial above the
    // coronal one on the right. No child gets a constraint.
    zebTypes::tPointer<zebUI::cPanel> left(panel(new zebUI::cColumnLayoutManager(BORDER)));
    add(left, {mDissectionArea.get(), getSagittalArea()});
    add(window, {left.get()});
    zebTypes::tPointer<zebUI::cPanel> right(panel(new zebUI::cColumnLayoutManager(BORDER)));
    add(right, {getAxialArea(), getCoronalArea()});
    add(window, {right.get()});
    show({mDissectionArea.get(), getAxialArea(), getSagittalArea(), getCoronalArea()}, true);
    return true;
}

// There is no constraint to take back here, unlike in the full view, so hiding and detaching are
// enough.
bool cAtlasViewTemplate::remove(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cLinkedCrossSectionViewTemplate::remove(manager))
        return false;
    show({mDissectionArea.get(), getAxialArea(), getSagittalArea(), getCoronalArea()}, false);
    detach({mDissectionArea.get(), getAxialArea(), getCoronalArea(), getSagittalArea()});
    return true;
}

void cAtlasViewTemplate::repaintViews(zebUI::cComponent* except)
{
    fixedTemplates::repaintUnless(mDissectionArea, except);
    cLinkedCrossSectionViewTemplate::repaintViews(except);
}

// --- Classic -----------------------------------------------------------------------------------

cClassicViewTemplate::cClassicViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::CLASSIC_VIEW, window)
{
}

cClassicViewTemplate::~cClassicViewTemplate() = default;

// This class derives from the plain view template, so it fetches and holds the three cross-section
// areas itself.
bool cClassicViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cViewTemplate::setUp(manager);
    if (manager != nullptr) {
        mControlArea = manager->getControlArea();
        mDissectionArea = manager->getDissectionArea();
        mAxialArea = manager->getAxialCrossSectionArea();
        mCoronalArea = manager->getCoronalCrossSectionArea();
        mSagittalArea = manager->getSagittalCrossSectionArea();
    }
    return true;
}

bool cClassicViewTemplate::apply(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    // A row of two: on the left a column with the control area above the stacked cross-sections,
    // on the right the dissection area.
    window->setLayoutManager(new zebUI::cRowLayoutManager(BORDER));
    zebTypes::tPointer<zebUI::cPanel> left(panel(new zebUI::cColumnLayoutManager(BORDER)));
    add(left, {mControlArea.get()});
    zebTypes::tPointer<zebUI::cPanel> crossSections(cards(window));
    // The order matters: the card layout picks by index, so another order would make the same
    // option value show another plane. The cross-section view uses the same order, which keeps the
    // choice when switching between the two.
    add(crossSections, {mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()});
    add(left, {crossSections.get()});
    add(window, {left.get(), mDissectionArea.get()});
    // The cards show one plane at a time, so the buttons for the planes are switched on for this
    // template and off again in remove.
    showPlaneButtons({mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, true);
    // The cross-section areas are left out on purpose: which of them is visible is up to the card
    // layout.
    show({mControlArea.get(), mDissectionArea.get()}, true);
    // Borrows static helpers of the linked template without deriving from it. The three flags are
    // joined bit by bit, so guide lines are set for all planes; clearGuideLines in remove is the
    // counterpart.
    cLinkedCrossSectionViewTemplate::setGuideLines(mAxialArea, mCoronalArea, mSagittalArea,
                                                   cLinkedCrossSectionViewTemplate::AXIAL |
                                                       cLinkedCrossSectionViewTemplate::CORONAL |
                                                       cLinkedCrossSectionViewTemplate::SAGITTAL);
    return true;
}

bool cClassicViewTemplate::remove(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::remove(manager))
        return false;
    cLinkedCrossSectionViewTemplate::clearGuideLines(mAxialArea, mCoronalArea, mSagittalArea);
    // Out of the cards first: the card layout shows a card again as each one leaves it.
    detach({mControlArea.get(), mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()});
    // Includes the three cross-section areas although apply never showed them itself, since the
    // card layout may have left any of them visible.
    show({mControlArea.get(), mDissectionArea.get(), mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, false);
    showPlaneButtons({mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, false);
    return true;
}

// --- CrossSection ------------------------------------------------------------------------------

cCrossSectionViewTemplate::cCrossSectionViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::CROSS_SECTION_VIEW, window)
{
}

cCrossSectionViewTemplate::~cCrossSectionViewTemplate() = default;

// Like the classic view's setUp, but without the control area, which this arrangement does not
// show.
bool cCrossSectionViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cViewTemplate::setUp(manager);
    if (manager != nullptr) {
        mDissectionArea = manager->getDissectionArea();
        mAxialArea = manager->getAxialCrossSectionArea();
        mCoronalArea = manager->getCoronalCrossSectionArea();
        mSagittalArea = manager->getSagittalCrossSectionArea();
    }
    return true;
}

bool cCrossSectionViewTemplate::apply(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    window->setLayoutManager(new zebUI::cRowLayoutManager(BORDER));
    zebTypes::tPointer<zebUI::cPanel> crossSections(cards(window));
    // Meant for the window's row, the direct parent of the cards. It sits on a panel made for this
    // apply, so remove has no constraint to reset.
    crossSections->setConstraint(zebTypes::tPointer<zebCore::cNumber<float>>(new zebCore::cNumber<float>(0.7f)));
    add(crossSections, {mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()});
    add(window, {crossSections.get(), mDissectionArea.get()});
    // Only the dissection area is shown by hand; the card layout sees to the cross-sections.
    show({mDissectionArea.get()}, true);
    showPlaneButtons({mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, true);
    cLinkedCrossSectionViewTemplate::setGuideLines(mAxialArea, mCoronalArea, mSagittalArea,
                                                   cLinkedCrossSectionViewTemplate::AXIAL |
                                                       cLinkedCrossSectionViewTemplate::CORONAL |
                                                       cLinkedCrossSectionViewTemplate::SAGITTAL);
    return true;
}

bool cCrossSectionViewTemplate::remove(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::remove(manager))
        return false;
    cLinkedCrossSectionViewTemplate::clearGuideLines(mAxialArea, mCoronalArea, mSagittalArea);
    // Detaching has to come before hiding, as in the classic view: a card can be shown again as it
    // leaves the card layout, which would undo an earlier hide.
    detach({mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()});
    show({mDissectionArea.get(), mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, false);
    showPlaneButtons({mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()}, false);
    return true;
}

// --- 3D ----------------------------------------------------------------------------------------

c3DViewTemplate::c3DViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::THREE_D_VIEW, window)
{
}

c3DViewTemplate::~c3DViewTemplate() = default;

// Fetches no cross-section areas, so the later steps have none to place, show or hide.
bool c3DViewTemplate::setUp(cUIManager* manager)
{
    if (isSetUp())
        return true;
    cViewTemplate::setUp(manager);
    if (manager != nullptr) {
        mControlArea = manager->getControlArea();
        mDissectionArea = manager->getDissectionArea();
    }
    return true;
}

bool c3DViewTemplate::apply(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::apply(manager))
        return false;
    zebUI::cWindow* window = getWindow();
    window->setLayoutManager(new zebUI::cRowLayoutManager(BORDER));
    // Both areas go straight into the window's row, control area first, with no panel in between.
    add(window, {mControlArea.get(), mDissectionArea.get()});
    // One test covers two cases, no dissection area and an area without such a flag. The flag is
    // switched off only while this template is applied.
    if (zebCore::cBoolean* planes = mDissectionArea ? mDissectionArea->getPlanesButtonVisible() : nullptr)
        planes->set(false);
    show({mControlArea.get(), mDissectionArea.get()}, true);
    return true;
}

bool c3DViewTemplate::remove(cUIManager* manager)
{
    using namespace fixedTemplates;
    if (!cViewTemplate::remove(manager))
        return false;
    show({mControlArea.get(), mDissectionArea.get()}, false);
    // Shown again whatever it was before.
    if (zebCore::cBoolean* planes = mDissectionArea ? mDissectionArea->getPlanesButtonVisible() : nullptr)
        planes->set(true);
    return true;
}

} // namespace Pelorin

// The base named for each class must agree with the one its constructor calls: the linked template
// for the full and atlas views, the plain one for the other three. None has a factory; their
// constructors take a window.
ZEB_DEFINE_CLASS(Pelorin::cFullViewTemplate, ZEB_NO_FACTORY, Pelorin::cLinkedCrossSectionViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cAtlasViewTemplate, ZEB_NO_FACTORY, Pelorin::cLinkedCrossSectionViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cClassicViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cCrossSectionViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::c3DViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
