#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Controls/cImageSet.h"
#include "UI/Overlay/cOverlayControlContainer.h"

namespace zebUI {

class cComponent;
class cOverlayControlDockButton;
class cOverlayControlDockScrollingContainer;
class cOverlayControlDockSeparator;
class cOverlayControlDockVerticalContainer;

// Why a child dock is asked to hide.
enum HideReason
{
    // Another child dock of the same parent opens.
    HIDE_FOR_OTHER_DOCK = 0,
    // The dock's window went inactive.
    HIDE_FOR_COLLAPSE = 1,
    // Its dock button was activated again (or a button set to close its own dock was).
    HIDE_FOR_TOGGLE = 2,
    // A control inside that closes the dock on activation was tapped or clicked.
    HIDE_FOR_ACTIVATION = 3,
};

// A handle by which the user drags a dock: its pictures (up, down, under the pointer) and its
// place from the dock's top-left corner.
class cDragHandle : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDragHandle)

    cDragHandle(cImageSet* imageSet, const zebMath::cPoint2<float>& location);
    ~cDragHandle() override;

    cImageSet* getImageSet() const { return mImageSet.get(); }
    zebMath::cPoint2<float>* getLocation() const { return mLocation.get(); }

private:
    cDragHandle(const cDragHandle&) = delete;
    cDragHandle& operator=(const cDragHandle&) = delete;

    zebTypes::tPointer<cImageSet> mImageSet;
    zebTypes::tPointer<zebMath::cPoint2<float>> mLocation;
};

// A bar of overlay controls over a GL view (dock buttons, separators, scrolling and vertical
// dock containers) on a rounded, half-transparent background, sized to its content by the
// dock layout at every layout pass. A dock can be the child dock of another: a dock button
// of the parent opens it above the parent, and it fades in and out with reveal and hide
// through the animator of its overlay controller. A child dock can be modal (it cannot be
// hidden and blocks the other dock buttons) and any dock can carry a drag handle by which the
// user drags it away from its place, within its bounds.
class cOverlayControlDock : public cOverlayControlContainer
{
public:
    ZEB_DECLARE_CLASS(cOverlayControlDock)
    static const zebCore::cProperty* DOCK_OPACITY_PROPERTY;

