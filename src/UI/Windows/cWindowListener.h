#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cWindow;

// Follows one window: a replaced value object is announced by the window, a change inside it
// (a boolean set, the title edited, the background image redrawn) by the value object; both
// reach the same typed callback, each switched on by its own flag bit. The subscriptions move
// with the value objects. Changing callbacks answer true to veto, titleModifying answers the
// modifiable-change result; by default nothing happens and nothing is vetoed. A replaced
// background image is announced whatever its bit says; changes inside the image only while
// the bit is set. The window is not retained; the adaptor lets go of it when it is destroyed.
class cWindowListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cWindowListener, cWindow>
{
public:
    ZEB_DECLARE_CLASS(cWindowListener)
    class cWindowListenerChangeListener;
    using Adaptor = cListenerAdaptor<cWindowListener, cWindow>;
    enum : std::uint32_t
    {
        ACTIVE = 1u << 0,
        ACTIVE_VETO = 1u << 1,
        BACKGROUND_COLOR = 1u << 2,
        BACKGROUND_IMAGE = 1u << 3,
        BACKGROUND_IMAGE_RESIZE_POLICY = 1u << 4,
        CLOSED = 1u << 5,
        CLOSED_VETO = 1u << 6,
        CLOSE_BUTTON_ENABLED = 1u << 7,
        CLOSE_BUTTON_ENABLED_VETO = 1u << 8,
        DOCUMENT_EDITED = 1u << 9,
        DOCUMENT_EDITED_VETO = 1u << 10,
        FULLSCREEN_AVAILABLE = 1u << 11,
        FULLSCREEN_AVAILABLE_VETO = 1u << 12,
        FULLSCREEN_ENABLED = 1u << 13,
        FULLSCREEN_ENABLED_VETO = 1u << 14,
        FOCUSED_COMPONENT = 1u << 15,
        MAXIMIZED = 1u << 16,
        MAXIMIZED_VETO = 1u << 17,
        MENU_BAR = 1u << 18,
        MINIMIZED = 1u << 19,
        MINIMIZED_VETO = 1u << 20,
        TITLE = 1u << 21,
        TITLE_MODIFIABLE = 1u << 22,
        RESIZABLE = 1u << 23,
        RESIZABLE_VETO = 1u << 24,
        TOOLBAR = 1u << 25,
    };

    cWindowListener();
    ~cWindowListener() override;

    virtual void activeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool activeChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void activeChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void backgroundColorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void backgroundImageChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void backgroundImageResizePolicyChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void closedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool closedChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void closedChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void closeButtonEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool closeButtonEnabledChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void closeButtonEnabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void documentEditedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool documentEditedChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void documentEditedChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void fullscreenAvailableChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool fullscreenAvailableChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void fullscreenAvailableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void fullscreenEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool fullscreenEnabledChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void fullscreenEnabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void focusedComponentChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void maximizedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool maximizedChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void maximizedChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void menuBarChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void minimizedChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool minimizedChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void minimizedChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void titleChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool titleModifying(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void resizableChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool resizableChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void resizableChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void toolbarChanged(zebCore::cPropertyChangeEvent* event) {}

    cWindow* getWindow() const { return Adaptor::getObserved(); }
    void setWindow(cWindow* window);

    ZEB_LISTENER_FLAG(Active, ACTIVE)
    ZEB_LISTENER_FLAG(ActiveVeto, ACTIVE_VETO)
    ZEB_LISTENER_FLAG(BackgroundColor, BACKGROUND_COLOR)
    // The image's own changes: the image listener follows the window's image while it is set.
    void setBackgroundImageListenerEnabled(const bool& on);
    bool isBackgroundImageListenerEnabled() const { return Adaptor::isFlag(BACKGROUND_IMAGE); }
    ZEB_LISTENER_FLAG(BackgroundImageResizePolicy, BACKGROUND_IMAGE_RESIZE_POLICY)
    ZEB_LISTENER_FLAG(Closed, CLOSED)
    ZEB_LISTENER_FLAG(ClosedVeto, CLOSED_VETO)
    ZEB_LISTENER_FLAG(CloseButtonEnabled, CLOSE_BUTTON_ENABLED)
    ZEB_LISTENER_FLAG(CloseButtonEnabledVeto, CLOSE_BUTTON_ENABLED_VETO)
    ZEB_LISTENER_FLAG(DocumentEdited, DOCUMENT_EDITED)
    ZEB_LISTENER_FLAG(DocumentEditedVeto, DOCUMENT_EDITED_VETO)
    ZEB_LISTENER_FLAG(FullscreenAvailable, FULLSCREEN_AVAILABLE)
    ZEB_LISTENER_FLAG(FullscreenAvailableVeto, FULLSCREEN_AVAILABLE_VETO)
    ZEB_LISTENER_FLAG(FullscreenEnabled, FULLSCREEN_ENABLED)
    ZEB_LISTENER_FLAG(FullscreenEnabledVeto, FULLSCREEN_ENABLED_VETO)
    ZEB_LISTENER_FLAG(FocusedComponent, FOCUSED_COMPONENT)
    ZEB_LISTENER_FLAG(Maximized, MAXIMIZED)
    ZEB_LISTENER_FLAG(MaximizedVeto, MAXIMIZED_VETO)
    ZEB_LISTENER_FLAG(MenuBar, MENU_BAR)
    ZEB_LISTENER_FLAG(Minimized, MINIMIZED)
    ZEB_LISTENER_FLAG(MinimizedVeto, MINIMIZED_VETO)
    ZEB_LISTENER_FLAG(Title, TITLE)
    ZEB_LISTENER_FLAG(TitleModifiable, TITLE_MODIFIABLE)
    ZEB_LISTENER_FLAG(Resizable, RESIZABLE)
    ZEB_LISTENER_FLAG(ResizableVeto, RESIZABLE_VETO)
    ZEB_LISTENER_FLAG(Toolbar, TOOLBAR)

private:
    // Points the image listener at the window's background image while bit 3 is set.
    void followBackgroundImage();

    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
