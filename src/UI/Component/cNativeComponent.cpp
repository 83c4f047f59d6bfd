/*
 * Keeps one kit view in step with one model component, and holds the registry of custom cursors
 * that all components share. The view's life hangs on the displayable property:
 * displayableChanging makes, frames and attaches it before the property turns true,
 * displayableChanged drops it after the property turns false, and a cancelled change gives the new
 * view up. In between, the change callbacks carry single values from the model to the view and do
 * nothing while there is no view. The cursor registry is separate from this and has its own lock.
 */
#include "UI/Component/cNativeComponent.h"

#include <climits>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "Imaging/Files/cNativeImageLocalization.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"
#include "Platform/Thread.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeContainer.h"
#include "UI/Graphics2D/cMacCGImage.h"
#include "UI/Menus/cNativeMenu.h"

namespace zebUI {

namespace {

// The custom cursors by the type they were registered for.
struct sCustomCursors
{
    // Guards the map; each use of the map in this file takes it first.
    std::mutex lock;
    std::unordered_map<const cMouseCursorType*, zebTypes::tPointer<cCustomMouseCursor>> cursors;
};

sCustomCursors& customCursors()
{
    // Made on first use; the language makes it once even when threads race to be first.
    static sCustomCursors registry;
    return registry;
}

void registerCursor(const cMouseCursorType* type, cCustomMouseCursor* cursor)
{
    // Held while it is looked at: a cursor left unregistered goes with the caller's pool.
    zebTypes::tPointer<cCustomMouseCursor> held(cursor);
    // A cursor without a kit cursor is refused, which leaves the type free for a later try with
    // another picture.
    if (type == nullptr || !cursor->getNativeCursor())
        return;
    sCustomCursors& registry = customCursors();
    std::lock_guard<std::mutex> guard(registry.lock);
    // An entry already there is left alone. Two threads may both find a type unregistered and both
    // build a cursor; the first to get here stays and the other cursor is let go of.
    registry.cursors.try_emplace(type, cursor);
}

// An early look that spares building a picture for a type already taken. The answer can be out of
// date once the lock is released, so registerCursor decides again under the lock.
bool isRegistered(const cMouseCursorType* type)
{
    sCustomCursors& registry = customCursors();
    std::lock_guard<std::mutex> guard(registry.lock);
    return registry.cursors.count(type) != 0;
}

// Takes the position unscaled, so (8, 3) becomes (8.0, 3.0); a null hot spot gives a default-made
// point.
zebPlatform::KitPoint hotSpotOf(const zebMath::cPoint2<int>* hotSpot)
{
    return hotSpot != nullptr ? zebPlatform::KitPoint{double(hotSpot->x), double(hotSpot->y)} : zebPlatform::KitPoint{};
}

} // namespace

cCustomMouseCursor::cCustomMouseCursor(const zebImaging::cImage<unsigned char>* image,
                                       const zebMath::cPoint2<int>* hotSpot)
{
    // The picture at one point a pixel, its stored first row at the top.
    std::shared_ptr<const zebPlatform::KitImage> pixels = zebImaging::cMacCGImage<unsigned char>::createCGImage(image);
    mNativeCursor = zebPlatform::KitCursor::withImage(pixels, hotSpotOf(hotSpot));
}

// Loads the picture by name and hands it to the constructor above, so both ways build the cursor
// alike.
cCustomMouseCursor::cCustomMouseCursor(const zebCore::cString& imageName, const zebMath::cPoint2<int>* hotSpot)
    : cCustomMouseCursor(zebImaging::cNativeImageLocalization::loadImage(imageName, nullptr), hotSpot)
{
}

cCustomMouseCursor::~cCustomMouseCursor() = default;

cNativeComponent::cNativeComponent(cComponent* component, const bool& bottomUp)
    : cNativeMouseEventProducer(component, component, component, bottomUp)
    , cNativeKeyEventProducer(component, component)
{
    setComponent(component);
    setLocationListenerEnabled(true);
    // The component's size and the font's size have switches of the same name, so each call names
    // the base it means; the font's follows below.
    cComponentListener::setSizeListenerEnabled(true);
    setDisplayableListenerEnabled(true);
    setDisplayableVetoListenerEnabled(true);
    setEnabledListenerEnabled(true);
    setVisibleListenerEnabled(true);
    setToolTipTextListenerEnabled(true);
    setMouseCursorListenerEnabled(true);
    setParentListenerEnabled(true);
    setBoldListenerEnabled(true);
    setFaceListenerEnabled(true);
    setItalicListenerEnabled(true);
    cFontListener::setSizeListenerEnabled(true);
    // The widest range, 0 to INT_MAX on each axis, so the peer starts with no limit of its own.
    mNativeMaximumSize = new zebMath::cDimension2<int>(INT_MAX, INT_MAX);
    mNativeMinimumSize = new zebMath::cDimension2<int>(0, 0);
}

cNativeComponent::~cNativeComponent()
{
    mNativeMaximumSize = nullptr;
    mNativeMinimumSize = nullptr;
    // Stops following the component while this object's own members still exist.
    setComponent(nullptr);
}

void cNativeComponent::repaint()
{
    if (zebPlatform::isMainThread()) {
        if (const auto& view = getNativeView())
            view->setNeedsDisplay(true);
        return;
    }
    // Only the main thread makes and drops the view: another thread posts without looking at
    // it. The call holds the peer, so a peer let go of meanwhile is still whole when it runs;
    // it finds no view when the component left the screen.
    zebTypes::tPointer<cNativeComponent> self(this);
    zebPlatform::RunLoop::main().post([self] {
        if (const auto& view = self->getNativeView())
            view->setNeedsDisplay(true);
    });
}

void cNativeComponent::repaintImmediately()
{
    // The main thread displays the view within this call. Another thread is held until the main
    // thread has done it, so it must not hold a lock the main thread needs, or both would wait for
    // ever.
    if (zebPlatform::isMainThread()) {
        if (const auto& view = getNativeView())
            view->display();
        return;
    }
    zebTypes::tPointer<cNativeComponent> self(this);
    zebPlatform::RunLoop::main().postAndWait([self] {
        if (const auto& view = self->getNativeView())
            view->display();
    });
}

// Turns the model's bounds into the view's frame. The size and x come from the model; a parent
// with a peer supplies the y of the child in its view and an origin added to both axes. For a
// component at (10, 20) of 100 by 50, a parent answering y 130 and origin (5, 0) gives the frame
// (15, 130, 100, 50). Without a parent peer the model's y is used as it is, and without a
// component the frame is a default one.
zebPlatform::KitRect cNativeComponent::modelBoundsToFrame() const
{
    cComponent* component = getComponent();
    if (component == nullptr)
        return {};
    const zebMath::cBoundedRectangle<int>* b = component->getBounds();
    float y = static_cast<float>(b->getLocation()->y);
    zebPlatform::KitPoint origin{0, 0};
    if (cContainer* parent = component->getParent())
        if (cNativeContainer* parentPeer = parent->getNativeContainer()) {
            y = parentPeer->getChildFrameY(component);
            origin = parentPeer->getChildFrameOrigin();
        }
    return {double(b->getLocation()->x) + origin.x, double(y) + origin.y, double(b->getSize()->x), double(b->getSize()->y)};
}

void cNativeComponent::locationChanged(zebCore::cPropertyChangeEvent*)
{
    // Nothing is lost without a view: displayableChanging frames a new one from the bounds the
    // model has by then.
    if (!getNativeView())
        return;
    getNativeView()->setFrame(modelBoundsToFrame());
    repaint();
}

void cNativeComponent::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    if (isFontEvent(event)) {
        updateFont();
        return;
    }
    // The qualified name runs this class's version, even when a subclass overrides
    // locationChanged.
    cNativeComponent::locationChanged(event);
}

