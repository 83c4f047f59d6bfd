/*
 * Links three cross-section views so that each marks the slice planes of the other two. setUp()
 * stores the three areas; apply() then registers one shared listener with their browsers and binds
 * the lines. When a browser swaps its range object, the listener calls rangeReplaced(), which
 * turns the sender into a bit and has setGuideLines() bind that browser's two lines again.
 * remove() undoes both steps, and the destructor takes the listener off the browsers as well.
 */
#include "Pelorin/Areas/cLinkedCrossSectionViewTemplate.h"

#include "Pelorin/Areas/cUIManager.h"

namespace Pelorin {

namespace {

zebImaging::cThreadedVolumeDatasetBrowser* browserOf(const cCrossSectionArea* area)
{
    // A null area gives a null browser, so the loops over the three areas also work before setUp()
    // has filled them.
    return area != nullptr ? area->getController()->getVolumeDatasetBrowser() : nullptr;
}

// The colour constants are shared, so each guide line gets a colour object of its own.
zebMath::cColor4<float>* copyOf(const zebMath::cColor4<float>& color)
{
    return new zebMath::cColor4<float>(color);
}

// One guide line of one view following one browser.
void bindGuide(cCrossSectionArea* view, const bool& vertical, cCrossSectionArea* followed, const bool& reversed,
               const zebMath::cColor4<float>& color)
{
    // A missing view or browser leaves the line as it was; taking lines away is the work of
    // clearGuideLines().
    zebImaging::cThreadedVolumeDatasetBrowser* browser = browserOf(followed);
    if (view == nullptr || browser == nullptr)
        return;
    cCrossSectionAreaController* controller = view->getController();
    if (vertical)
        controller->setVerticalGuide(browser->getRange(), reversed, copyOf(color));
    else
        controller->setHorizontalGuide(browser->getRange(), reversed, copyOf(color));
}

} // namespace

cLinkedCrossSectionViewTemplate::cLinkedCrossSectionViewTemplateChangeListener::
    cLinkedCrossSectionViewTemplateChangeListener(cLinkedCrossSectionViewTemplate* owner)
    : mOwner(owner)
{
}

void cLinkedCrossSectionViewTemplate::cLinkedCrossSectionViewTemplateChangeListener::propertyChange(
    zebCore::cPropertyChangeEvent* event)
{
    // A line is bound to a range object, not to its browser, so after a replacement it would go on
    // following the old range. Other property changes need no new binding.
    if (event != nullptr && event->getProperty() == zebImaging::cThreadedVolumeDatasetBrowser::RANGE_PROPERTY)
        mOwner->rangeReplaced(event->getSource());
}

cLinkedCrossSectionViewTemplate::cLinkedCrossSectionViewTemplate(const cViewTemplateType* type,
                                                                 zebUI::cWindow* window)
    : cViewTemplate(type, window)
    , mChangeListener(new cLinkedCrossSectionViewTemplateChangeListener(this))
{
}

// The listener holds a bare pointer to this template, so no browser may still call it once the
// template is gone.
cLinkedCrossSectionViewTemplate::~cLinkedCrossSectionViewTemplate()
{
    // A template let go of while applied leaves no listener behind.
    for (cCrossSectionArea* area : {mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()})
        if (zebImaging::cThreadedVolumeDatasetBrowser* browser = browserOf(area))
            browser->removePropertyChangeListener(mChangeListener);
}

bool cLinkedCrossSectionViewTemplate::setUp(cUIManager* manager)
{
    // Once set up, the template keeps the areas it has. With a null manager the three pointers
    // stay null, which the other methods pass over.
    if (!isSetUp() && cViewTemplate::setUp(manager) && manager != nullptr) {
        mAxialArea = manager->getAxialCrossSectionArea();
        mCoronalArea = manager->getCoronalCrossSectionArea();
        mSagittalArea = manager->getSagittalCrossSectionArea();
    }
    return true;
}

bool cLinkedCrossSectionViewTemplate::apply(cUIManager* manager)
{
    // If the base refuses, no listener has been added and no line bound, so there is nothing to
    // undo.
    if (!cViewTemplate::apply(manager))
        return false;
    for (cCrossSectionArea* area : {mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()})
        if (zebImaging::cThreadedVolumeDatasetBrowser* browser = browserOf(area))
            browser->addPropertyChangeListener(mChangeListener);
    // The three bits together (1 | 2 | 4 = 7) bind six lines, since an earlier remove() has
    // cleared every one.
    setGuideLines(AXIAL | CORONAL | SAGITTAL);
    return true;
}

bool cLinkedCrossSectionViewTemplate::remove(cUIManager* manager)
{
    // The unlinking below runs whatever the base returns. The listeners go before the lines are
    // cleared, so that a range replaced later cannot bind a line again.
    cViewTemplate::remove(manager);
    for (cCrossSectionArea* area : {mAxialArea.get(), mCoronalArea.get(), mSagittalArea.get()})
        if (zebImaging::cThreadedVolumeDatasetBrowser* browser = browserOf(area))
            browser->removePropertyChangeListener(mChangeListener);
    clearGuideLines();
    return true;
}

void cLinkedCrossSectionViewTemplate::repaintViews(zebUI::cComponent* except)
{
    for (cCrossSectionArea* area : {mAxialArea.get(), mSagittalArea.get(), mCoronalArea.get()})
        if (area != nullptr && area->getView() != except)
            area->getView()->repaintImmediately();
}

void cLinkedCrossSectionViewTemplate::setGuideLines(const int& browsers)
{
    setGuideLines(mAxialArea, mCoronalArea, mSagittalArea, browsers);
}

void cLinkedCrossSectionViewTemplate::setGuideLines(cCrossSectionArea* axial, cCrossSectionArea* coronal,
                                                    cCrossSectionArea* sagittal, const int& browsers)
{
    using tColor = zebMath::cColor4<float>;
    // Each browser's slice stands in the other two views; a view never shows its own.
    if (browsers & AXIAL) {
        // A view has one horizontal and one vertical line, and the six calls here fill each of the
        // six exactly once. The sagittal view, for example, takes its horizontal line from the
        // axial browser and its vertical one from the coronal, so binding one browser never
        // overwrites another's line.
        bindGuide(sagittal, false, axial, true, tColor::ZEB_BLUE);
        bindGuide(coronal, false, axial, true, tColor::ZEB_BLUE);
    }
    if (browsers & CORONAL) {
        bindGuide(axial, false, coronal, false, tColor::ZEB_GREEN);
        bindGuide(sagittal, true, coronal, true, tColor::ZEB_GREEN);
    }
    if (browsers & SAGITTAL) {
        bindGuide(axial, true, sagittal, false, tColor::ZEB_RED);
        bindGuide(coronal, true, sagittal, false, tColor::ZEB_RED);
    }
}

void cLinkedCrossSectionViewTemplate::clearGuideLines()
{
    clearGuideLines(mAxialArea, mCoronalArea, mSagittalArea);
}

void cLinkedCrossSectionViewTemplate::clearGuideLines(cCrossSectionArea* axial, cCrossSectionArea* coronal,
                                                      cCrossSectionArea* sagittal)
{
    for (cCrossSectionArea* area : {axial, sagittal, coronal}) {
        if (area == nullptr)
            continue;
        // Needs no browser, unlike binding, so a line can be cleared even when its browser is
        // gone.
        area->getController()->setVerticalGuide(nullptr, false, nullptr);
        area->getController()->setHorizontalGuide(nullptr, false, nullptr);
    }
}

void cLinkedCrossSectionViewTemplate::rangeReplaced(const zebCore::cEventProducer* browser)
{
    if (browser == nullptr)
        return;
    // The sender is compared with the browsers the areas have now. One that belongs to none of
    // them changes nothing.
    if (browser == browserOf(mAxialArea))
        setGuideLines(AXIAL);
    else if (browser == browserOf(mCoronalArea))
        setGuideLines(CORONAL);
    else if (browser == browserOf(mSagittalArea))
        setGuideLines(SAGITTAL);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLinkedCrossSectionViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cLinkedCrossSectionViewTemplate::cLinkedCrossSectionViewTemplateChangeListener,
                 ZEB_NO_FACTORY, zebCore::cPropertyChangeListener)