    // Watches the size and visibility of the dock's children.
    class cOverlayControlDockListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cOverlayControlDockListener)
        explicit cOverlayControlDockListener(cOverlayControlDock* dock)
            : mDock(dock)
        {
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        cOverlayControlDock* mDock;
    };

    static constexpr float CORNER_RADIUS = 16.0f;
    // The background's colours (grey levels) and the drag handle's margin inside the bounds.
    static constexpr float FILL_LEVEL = 0.11f;
    static constexpr float STROKE_LEVEL = 0.41f;
    static constexpr int HANDLE_MARGIN = 20;

    // The rectangle (0, 0, 10, 10).
    cOverlayControlDock();
    explicit cOverlayControlDock(zebMath::cRectangle<int>* rectangle);
    ~cOverlayControlDock() override;

    // A dock button of the type with the text and pictures, sized to its picture times the
    // scale, appended (or inserted at the index); null without an image set.
    cOverlayControlDockButton* addButton(const zebCore::cString& text, cImageSet* imageSet, const int& type,
                                         const float& scale);
    cOverlayControlDockButton* insertButton(const int& index, const zebCore::cString& text, cImageSet* imageSet,
                                            const int& type, const float& scale);
    // A dock button that opens the child dock, which becomes this dock's child: hidden, with
    // this dock's opacity and bounds. Null without child or image set.
    cOverlayControlDockButton* addSubDockButton(cOverlayControlDock* child, const zebCore::cString& text,
                                                cImageSet* imageSet, const int& type, const float& scale);
    cOverlayControlDockButton* findSubDockButton(const cOverlayControlDock* child) const;
    void removeSubDockButton(const cOverlayControlDock* child);
    cOverlayControlDockSeparator* addSeparator();
    cOverlayControlDockScrollingContainer* addScrollingContainer();
    cOverlayControlDockVerticalContainer* addVerticalContainer();

    zebMath::cRectangle<int>* getBounds() const { return mBounds.get(); }
    // The area this dock and its child docks stay in (null: none); passed to its dock buttons.
    void setBounds(zebMath::cRectangle<int>* bounds);
    zebCore::cNumber<float>* getDockOpacity() const { return mDockOpacity.get(); }
    bool setDockOpacity(zebCore::cNumber<float>* opacity);
    cDragHandle* getDragHandle() const { return mDragHandle.get(); }
    void setDragHandle(cDragHandle* handle) { mDragHandle = handle; }
    bool isDragHandleEnabled() const { return mDragHandleEnabled; }
    void setDragHandleEnabled(const bool& enabled) { mDragHandleEnabled = enabled; }
    // Multiplies the dock's size in the drag clamp.
    float getDragClampFactor() const { return mDragClampFactor; }
    void setDragClampFactor(const float& factor) { mDragClampFactor = factor; }
    // A component whose input is off while a child dock of this dock shows where it belongs.
    cComponent* getBlockedComponent() const { return mBlockedComponent.get(); }
    void setBlockedComponent(cComponent* component);
    cOverlayControlDock* getParentDock() const { return mParentDock.get(); }
    void setParentDock(cOverlayControlDock* parent) { mParentDock = parent; }
    cOverlayControlDock* getActiveChildDock() const { return mActiveChildDock.get(); }
    cOverlayControlDock* getShownChildDock() const { return mShownChildDock.get(); }
    bool isModal() const { return mModal; }
    bool isDraggedAway() const { return mDraggedAway; }
    bool isHiding() const { return mHiding; }
    // The active child dock of a root dock, while there is one.
    static cOverlayControlDock* getModalDock();

    // Fades a visible child dock out (a modal one, or one dragged away for a collapse or an
    // activation, stays).
    void hide(const HideReason& reason);
    // Fades a hidden dock in, unless its parent has another active child dock.
    void reveal();
    // Hides the child docks of this dock's dock buttons; whether there was any.
    bool hideChildDocks(const HideReason& reason);
    // False collapses the child docks unless one is modal (then false is answered).
    bool requestShown(const bool& shown);
    bool hasModalDescendant() const;
    void setModal(const bool& modal);
    // Called on the parent: the child becomes its active child dock and is shown.
    void setActiveChildDock(cOverlayControlDock* child);
    // Back to its docked place after a drag.
    void returnToDock();

    // cOverlayControlContainer
    void validate(cOverlayControlRenderer* renderer) override;
    void paint(cOverlayControlRenderer* renderer, const bool& parentVisible, const float& parentAlpha, const int& x,
               const int& y) override;
    cOverlayControl* gestureEvent(const cGestureEvent* event) override;
    cOverlayControl* mouseEvent(cMouseEvent* event) override;
    void mouseMotionEvent(cMouseEvent* event) override;
    void attachControl(cOverlayControl* control) override;
    void detachControl(cOverlayControl* control) override;
    void controlRemoved() override;

private:
    // Runs the fade through the animator (at once without one, or when the alpha is there).
    void fade(float target, const std::function<void()>& completion);
    void finishFade();
    // After a tap or click handled by the control: a dock control that closes the dock on
    // activation closes it.
    void closeOnActivation(cOverlayControl* handler);
    // The handle under the point (in the dock's coordinates), or null.
    cDragHandle* handleAt(float x, float y) const;
    void beginDrag(float viewX, float viewY);
    void dragTo(float viewX, float viewY);
    void setParentInputEnabled(bool enabled) const;

    zebTypes::tPointer<zebCore::cNumber<float>> mDockOpacity;
    zebTypes::tPointer<zebMath::cRectangle<int>> mBounds;
    zebTypes::tPointer<cOverlayControlDockListener> mDockListener;
    bool mHiding = false;
    bool mModal = false;
    zebTypes::tPointer<cComponent> mBlockedComponent;
    zebTypes::tSoftPointer<cOverlayControlDock> mParentDock;
    zebTypes::tPointer<cOverlayControlDock> mShownChildDock;
    zebTypes::tPointer<cOverlayControlDock> mActiveChildDock;
    bool mDragHandleEnabled = false;
    zebTypes::tPointer<cDragHandle> mDragHandle;
    float mDragClampFactor = 1.0f;
    bool mDraggedAway = false;
    cDragHandle* mHoveredHandle = nullptr;
    cDragHandle* mDraggedHandle = nullptr;
    float mDragStartPointer[2] = {0, 0};
    int mDragStartLocation[2] = {0, 0};
};

} // namespace zebUI
