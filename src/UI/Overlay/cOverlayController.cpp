#include "UI/Overlay/cOverlayController.h"

#include "UI/Component/cComponent.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cRectangleLayoutManager.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlContainer.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlRenderer.h"
#include "UI/Graphics2D/cGraphicsView.h"
#include "UI/Tools/cGestureController.h"
#include "UI/Tools/cMouseController.h"
#include "UI/Windows/cWindow.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace zebUI {

// The mouse and motion input of the view, handed to the controller while it is enabled.
class cOverlayController::cOverlayMouseController : public cMouseController
{
public:
    explicit cOverlayMouseController(cOverlayController* owner)
        : mOwner(owner)
    {
    }
    void handleMouseEvent(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->mouseEvent(event);
    }
    void handleMouseMotionEvent(cMouseEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->mouseMotionEvent(event);
    }
    cOverlayController* mOwner;
};

// The gesture input of the view; claims and forwarded gestures whatever the enabled flag is.
class cOverlayController::cOverlayGestureController : public cGestureController
{
public:
    explicit cOverlayGestureController(cOverlayController* owner)
        : mOwner(owner)
    {
    }
    unsigned handleGestureEvent(const cGestureEvent* event) override
    {
        return mOwner != nullptr && mOwner->gestureEvent(event) ? cGestureEventListener::RESULT_HANDLED
                                                                 : cGestureEventListener::RESULT_NONE;
    }
    bool claimsGestureTarget() override { return mOwner != nullptr && mOwner->claimsGesture(); }
    void targetedGestureCall(const cGestureEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->claimedGestureEvent(event);
    }
    cOverlayController* mOwner;
};

cOverlayController::cOverlayController()
    : cOverlayController(false)
{
}

cOverlayController::cOverlayController(const bool& passThrough)
    : mControls(new tControls(0))
    , mRoot(new cOverlayControlContainer())
    , mAutoHide(new zebCore::cBoolean(true))
    , mAnimator(new cOverlayControlAnimator())
    , mAnyMouseOver(new zebUtilities::cBooleanOperators(false))
    , mPassThrough(passThrough)
    , mMouse(new cOverlayMouseController(this))
    , mGesture(new cOverlayGestureController(this))
{
    mMouse->setEnabled(getEnabled());
    mGesture->setEnabled(getEnabled());
    mRoot->getRepaintRequest()->addPropertyChangeListener(this);
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mControls.get());
}

cOverlayController::~cOverlayController()
{
    setList(nullptr);
    mRoot->getRepaintRequest()->removePropertyChangeListener(this);
    if (mRenderer)
        unbindRenderer(mRenderer.get());
    mMouse->mOwner = nullptr;
    mGesture->mOwner = nullptr;
    if (cWindow* window = mDockWindow.get())
        window->getActive()->removePropertyChangeListener(this);
    if (cWindow* other = mOtherWindow.get())
        other->getActive()->removeVetoableChangeListener(this);
}

bool cOverlayController::setEnabled(zebCore::cBoolean* enabled)
{
    if (!cController::setEnabled(enabled))
        return false;
    mMouse->setEnabled(enabled);
    mGesture->setEnabled(enabled);
    return true;
}

void cOverlayController::unbindRenderer(cOverlayControlRenderer* renderer)
{
    if (cComponent* component = renderer->getView())
        component->removeKeyEventListener(this);
    mGesture->setGestureEventProducer(nullptr, false);
    mMouse->setMouseEventProducer(nullptr, false);
    mMouse->setMouseMotionEventProducer(nullptr, false);
    unbindComponent();
}

bool cOverlayController::setRenderer(cOverlayControlRenderer* renderer)
{
    const zebTypes::tPointer<cOverlayControlRenderer> old(mRenderer.get());
    mRenderer = renderer;
    if (old) {
        unbindRenderer(old.get());
        if (mDock) {
            mDock->setBounds(nullptr);
            mDockLayout->setRectangle(nullptr);
        }
    }
    cGraphicsView* view = mRenderer ? mRenderer->getView() : nullptr;
    if (view == nullptr)
        return true;
    view->addKeyEventListener(this);
    mGesture->setGestureEventProducer(view, true);
    mMouse->setMouseEventProducer(view, true);
    mMouse->setMouseMotionEventProducer(view, true);
    bindComponent(view);
    if (mDock) {
        mDock->setBounds(view->getBounds());
        mDockLayout->setRectangle(view->getBounds());
    }
    return true;
}