bool cNativeComponent::displayableVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    return displayableChanging(event);
}

void cNativeComponent::displayableVetoableChangeCancelled(zebCore::cPropertyChangeEvent* event)
{
    displayableChangeCancelled(event);
}

// Returning true refuses the change, which happens when createNativeView gives no view. A change
// to false, or an event without a boolean, passes untouched: the view must stay until the change
// has gone through, and displayableChanged drops it then.
bool cNativeComponent::displayableChanging(zebCore::cPropertyChangeEvent* event)
{
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    if (value == nullptr || !value->get())
        return false;
    mNativeView = createNativeView();
    if (!mNativeView)
        return true;
    cComponent* component = getComponent();
    if (cMenu* menu = component->getContextMenu()) {
        menu->getDisplayable()->set(true);
        mNativeView->setMenu(menu->getNativeMenu()->getNativeMenu());
    }
    mNativeView->setFrame(modelBoundsToFrame());
    // The parent may have no peer or no view yet, and the new view then stays unattached here. The
    // descendant test keeps a view that already sits somewhere inside the parent's view from being
    // moved to its top level.
    if (cContainer* parent = component->getParent())
        if (cNativeComponent* parentPeer = parent->getNativeComponent())
            if (const auto& parentView = parentPeer->getNativeView())
                if (!mNativeView->isDescendantOf(parentView.get()))
                    parentView->addSubview(mNativeView);
    // The null event will do, as mouseCursorChanged does not read it here. It comes after
    // attaching because it needs the view's window.
    mouseCursorChanged(nullptr);
    return false;
}

