#include "UI/Windows/cWindowListener.h"

#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

using zebCore::cPropertyChangeEvent;

using tValueOf = zebCore::cEventProducer* (*)(cWindow*);
using tChanged = void (cWindowListener::*)(cPropertyChangeEvent*);
using tChanging = bool (cWindowListener::*)(cPropertyChangeEvent*);

// A window value that is an observable object of its own: its property, where the window
// keeps it, the bits of its change and veto subscriptions (-1: none) and its callbacks. In
// the order in which the source of a change is looked for.
struct sValue
{
    const zebCore::cProperty* const* property;
    tValueOf valueOf;
    int changedBit;
    int vetoBit;
    tChanged changed;
    tChanging changing;
    tChanged cancelled;
};

#define ZEB_BOOLEAN_VALUE(Property, Getter, changedBit, vetoBit, Name)                                            \
    sValue                                                                                                           \
    {                                                                                                                \
        &cWindow::Property, [](cWindow* w) -> zebCore::cEventProducer* { return w->Getter(); }, changedBit,        \
            vetoBit, &cWindowListener::Name##Changed, &cWindowListener::Name##Changing,                              \
            &cWindowListener::Name##ChangeCancelled                                                                  \
    }

const sValue VALUES[] = {
    ZEB_BOOLEAN_VALUE(ACTIVE_PROPERTY, getActive, 0, 1, active),
    {&cWindow::BACKGROUND_COLOR_PROPERTY,
     [](cWindow* w) -> zebCore::cEventProducer* { return w->getBackgroundColor(); }, 2, -1,
     &cWindowListener::backgroundColorChanged, nullptr, nullptr},
    ZEB_BOOLEAN_VALUE(CLOSED_PROPERTY, getClosed, 5, 6, closed),
    ZEB_BOOLEAN_VALUE(CLOSE_BUTTON_ENABLED_PROPERTY, getCloseButtonEnabled, 7, 8, closeButtonEnabled),
    ZEB_BOOLEAN_VALUE(DOCUMENT_EDITED_PROPERTY, getDocumentEdited, 9, 10, documentEdited),
    ZEB_BOOLEAN_VALUE(FULLSCREEN_AVAILABLE_PROPERTY, getFullscreenAvailable, 11, 12, fullscreenAvailable),
    ZEB_BOOLEAN_VALUE(FULLSCREEN_ENABLED_PROPERTY, getFullscreenEnabled, 13, 14, fullscreenEnabled),
    ZEB_BOOLEAN_VALUE(MAXIMIZED_PROPERTY, getMaximized, 16, 17, maximized),
    ZEB_BOOLEAN_VALUE(MINIMIZED_PROPERTY, getMinimized, 19, 20, minimized),
    // The title's second subscription is a modifiable one (bit 22).
    {&cWindow::TITLE_PROPERTY, [](cWindow* w) -> zebCore::cEventProducer* { return w->getTitle(); }, 21, -1,
     &cWindowListener::titleChanged, nullptr, nullptr},
    ZEB_BOOLEAN_VALUE(RESIZABLE_PROPERTY, getResizable, 23, 24, resizable),
};

#undef ZEB_BOOLEAN_VALUE

constexpr int TITLE_MODIFIABLE_BIT = 22;
constexpr int BACKGROUND_IMAGE_BIT = 3;
constexpr int BACKGROUND_IMAGE_RESIZE_POLICY_BIT = 4;
constexpr int FOCUSED_COMPONENT_BIT = 15;
constexpr int MENU_BAR_BIT = 18;
constexpr int TOOLBAR_BIT = 25;

// The value whose change or veto subscription the bit stands for, or null.
const sValue* valueOfBit(int bit, bool& veto)
{
    for (const sValue& v : VALUES) {
        if (v.changedBit == bit) {
            veto = false;
            return &v;
        }
        if (v.vetoBit == bit) {
            veto = true;
            return &v;
        }
    }
    return nullptr;
}

bool has(std::uint32_t flags, int bit)
{
    return bit >= 0 && (flags & (1u << bit)) != 0;
}

} // namespace

cWindowListener::cWindowListenerChangeListener::cWindowListenerChangeListener(cWindowListener* adaptor)
    : zebImaging::cImageListener<unsigned char>(SAMPLE_MODEL_LISTENING | DATA_BUFFER_LISTENING)
    , mAdaptor(adaptor)
{
}

void cWindowListener::cWindowListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    if (mAdaptor != nullptr && mAdaptor->mWindow != nullptr &&
        object == static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mAdaptor->mWindow)))
        mAdaptor->setWindow(nullptr);
}

void cWindowListener::cWindowListenerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mAdaptor != nullptr)
        mAdaptor->propertyChanged(event);
}

bool cWindowListener::cWindowListenerChangeListener::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    if (mAdaptor == nullptr || mAdaptor->mWindow == nullptr)
        return false;
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mAdaptor->mWindow->getTitle()))
        return mAdaptor->titleModifying(event);
    return false;
}

bool cWindowListener::cWindowListenerChangeListener::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    return mAdaptor != nullptr && mAdaptor->vetoableChanged(event);
}

void cWindowListener::cWindowListenerChangeListener::vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event)
{
    if (mAdaptor != nullptr)
        mAdaptor->vetoCancelled(event);
}

void cWindowListener::cWindowListenerChangeListener::sampleModelChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mAdaptor != nullptr)
        mAdaptor->backgroundImageChanged(event);
}

void cWindowListener::cWindowListenerChangeListener::dataBufferChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mAdaptor != nullptr)
        mAdaptor->backgroundImageChanged(event);
}

cWindowListener::cWindowListener()
    : mChangeListener(new cWindowListenerChangeListener(this))
{
}