void cOverlayController::bindComponent(cComponent* component)
{
    unbindComponent();
    mComponent = component;
    if (component == nullptr)
        return;
    component->getEffectiveVisible()->addPropertyChangeListener(this);
    mRoot->setHostComponent(component);
    component->repaint();
}

void cOverlayController::unbindComponent()
{
    if (cComponent* component = mComponent.get())
        component->getEffectiveVisible()->removePropertyChangeListener(this);
    mRoot->setHostComponent(nullptr);
    mComponent = nullptr;
}

bool cOverlayController::setControls(tControls* controls)
{
    const zebTypes::tPointer<tControls> old(mControls.get());
    mControls = controls;
    if (old)
        for (int i = 0; i < old->size(); ++i)
            detachControl(old->get(i));
    if (mControls)
        for (int i = 0; i < mControls->size(); ++i)
            attachControl(mControls->get(i));
    setList(mControls.get());
    return true;
}

bool cOverlayController::setAutoHide(zebCore::cBoolean* autoHide)
{
    if (autoHide == nullptr)
        return false;
    mAutoHide = autoHide;
    return true;
}

void cOverlayController::attachControl(cOverlayControl* control)
{
    if (control == nullptr)
        return;
    control->addPropertyChangeListener(this);
    control->getMouseOver()->addPropertyChangeListener(this);
    mAnyMouseOver->addOperand(control->getMouseOver(), zebUtilities::cBooleanOperationType::OR_OPERATION.get());
    control->setAnimator(mAnimator.get());
    mRoot->getControls()->add(control);
    if (mAutoHide->get() && control->isAutoHideEnabled())
        control->getAlpha()->set(RESTING_ALPHA);
}

void cOverlayController::detachControl(cOverlayControl* control)
{
    if (control == nullptr)
        return;
    const zebTypes::tPointer<cOverlayControl> hold(control);
    control->removePropertyChangeListener(this);
    control->getMouseOver()->removePropertyChangeListener(this);
    mAnyMouseOver->removeOperand(control->getMouseOver());
    control->setAnimator(nullptr);
    mRoot->getControls()->remove(control);
}

void cOverlayController::listAdded(zebCore::cListEvent<cOverlayControl*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (i >= 0 && i < mControls->size())
            attachControl(mControls->get(i));
}

void cOverlayController::listRemoving(zebCore::cListEvent<cOverlayControl*>* event)
{
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (i >= 0 && i < mControls->size())
            detachControl(mControls->get(i));
}

void cOverlayController::listElementChanging(zebCore::cListEvent<cOverlayControl*>* event) { listRemoving(event); }

void cOverlayController::listElementChanged(zebCore::cListEvent<cOverlayControl*>* event) { listAdded(event); }

void cOverlayController::fade(cOverlayControl* control, float target, bool animated)
{
    if (control == nullptr || !mAutoHide->get() || !control->isAutoHideEnabled())
        return;
    mAnimator->stopAnimation(control);
    if (animated)
        mAnimator->animateAlpha(control, target, nullptr);
    else
        control->getAlpha()->set(target);
}

void cOverlayController::fadeAll(float target, bool animated)
{
    if (!mControls)
        return;
    const zebTypes::tPointer<tControls> controls(mControls.get());
    for (int i = 0; i < controls->size(); ++i)
        fade(controls->get(i), target, animated);
}

void cOverlayController::renderControls()
{
    if (!mRenderer || !mControls)
        return;
    mRenderer->beginRendering();
    if (mRoot->isInvalid())
        mRoot->validate(mRenderer.get());
    mRoot->renderContainer(mRenderer.get(), true, 1.0f, 0, 0, false);
    mRenderer->endRendering();
}

