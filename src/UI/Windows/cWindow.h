#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Imaging/Images/cImage.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/cResizePolicyType.h"

namespace zebUI {

class cMenuBar;
class cToolbar;

// The platform-free model of a top-level window: a container whose bounds are the window's
// frame on the screen (title bar included; x as the screen gives it, y downward from the top
// of the screen's visible frame), with observable window properties. Its peer mirrors it on a
// kit window and writes the user's moves, resizes, closes and the like back into it. A window
// and its peer may be made on another thread while the window is not displayable; every
// change that reaches the screen happens on the main thread.
class cWindow : public cContainer
{
public:
    ZEB_DECLARE_CLASS(cWindow)
    static const zebCore::cProperty* ACTIVE_PROPERTY;
    static const zebCore::cProperty* BACKGROUND_COLOR_PROPERTY;
    static const zebCore::cProperty* BACKGROUND_IMAGE_PROPERTY;
    static const zebCore::cProperty* BACKGROUND_IMAGE_RESIZE_POLICY_PROPERTY;
    static const zebCore::cProperty* CENTERED_PROPERTY;
    static const zebCore::cProperty* CLOSED_PROPERTY;
    static const zebCore::cProperty* CLOSE_BUTTON_ENABLED_PROPERTY;
    static const zebCore::cProperty* DOCUMENT_EDITED_PROPERTY;
    static const zebCore::cProperty* FULLSCREEN_AVAILABLE_PROPERTY;
    static const zebCore::cProperty* FULLSCREEN_ENABLED_PROPERTY;
    static const zebCore::cProperty* FOCUSED_COMPONENT_PROPERTY;
    static const zebCore::cProperty* MAXIMIZED_PROPERTY;
    static const zebCore::cProperty* MINIMIZED_PROPERTY;
    static const zebCore::cProperty* MENU_BAR_PROPERTY;
    static const zebCore::cProperty* TITLE_PROPERTY;
    static const zebCore::cProperty* RESIZABLE_PROPERTY;
    static const zebCore::cProperty* TOOLBAR_PROPERTY;
    static const zebCore::cProperty* CANCELABLE_PROPERTY;

    explicit cWindow(const zebCore::cString& title = zebCore::cString());
    ~cWindow() override;

    // Setters of value objects: the object held already changes nothing (true); another one
    // replaces it and fires the property change. Booleans, title and resize policy refuse null.
    zebCore::cBoolean* getActive() const { return mActive.get(); }
    bool setActive(zebCore::cBoolean* active);
    zebMath::cColor3<unsigned char>* getBackgroundColor() const { return mBackgroundColor.get(); }
    bool setBackgroundColor(zebMath::cColor3<unsigned char>* color);
    zebImaging::cImage<unsigned char>* getBackgroundImage() const { return mBackgroundImage.get(); }
    bool setBackgroundImage(zebImaging::cImage<unsigned char>* image);
    const cResizePolicyType* getBackgroundImageResizePolicy() const { return mBackgroundImageResizePolicy.get(); }
    bool setBackgroundImageResizePolicy(const cResizePolicyType* policy);
    zebCore::cBoolean* getCentered() const { return mCentered.get(); }
    bool setCentered(zebCore::cBoolean* centered);
    cComponent* getOwnerComponent() const { return mOwnerComponent.get(); }
    // Held weakly; no event.
    bool setOwnerComponent(cComponent* owner);
    zebCore::cBoolean* getClosed() const { return mClosed.get(); }
    bool setClosed(zebCore::cBoolean* closed);
    zebCore::cBoolean* getCloseButtonEnabled() const { return mCloseButtonEnabled.get(); }
    bool setCloseButtonEnabled(zebCore::cBoolean* enabled);
    zebCore::cBoolean* getDocumentEdited() const { return mDocumentEdited.get(); }
    bool setDocumentEdited(zebCore::cBoolean* edited);
    zebCore::cBoolean* getFullscreenAvailable() const { return mFullscreenAvailable.get(); }
    bool setFullscreenAvailable(zebCore::cBoolean* available);
    zebCore::cBoolean* getFullscreenEnabled() const { return mFullscreenEnabled.get(); }
    bool setFullscreenEnabled(zebCore::cBoolean* enabled);
    cComponent* getFocusedComponent() const { return mFocusedComponent.get(); }
    // Held weakly. Fires with the old value none every time, also for the component already
    // held; none clears the reference and fires nothing.
    bool setFocusedComponent(cComponent* component);
    zebCore::cBoolean* getMaximized() const { return mMaximized.get(); }
    bool setMaximized(zebCore::cBoolean* maximized);
    zebCore::cBoolean* getMinimized() const { return mMinimized.get(); }
    bool setMinimized(zebCore::cBoolean* minimized);
    cMenuBar* getMenuBar() const { return mMenuBar.get(); }
    // The old bar leaves (not displayable, no window), the new one joins (this window, the
    // window's displayable value); also when the same bar is set again.
    bool setMenuBar(cMenuBar* menuBar);
    zebCore::cString* getTitle() const { return mTitle.get(); }
    bool setTitle(zebCore::cString* title);
    zebCore::cBoolean* getResizable() const { return mResizable.get(); }
    bool setResizable(zebCore::cBoolean* resizable);
    cToolbar* getToolbar() const { return mToolbar.get(); }
    // As setMenuBar.
    bool setToolbar(cToolbar* toolbar);
    zebCore::cCancelable* getCancelable() const { return mCancelable.get(); }
    bool setCancelable(zebCore::cCancelable* cancelable);

    // Centres the window over its owner component, or on the screen of its owner window or of
    // itself; nothing when there is no such screen.
    void center();
    // Drawing of the window waits until its next display pass (through its peer).
    void disableScreenUpdates();
    void enableScreenUpdates() {}
    // Makes the window key and brings it to the front (through its peer).
    void toFront();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    // The container's, then the bars follow, then a centred window centres itself.
    void updateDisplayable() override;

private:
    zebTypes::tPointer<zebCore::cBoolean> mActive;
    zebTypes::tPointer<zebMath::cColor3<unsigned char>> mBackgroundColor;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> mBackgroundImage;
    zebTypes::tPointer<const cResizePolicyType> mBackgroundImageResizePolicy;
    zebTypes::tPointer<zebCore::cBoolean> mCentered;
    zebTypes::tSoftPointer<cComponent> mOwnerComponent;
    zebTypes::tPointer<zebCore::cBoolean> mClosed;
    zebTypes::tPointer<zebCore::cBoolean> mCloseButtonEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mDocumentEdited;
    zebTypes::tPointer<zebCore::cBoolean> mFullscreenAvailable;
    zebTypes::tPointer<zebCore::cBoolean> mFullscreenEnabled;
    zebTypes::tSoftPointer<cComponent> mFocusedComponent;
    zebTypes::tPointer<zebCore::cBoolean> mMaximized;
    zebTypes::tPointer<zebCore::cBoolean> mMinimized;
    zebTypes::tPointer<cMenuBar> mMenuBar;
    zebTypes::tPointer<zebCore::cString> mTitle;
    zebTypes::tPointer<zebCore::cBoolean> mResizable;
    zebTypes::tPointer<cToolbar> mToolbar;
    zebTypes::tPointer<zebCore::cCancelable> mCancelable;
};

} // namespace zebUI