cWindowListener::~cWindowListener()
{
    setWindow(nullptr);
    mChangeListener->mAdaptor = nullptr;
    mChangeListener = nullptr;
}

void cWindowListener::subscribe(int bit, bool on)
{
    if (mWindow == nullptr)
        return;
    if (bit == BACKGROUND_IMAGE_BIT) {
        mChangeListener->setImage(on ? mWindow->getBackgroundImage() : nullptr);
        return;
    }
    if (bit == TITLE_MODIFIABLE_BIT) {
        if (zebCore::cString* title = mWindow->getTitle()) {
            if (on)
                title->addModifiableChangeListener(mChangeListener.get());
            else
                title->removeModifiableChangeListener(mChangeListener.get());
        }
        return;
    }
    bool veto = false;
    const sValue* value = valueOfBit(bit, veto);
    zebCore::cEventProducer* object = value != nullptr ? value->valueOf(mWindow) : nullptr;
    if (object == nullptr)
        return;
    if (veto) {
        if (on)
            object->addVetoableChangeListener(mChangeListener.get());
        else
            object->removeVetoableChangeListener(mChangeListener.get());
    } else {
        if (on)
            object->addPropertyChangeListener(mChangeListener.get());
        else
            object->removePropertyChangeListener(mChangeListener.get());
    }
}

void cWindowListener::setWindow(cWindow* window)
{
    if (window == mWindow)
        return;
    if (mWindow != nullptr) {
        auto* self = static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mWindow));
        self->removeObjectListener(mChangeListener.get());
        mWindow->removePropertyChangeListener(mChangeListener.get());
        for (int bit = 0; bit < 26; ++bit)
            if (has(mFlags, bit))
                subscribe(bit, false);
    }
    mWindow = window;
    if (mWindow == nullptr)
        return;
    auto* self = static_cast<zebCore::cObject*>(static_cast<cMouseEventProducer*>(mWindow));
    self->addObjectListener(mChangeListener.get());
    mWindow->addPropertyChangeListener(mChangeListener.get());
    for (int bit = 0; bit < 26; ++bit)
        if (has(mFlags, bit))
            subscribe(bit, true);
}

void cWindowListener::setBit(int bit, bool on)
{
    if (has(mFlags, bit) == on)
        return;
    mFlags = on ? (mFlags | (1u << bit)) : (mFlags & ~(1u << bit));
    subscribe(bit, on);
}

void cWindowListener::propertyChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mWindow == nullptr || event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    // A change inside one of the window's value objects.
    for (const sValue& v : VALUES)
        if (source == v.valueOf(mWindow)) {
            (this->*v.changed)(event);
            return;
        }
    if (source != static_cast<zebCore::cEventProducer*>(mWindow))
        return;
    // The window replaced a value object.
    const zebCore::cProperty* property = event->getProperty();
    for (const sValue& v : VALUES) {
        if (property != *v.property)
            continue;
        const bool title = property == cWindow::TITLE_PROPERTY;
        auto* oldValue = dynamic_cast<zebCore::cEventProducer*>(event->getOldValue());
        auto* newValue = dynamic_cast<zebCore::cEventProducer*>(event->getNewValue());
        if (oldValue != nullptr) {
            oldValue->removePropertyChangeListener(mChangeListener.get());
            if (title)
                oldValue->removeModifiableChangeListener(mChangeListener.get());
            else
                oldValue->removeVetoableChangeListener(mChangeListener.get());
        }
        if (newValue != nullptr) {
            if (has(mFlags, v.changedBit))
                newValue->addPropertyChangeListener(mChangeListener.get());
            if (title && has(mFlags, TITLE_MODIFIABLE_BIT))
                newValue->addModifiableChangeListener(mChangeListener.get());
            if (has(mFlags, v.vetoBit))
                newValue->addVetoableChangeListener(mChangeListener.get());
        }
        if (has(mFlags, v.changedBit))
            (this->*v.changed)(event);
        return;
    }
    if (property == cWindow::BACKGROUND_IMAGE_PROPERTY) {
        mChangeListener->setImage(has(mFlags, BACKGROUND_IMAGE_BIT) ? mWindow->getBackgroundImage() : nullptr);
        backgroundImageChanged(event);
    } else if (property == cWindow::BACKGROUND_IMAGE_RESIZE_POLICY_PROPERTY) {
        if (has(mFlags, BACKGROUND_IMAGE_RESIZE_POLICY_BIT))
            backgroundImageResizePolicyChanged(event);
    } else if (property == cWindow::FOCUSED_COMPONENT_PROPERTY) {
        if (has(mFlags, FOCUSED_COMPONENT_BIT))
            focusedComponentChanged(event);
    } else if (property == cWindow::MENU_BAR_PROPERTY) {
        if (has(mFlags, MENU_BAR_BIT))
            menuBarChanged(event);
    } else if (property == cWindow::TOOLBAR_PROPERTY) {
        if (has(mFlags, TOOLBAR_BIT))
            toolbarChanged(event);
    }
}

bool cWindowListener::vetoableChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mWindow == nullptr || event == nullptr)
        return false;
    for (const sValue& v : VALUES)
        if (v.changing != nullptr && event->getSource() == v.valueOf(mWindow))
            return (this->*v.changing)(event);
    return false;
}

void cWindowListener::vetoCancelled(zebCore::cPropertyChangeEvent* event)
{
    if (mWindow == nullptr || event == nullptr)
        return;
    for (const sValue& v : VALUES)
        if (v.cancelled != nullptr && event->getSource() == v.valueOf(mWindow)) {
            (this->*v.cancelled)(event);
            return;
        }
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cWindowListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cWindowListener::cWindowListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener,
                 zebCore::cVetoableChangeListener, zebImaging::cImageListener<unsigned char>)