void cNativeComponent::displayableChanged(zebCore::cPropertyChangeEvent*)
{
    if (!getNativeView())
        return;
    cComponent* component = getComponent();
    // When the property has turned true the view already exists, so only its visibility is left to
    // set; otherwise the view goes.
    if (component != nullptr && component->getDisplayable()->get()) {
        getNativeView()->setHidden(!component->getVisible()->get());
        return;
    }
    dropNativeView();
}

// Detaches the view before destroyNativeView resets the pointer to it. That last step is virtual,
// so a subclass can join in; a second call finds no view and returns.
void cNativeComponent::dropNativeView()
{
    if (!mNativeView)
        return;
    mNativeView->removeFromSuperview();
    destroyNativeView();
}

// Detaches and releases the view directly, without calling destroyNativeView.
void cNativeComponent::displayableChangeCancelled(zebCore::cPropertyChangeEvent*)
{
    if (!mNativeView)
        return;
    mNativeView->removeFromSuperview();
    mNativeView.reset();
}

std::shared_ptr<zebPlatform::KitView> cNativeComponent::createNativeView()
{
    return nullptr;
}

void cNativeComponent::destroyNativeView()
{
    mNativeView.reset();
}

void cNativeComponent::enabledChanged(zebCore::cPropertyChangeEvent* event)
{
    // The cast gives null for a view that is not a control, which is then left alone. The new
    // value comes from the event, so an event without a boolean changes nothing.
    auto* control = dynamic_cast<zebPlatform::KitControl*>(getNativeView().get());
    auto* value = dynamic_cast<zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    if (control != nullptr && value != nullptr)
        control->setEnabled(value->get());
}

void cNativeComponent::visibleChanged(zebCore::cPropertyChangeEvent*)
{
    // Hidden is the reverse of the model's visible flag, read from the component and not from the
    // event.
    if (getNativeView() && getComponent() != nullptr)
        getNativeView()->setHidden(!getComponent()->getVisible()->get());
}

void cNativeComponent::toolTipTextChanged(zebCore::cPropertyChangeEvent*)
{
    if (getNativeView() && getComponent() != nullptr)
        getNativeView()->setToolTip(getComponent()->getToolTipText()->toStdString());
}