cOverlayControlDock* cOverlayController::createDock(cWindow* window, const zebMath::cPoint2<int>& offset,
                                                    cWindow* otherWindow)
{
    if (mDock || window == nullptr)
        return nullptr;
    mDock = new cOverlayControlDock();
    mControls->add(mDock.get());
    mDockLayout = new cRectangleLayoutManager();
    if (cComponent* view = mRenderer ? mRenderer->getView() : nullptr) {
        mDock->setBounds(view->getBounds());
        mDockLayout->setRectangle(view->getBounds());
    }
    mDockLayout->addRectangleLayout(mDock->getRectangle(), cHorizontalAlignmentType::CENTER.get(),
                                    cVerticalAlignmentType::BOTTOM.get(),
                                    new zebMath::cPoint2<int>(offset.x, offset.y), false, false);
    mDockWindow = window;
    window->getActive()->addPropertyChangeListener(this);
    if (otherWindow != nullptr) {
        mOtherWindow = otherWindow;
        otherWindow->getActive()->addVetoableChangeListener(this);
    }
    return mDock.get();
}

cOverlayControlDock* cOverlayController::addDock()
{
    auto* dock = new cOverlayControlDock();
    mControls->add(dock);
    return dock;
}

zebMath::cRectangle<int>* cOverlayController::getControlBounds(cOverlayControl* control) const
{
    return mRoot->getControlRectangle(control);
}

bool cOverlayController::keyEventOccurred(const cKeyEvent* event) { return mRoot->keyEvent(event); }

bool cOverlayController::gestureEvent(const cGestureEvent* event)
{
    if (mRoot->gestureEvent(event) == nullptr)
        return false;
    // The producer's event: consumed so that the view's later listeners do not get it.
    const_cast<cGestureEvent*>(event)->consume();
    return true;
}

bool cOverlayController::claimsGesture() { return mRoot->acceptsScrollEvent(nullptr); }

void cOverlayController::claimedGestureEvent(const cGestureEvent* event) { mRoot->scrollEvent(event); }

void cOverlayController::mouseEvent(cMouseEvent* event)
{
    mRoot->mouseEvent(event);
    if (!mPassThrough && mAnyMouseOver->get())
        event->consume();
}

void cOverlayController::mouseMotionEvent(cMouseEvent* event)
{
    mRoot->mouseMotionEvent(event);
    if (mAnyMouseOver->get()) {
        if (!mPassThrough)
            mMouse->captureMouse();
        if (cComponent* component = mComponent.get())
            component->setMouseCursor(mRoot->getCursor());
    } else if (mMouse->hasMouseCapture()) {
        mMouse->releaseMouseCapture();
    }
    if (event->getType() == cMouseEventType::EXITED.get())
        fadeAll(RESTING_ALPHA, true);
}

void cOverlayController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    cComponent* component = mComponent.get();
    if (source == mRoot->getRepaintRequest()) {
        if (mRoot->getRepaintRequest()->get() && component != nullptr) {
            if (mRoot->isRepaintAll())
                component->repaintImmediately();
            else
                component->repaint();
        }
        return;
    }
    if (component != nullptr && source == component->getEffectiveVisible())
        return;
    if (cWindow* window = mDockWindow.get())
        if (source == window->getActive()) {
            if (mDock)
                mDock->requestShown(window->getActive()->get());
            return;
        }
    const auto* changed = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    if (changed == nullptr || !mControls)
        return;
    for (int i = 0; i < mControls->size(); ++i) {
        cOverlayControl* control = mControls->get(i);
        if (control == nullptr)
            continue;
        if (changed != control->getRepaintRequest() && changed != control->getVisible() &&
            changed != control->getMouseOver())
            continue;
        if (control->getMouseOver()->get())
            fade(control, 1.0f, false);
        else
            fade(control, RESTING_ALPHA, true);
        return;
    }
}

bool cOverlayController::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    if (!mDock || event == nullptr)
        return false;
    const auto* proposed = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    if (proposed == nullptr || !proposed->get() || !(mDock->isModal() || mDock->hasModalDescendant()))
        return false;
    if (cWindow* window = mDockWindow.get())
        window->getActive()->set(true);
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayController, ZEB_FACTORY(zebUI::cOverlayController), zebUtilities::cController,
                 zebUI::cKeyEventListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener,
                 zebCore::cListListener<zebUI::cOverlayControl*>)
