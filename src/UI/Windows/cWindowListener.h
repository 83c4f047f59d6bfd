#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Images/cImageListener.h"

namespace zebUI {

class cWindow;

// Follows one window: a replaced value object is announced by the window, a change inside it
// (a boolean set, the title edited, the background image redrawn) by the value object; both
// reach the same typed callback, each switched on by its own flag bit. The subscriptions move
// with the value objects. Changing callbacks answer true to veto, titleModifying answers the
// modifiable-change result; by default nothing happens and nothing is vetoed. The window is
// not retained; the adaptor lets go of it when it is destroyed.
class cWindowListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cWindowListener)

    // Listens on the adaptor's behalf (to the window and its values, the background image
    // with its sample model and data buffer).
    class cWindowListenerChangeListener : public zebCore::cObjectListener,
                                          public zebCore::cPropertyChangeListener,
                                          public zebCore::cModifiableChangeListener,
                                          public zebCore::cVetoableChangeListener,
                                          public zebImaging::cImageListener<unsigned char>
    {
    public:
        ZEB_DECLARE_CLASS(cWindowListenerChangeListener)
        explicit cWindowListenerChangeListener(cWindowListener* adaptor);
        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;
        bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;
        void vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override;
        void sampleModelChanged(zebCore::cPropertyChangeEvent* event) override;
        void dataBufferChanged(zebCore::cPropertyChangeEvent* event) override;

    private:
        friend class cWindowListener;
        cWindowListener* mAdaptor;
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

    cWindow* getWindow() const { return mWindow; }
    void setWindow(cWindow* window);

#define ZEB_WINDOW_LISTENER_BIT(Name, bit)                                                                          \
    void set##Name##Enabled(const bool& enabled) { setBit(bit, enabled); }                                          \
    bool is##Name##Enabled() const { return (mFlags & (1u << (bit))) != 0; }
    ZEB_WINDOW_LISTENER_BIT(ActiveListener, 0)
    ZEB_WINDOW_LISTENER_BIT(ActiveVetoListener, 1)
    ZEB_WINDOW_LISTENER_BIT(BackgroundColorListener, 2)
    ZEB_WINDOW_LISTENER_BIT(BackgroundImageListener, 3)
    ZEB_WINDOW_LISTENER_BIT(BackgroundImageResizePolicyListener, 4)
    ZEB_WINDOW_LISTENER_BIT(ClosedListener, 5)
    ZEB_WINDOW_LISTENER_BIT(ClosedVetoListener, 6)
    ZEB_WINDOW_LISTENER_BIT(CloseButtonEnabledListener, 7)
    ZEB_WINDOW_LISTENER_BIT(CloseButtonEnabledVetoListener, 8)
    ZEB_WINDOW_LISTENER_BIT(DocumentEditedListener, 9)
    ZEB_WINDOW_LISTENER_BIT(DocumentEditedVetoListener, 10)
    ZEB_WINDOW_LISTENER_BIT(FullscreenAvailableListener, 11)
    ZEB_WINDOW_LISTENER_BIT(FullscreenAvailableVetoListener, 12)
    ZEB_WINDOW_LISTENER_BIT(FullscreenEnabledListener, 13)
    ZEB_WINDOW_LISTENER_BIT(FullscreenEnabledVetoListener, 14)
    ZEB_WINDOW_LISTENER_BIT(FocusedComponentListener, 15)
    ZEB_WINDOW_LISTENER_BIT(MaximizedListener, 16)
    ZEB_WINDOW_LISTENER_BIT(MaximizedVetoListener, 17)
    ZEB_WINDOW_LISTENER_BIT(MenuBarListener, 18)
    ZEB_WINDOW_LISTENER_BIT(MinimizedListener, 19)
    ZEB_WINDOW_LISTENER_BIT(MinimizedVetoListener, 20)
    ZEB_WINDOW_LISTENER_BIT(TitleListener, 21)
    ZEB_WINDOW_LISTENER_BIT(TitleModifiableListener, 22)
    ZEB_WINDOW_LISTENER_BIT(ResizableListener, 23)
    ZEB_WINDOW_LISTENER_BIT(ResizableVetoListener, 24)
    ZEB_WINDOW_LISTENER_BIT(ToolbarListener, 25)
#undef ZEB_WINDOW_LISTENER_BIT

private:
    void setBit(int bit, bool on);
    // Adds or removes the bit's subscription on the window's current value object.
    void subscribe(int bit, bool on);
    void propertyChanged(zebCore::cPropertyChangeEvent* event);
    bool vetoableChanged(zebCore::cPropertyChangeEvent* event);
    void vetoCancelled(zebCore::cPropertyChangeEvent* event);

    cWindow* mWindow = nullptr;
    std::uint32_t mFlags = 0;
    zebTypes::tPointer<cWindowListenerChangeListener> mChangeListener;
};

} // namespace zebUI