void cNativeComponent::mouseCursorChanged(zebCore::cPropertyChangeEvent*)
{
    // Asks the window to work out the view's cursor areas again; a view outside a window has none
    // to renew.
    if (getNativeView())
        if (zebPlatform::KitWindow* window = getNativeView()->window())
            window->invalidateCursorRectsForView(getNativeView().get());
}

// Moves the view to where its component now belongs. With no parent, or a parent without a view,
// it leaves its old superview but lives on, since mNativeView still holds it.
void cNativeComponent::parentChanged(zebCore::cPropertyChangeEvent*)
{
    cComponent* component = getComponent();
    zebPlatform::KitView* parentView = nullptr;
    if (cContainer* parent = component != nullptr ? component->getParent() : nullptr)
        if (cNativeComponent* parentPeer = parent->getNativeComponent())
            parentView = parentPeer->getNativeView().get();
    if (!mNativeView)
        return;
    if (parentView != nullptr) {
        if (!mNativeView->isDescendantOf(parentView))
            parentView->addSubview(mNativeView);
    } else if (mNativeView->superview() != nullptr) {
        mNativeView->removeFromSuperview();
    }
}

void cNativeComponent::fontChanged() { updateFont(); }
void cNativeComponent::boldChanged(zebCore::cPropertyChangeEvent*) { updateFont(); }
void cNativeComponent::faceChanged(zebCore::cPropertyChangeEvent*) { updateFont(); }
void cNativeComponent::italicChanged(zebCore::cPropertyChangeEvent*) { updateFont(); }

void cNativeComponent::updateFont()
{
    // A missing view, or one that is not a control, casts to null, which applyFontTo ignores.
    applyFontTo(dynamic_cast<zebPlatform::KitControl*>(getNativeView().get()));
}

void cNativeComponent::applyFontTo(zebPlatform::KitControl* control) const
{
    cComponent* component = getComponent();
    cFont* font = component != nullptr ? component->getFont() : nullptr;
    if (font == nullptr || control == nullptr || font->getFace() == nullptr)
        return;
    const double size = font->getSize() != nullptr ? font->getSize()->get() : zebPlatform::KitFont::systemFontSize();
    const std::string face = font->getFace()->toStdString();
    // A face that is not installed falls back to the plain system font and loses its style: bold
    // at size 14 becomes the system font at 14, not bold.
    if (!zebPlatform::KitFont::hasFamily(face)) {
        control->setFont(zebPlatform::KitFont::systemFont(size));
        return;
    }
    zebPlatform::KitFont kitFont{face, size, false, false};
    // A style flag the model does not have counts as off.
    kitFont.bold = font->getBold() != nullptr && font->getBold()->get();
    kitFont.italic = font->getItalic() != nullptr && font->getItalic()->get();
    control->setFont(kitFont);
}

void cNativeComponent::requestFocus()
{
    const std::shared_ptr<zebPlatform::KitView>& view = getNativeView();
    if (!view || view->window() == nullptr)
        return;
    // A scrolled component (a list, a table, a text area) takes the keys in the view it scrolls.
    zebPlatform::KitView* target = view.get();
    // The document is chosen only when the scroll view itself refuses the keys and the document
    // accepts them; otherwise the scroll view stays the target.
    if (auto* scroll = dynamic_cast<zebPlatform::KitScrollView*>(target); scroll != nullptr && !scroll->acceptsFirstResponder())
        if (zebPlatform::KitView* document = scroll->documentView(); document != nullptr && document->acceptsFirstResponder())
            target = document;
    view->window()->makeFirstResponder(target);
}

