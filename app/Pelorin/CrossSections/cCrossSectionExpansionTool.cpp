/*
 * Turns a one-finger double tap on a cross-section view into an expand or collapse of the touch
 * layout. setComponent decides which view the tool serves, and handleGestureEvent does nothing
 * with taps until such a view is held. The touch template is looked up at each double tap through
 * the property store's UI manager, so the tool keeps no pointer to it.
 */
#include "Pelorin/CrossSections/cCrossSectionExpansionTool.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

cCrossSectionExpansionTool::cCrossSectionExpansionTool()
    : zebUI::cInputTool(zebCore::cString("CrossSectionExpansionTool"), nullptr)
{
}

cCrossSectionExpansionTool::~cCrossSectionExpansionTool() = default;

cCrossSectionView* cCrossSectionExpansionTool::getView() const
{
    return dynamic_cast<cCrossSectionView*>(mView.get());
}

bool cCrossSectionExpansionTool::setComponent(zebUI::cComponent* component)
{
    const bool accepted = zebUI::cInputTool::setComponent(component);
    // The base class may accept a component of another type; the view is then cleared and the
    // result is false.
    mView = accepted && dynamic_cast<cCrossSectionView*>(component) != nullptr ? component : nullptr;
    return mView.get() != nullptr;
}

unsigned cCrossSectionExpansionTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get() || type == zebUI::cGestureEventType::END.get()) {
        // Both ends of a gesture rearm the tool, so mDone blocks only a second double tap within
        // the same gesture.
        mDone = false;
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (mDone || !mView || event->getTouchCount() != 1 || type != zebUI::cGestureEventType::DOUBLE_TAP.get())
        return zebUI::cGestureEventListener::RESULT_NONE;
    const cUIManager* manager =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    auto* touch = manager != nullptr ? dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->getSelectedObject())
                                     : nullptr;
    if (touch == nullptr)
        return zebUI::cGestureEventListener::RESULT_NONE;
    // The state is asked of the template class, not of this view, so which view was tapped does
    // not affect the choice.
    if (cTouchViewTemplate::isExpanded())
        touch->collapse(mView.get());
    else
        touch->expand(mView.get());
    mDone = true;
    return zebUI::cGestureEventListener::RESULT_NONE;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionExpansionTool, ZEB_NO_FACTORY, zebUI::cInputTool)
