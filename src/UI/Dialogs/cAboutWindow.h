#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// The framework's about window: borderless, centred, of fixed size, filled by the application.
// show and hide put it on and off the screen (hidden, its kit window is closed). While its
// hide-when-inactive flag is set, it leaves the screen when another window becomes active (it
// stays displayable; a later show brings it back). Main thread only.
class cAboutWindow : public cWindow
{
public:
    ZEB_DECLARE_CLASS(cAboutWindow)

    cAboutWindow();
    ~cAboutWindow() override;

    zebCore::cBoolean* getHideWhenInactive() const { return mHideWhenInactive.get(); }
    // Refuses null.
    bool setHideWhenInactive(zebCore::cBoolean* flag);

    virtual void hide();
    virtual void show();

private:
    zebTypes::tPointer<zebCore::cBoolean> mHideWhenInactive;
};

// The about window's peer: a borderless kit window that closes outright when the model stops
// being displayable, stays out of the Windows menu, and orders itself out when it loses the
// activation while its model's flag asks for it.
class cNativeAboutWindow : public cNativeWindow
{
public:
    ZEB_DECLARE_CLASS(cNativeAboutWindow)

    explicit cNativeAboutWindow(cAboutWindow* window);

    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;
    void activeChanged(zebCore::cPropertyChangeEvent* event) override;

    void showWindow();
    void hideWindow();
};

} // namespace zebUI