zebMath::cPoint2<int>* cNativeComponent::getMouseLocation() const
{
    const auto& view = getNativeView();
    if (!view || view->window() == nullptr)
        return nullptr;
    // The view's y runs upwards and the result's downwards, so y is taken from the height: in a
    // view 200 high, (12.9, 150.7) gives (12, 49). Truncation goes towards zero, so a pointer less
    // than one point outside the left or top edge reads as 0 on that axis.
    const zebPlatform::KitPoint p = view->convertPointFromView(view->window()->mouseLocationOutsideOfEventStream(), nullptr);
    return new zebMath::cPoint2<int>(static_cast<int>(std::trunc(p.x)),
                                     static_cast<int>(std::trunc(view->bounds().size.height - p.y)));
}

zebPlatform::KitWindow* cNativeComponent::getNativeWindow() const
{
    return getNativeView() ? getNativeView()->window() : nullptr;
}

std::shared_ptr<const zebPlatform::KitCursor> cNativeComponent::getNativeMouseCursor() const
{
    using zebPlatform::KitCursor;
    cComponent* component = getComponent();
    // Aliases are resolved first, because the comparisons below go by the identity of the type
    // object. Without a component the arrow type is looked up.
    const cMouseCursorType* type =
        component != nullptr ? component->getMouseCursor()->resolveAlias() : cMouseCursorType::ARROW.get();
    {
        // Custom cursors come before the standard shapes, so one registered for HAND replaces the
        // pointing hand. The handle is copied while the lock is held, so the caller's cursor
        // survives a removal by another thread.
        sCustomCursors& registry = customCursors();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto found = registry.cursors.find(type);
        if (found != registry.cursors.end() && found->second->getNativeCursor())
            return found->second->getNativeCursor();
    }
    if (type == cMouseCursorType::HAND.get())
        return KitCursor::pointingHandCursor();
    if (type == cMouseCursorType::OPEN_HAND.get())
        return KitCursor::openHandCursor();
    if (type == cMouseCursorType::CLOSED_HAND.get())
        return KitCursor::closedHandCursor();
    if (type == cMouseCursorType::ARROW_NORTH_SOUTH.get())
        return KitCursor::resizeUpDownCursor();
    if (type == cMouseCursorType::ARROW_EAST_WEST.get())
        return KitCursor::resizeLeftRightCursor();
    if (type == cMouseCursorType::IBEAM.get())
        return KitCursor::IBeamCursor();
    if (type == cMouseCursorType::CROSSHAIR.get())
        return KitCursor::crosshairCursor();
    // A type with no shape of its own above, ARROW included, gets the arrow.
    return KitCursor::arrowCursor();
}

void cNativeComponent::addCustomMouseCursor(const cMouseCursorType* type,
                                            const zebImaging::cImage<unsigned char>* image,
                                            const zebMath::cPoint2<int>* hotSpot)
{
    if (type == nullptr || isRegistered(type))
        return;
    registerCursor(type, new cCustomMouseCursor(image, hotSpot));
}

void cNativeComponent::addCustomMouseCursor(const cMouseCursorType* type, const zebCore::cString& imageName,
                                            const zebMath::cPoint2<int>* hotSpot)
{
    if (type == nullptr || isRegistered(type))
        return;
    registerCursor(type, new cCustomMouseCursor(imageName, hotSpot));
}

void cNativeComponent::removeCustomMouseCursor(const cMouseCursorType* type)
{
    // Declared before the guarded block so that it outlives the guard: it holds the cursor through
    // the erase and releases it after unlocking.
    zebTypes::tPointer<cCustomMouseCursor> removed;
    {
        sCustomCursors& registry = customCursors();
        std::lock_guard<std::mutex> guard(registry.lock);
        auto found = registry.cursors.find(type);
        if (found == registry.cursors.end())
            return;
        // Let go of outside the lock.
        removed = found->second.get();
        registry.cursors.erase(found);
    }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cCustomMouseCursor, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebUI::cNativeComponent, ZEB_NO_FACTORY, zebCore::cObject, zebUI::cNativeMouseEventProducer,
                 zebUI::cNativeKeyEventProducer, zebUI::cComponentListener)
