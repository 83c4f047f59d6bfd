/*
 * Follows a popup button at three levels: the table row covers the selected index, the change
 * listener hears the list of choices, and one button listener per choice hears its enabled value
 * and text. followButtons moves the list subscription and makeButtonListeners rebuilds the button
 * listeners from the list stored there, so the first must run before the second. When the list
 * changes or is replaced, buttonsChanged is told after the rebuild, so an override finds listeners
 * that match the new choices.
 */
#include "UI/Menus/cToolbarPopupButtonListener.h"

#include "Core/Collections/cListEventListener.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarPopupButton.h"

namespace zebUI {

class cToolbarPopupButtonListener::cToolbarPopupButtonListenerChangeListener final
    : public cListenerAdaptorChangeListener<cToolbarPopupButtonListener, cToolbarPopupButton>,
      public zebCore::cListEventListener<cToolbarButton*>
{
public:
    ZEB_DECLARE_CLASS(cToolbarPopupButtonListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    // Nothing to do yet: the rebuild has to read the list as it is after the change.
    void listChanging(zebCore::cListEvent<cToolbarButton*>*) override {}
    void listChanged(zebCore::cListEvent<cToolbarButton*>*) override
    {
        if (cToolbarPopupButtonListener* owner = getOwner()) {
            // All button listeners are rebuilt because one edit can shift many indices: removing
            // choice 0 of three turns choices 1 and 2 into 0 and 1.
            owner->makeButtonListeners();
            owner->buttonsChanged();
        }
    }
};

namespace toolbarPopupButtonListenerFile {
namespace {

using tRow = cToolbarPopupButtonListener::Adaptor::tRow;
using L = cToolbarPopupButtonListener;

// BUTTON_ENABLED and BUTTON_TEXT have no rows, as those events come from the choices and not from
// the popup button; the button listeners test these bits themselves.
constexpr tRow ROWS[] = {
    tRow::value<&cToolbarPopupButton::getSelectedIndex>(&cToolbarPopupButton::SELECTED_INDEX_PROPERTY)
        .changed(L::SELECTED_INDEX, &L::selectedIndexChanged),
};

} // namespace
} // namespace toolbarPopupButtonListenerFile

// The choices are followed through the hooks: their list, and one button listener each.
constinit const cToolbarPopupButtonListener::Adaptor::tTable cToolbarPopupButtonListener::TABLE{
    .rows = toolbarPopupButtonListenerFile::ROWS,
    .follow =
        [](cToolbarPopupButtonListener* adaptor, cToolbarPopupButton* popup) {
            // A null popup button passes a null list, which ends the list subscription and leaves
            // no button listeners. buttonsChanged is not told from this hook.
            adaptor->followButtons(popup != nullptr ? popup->getButtons() : nullptr);
            adaptor->makeButtonListeners();
        },
    .replaced =
        [](cToolbarPopupButtonListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            // Replacing another object, such as the button type, leaves the choices as they are.
            if (event->getProperty() != cToolbarPopupButton::BUTTONS_PROPERTY)
                return;
            adaptor->followButtons(adaptor->getToolbarPopupButton()->getButtons());
            adaptor->makeButtonListeners();
            adaptor->buttonsChanged();
        },
};

cToolbarPopupButtonListener::cToolbarPopupButtonListener()
    : Adaptor(TABLE, new cToolbarPopupButtonListenerChangeListener(this))
{
}

cToolbarPopupButtonListener::~cToolbarPopupButtonListener()
{
    setToolbarPopupButton(nullptr);
    // Does nothing if no list is followed any more, since both tests in followButtons then fail.
    followButtons(nullptr);
    // The button listeners hold a plain pointer to this object, so they are dropped while it is
    // still whole.
    mButtonListeners = nullptr;
}

void cToolbarPopupButtonListener::setToolbarPopupButton(cToolbarPopupButton* popup)
{
    Adaptor::retarget(popup);
}

// Keeps the change listener on one list at a time. Going from list A to B removes it from A and
// adds it to B; passing A again does neither, so it is never added twice; passing null only
// removes it.
void cToolbarPopupButtonListener::followButtons(tButtonList* buttons)
{
    auto* listener = Adaptor::getChangeListener<cToolbarPopupButtonListenerChangeListener>();
    if (tButtonList* followed = mButtons.get(); followed != buttons && followed != nullptr)
        followed->removeListEventListener(listener);
    if (buttons != nullptr && buttons != mButtons.get())
        buttons->addListEventListener(listener);
    // Stored last, because both tests above compare with the list followed until now.
    mButtons = buttons;
}

void cToolbarPopupButtonListener::makeButtonListeners()
{
    // The old listeners leave their buttons as they go.
    mButtonListeners = nullptr;
    tButtonList* buttons = mButtons.get();
    if (getToolbarPopupButton() == nullptr || buttons == nullptr)
        return;
    // An empty list of choices gives an empty list of listeners, not null.
    mButtonListeners = new zebCore::cArrayList<cToolbarPopupButtonButtonListener*>(0);
    for (int i = 0; i < buttons->size(); ++i) {
        // The local pointer holds the new listener until it has been added to the list.
        zebTypes::tPointer<cToolbarPopupButtonButtonListener> listener(
            new cToolbarPopupButtonButtonListener(this, buttons->get(i), i));
        mButtonListeners->add(listener.get());
    }
}

// Both bases are set to the same button: the enabled value is followed through the toolbar item
// half, the text through the toolbar button half.
cToolbarPopupButtonListener::cToolbarPopupButtonButtonListener::cToolbarPopupButtonButtonListener(
    cToolbarPopupButtonListener* owner, cToolbarButton* button, const int& index)
    : mOwner(owner)
    , mIndex(index)
{
    setEnabledListenerEnabled(true);
    setTextListenerEnabled(true);
    setToolbarItem(button);
    setToolbarButton(button);
}

cToolbarPopupButtonListener::cToolbarPopupButtonButtonListener::~cToolbarPopupButtonButtonListener()
{
    // Detaches both halves while this class's overrides are still in place; the base destructors
    // would do so only later.
    setToolbarItem(nullptr);
    setToolbarButton(nullptr);
}

void cToolbarPopupButtonListener::cToolbarPopupButtonButtonListener::enabledChanged(zebCore::cPropertyChangeEvent* event)
{
    // The owner's bit is read at each event, so switching it takes effect without making the
    // button listeners anew.
    if (mOwner->isButtonEnabledListenerEnabled())
        mOwner->buttonEnabledChanged(mIndex, event);
}

void cToolbarPopupButtonListener::cToolbarPopupButtonButtonListener::textChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mOwner->isButtonTextListenerEnabled())
        mOwner->buttonTextChanged(mIndex, event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolbarPopupButtonListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cToolbarPopupButtonListener::cToolbarPopupButtonListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener,
                 zebCore::cListEventListener<zebUI::cToolbarButton*>)
ZEB_DEFINE_CLASS(zebUI::cToolbarPopupButtonListener::cToolbarPopupButtonButtonListener, ZEB_NO_FACTORY,
                 zebUI::cToolbarButtonListener)
