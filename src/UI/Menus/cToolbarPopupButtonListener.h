#pragma once

#include <cstdint>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "UI/Menus/cToolbarButtonListener.h"
#include "UI/Menus/cToolbarItemListener.h"

namespace zebUI {

class cToolbarButton;
class cToolbarPopupButton;

// Follows one toolbar popup button: its selected-index number (value changes and replacement),
// and, through one button listener per choice, each choice's enabled value and text, told with
// the choice's index. The choices are followed as the list changes or is replaced: the button
// listeners are made anew for the choices then present and buttonsChanged is told, so indices
// always name the choices shown.
class cToolbarPopupButtonListener : public virtual zebCore::cEventListener,
                                    public cListenerAdaptor<cToolbarPopupButtonListener, cToolbarPopupButton>
{
public:
    ZEB_DECLARE_CLASS(cToolbarPopupButtonListener)
    class cToolbarPopupButtonListenerChangeListener;
    using Adaptor = cListenerAdaptor<cToolbarPopupButtonListener, cToolbarPopupButton>;
    using tButtonList = zebCore::cArrayList<cToolbarButton*>;
    enum : std::uint32_t
    {
        SELECTED_INDEX = 1u << 0,
        BUTTON_ENABLED = 1u << 1,
        BUTTON_TEXT = 1u << 2,
    };

    // Follows one choice's enabled value and text for its owner, with the choice's index.
    class cToolbarPopupButtonButtonListener : public cToolbarItemListener, public cToolbarButtonListener
    {
    public:
        ZEB_DECLARE_CLASS(cToolbarPopupButtonButtonListener)
        cToolbarPopupButtonButtonListener(cToolbarPopupButtonListener* owner, cToolbarButton* button, const int& index);
        ~cToolbarPopupButtonButtonListener() override;

        void enabledChanged(zebCore::cPropertyChangeEvent* event) override;
        void textChanged(zebCore::cPropertyChangeEvent* event) override;
        int getIndex() const { return mIndex; }

    private:
        cToolbarPopupButtonListener* mOwner;
        int mIndex;
    };

    cToolbarPopupButtonListener();
    ~cToolbarPopupButtonListener() override;

    cToolbarPopupButton* getToolbarPopupButton() const { return Adaptor::getObserved(); }
    void setToolbarPopupButton(cToolbarPopupButton* popup);

    ZEB_LISTENER_FLAG(SelectedIndex, SELECTED_INDEX)
    ZEB_LISTENER_FLAG(ButtonEnabled, BUTTON_ENABLED)
    ZEB_LISTENER_FLAG(ButtonText, BUTTON_TEXT)

    virtual void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void buttonEnabledChanged(const int& index, zebCore::cPropertyChangeEvent* event) {}
    virtual void buttonTextChanged(const int& index, zebCore::cPropertyChangeEvent* event) {}
    // The choices changed, or their list was replaced.
    virtual void buttonsChanged() {}

    // One per choice followed, in order (null while no popup button is followed).
    zebCore::cArrayList<cToolbarPopupButtonButtonListener*>* getButtonListeners() const { return mButtonListeners.get(); }

private:
    void followButtons(tButtonList* buttons);
    void makeButtonListeners();

    static const Adaptor::tTable TABLE;
    zebTypes::tPointer<zebCore::cArrayList<cToolbarPopupButtonButtonListener*>> mButtonListeners;
    zebTypes::tSoftPointer<tButtonList> mButtons;
};

} // namespace zebUI
