/*
 * Builds a button's value objects and its native peer, and sends each replacement of a value
 * object through the observed property store before firing the matching typed event. The generic
 * property access casts title and colour values and hands them to the typed setters, so both ways
 * in keep the same rules. Constructors with a createPeer flag let a derived class install its own
 * peer.
 */
#include "UI/Controls/cButton.h"

#include "UI/Controls/cNativeButton.h"

namespace zebUI {

cButton::cButton()
    : cButton(true)
{
}

cButton::cButton(const zebCore::cStringBase& text)
    : cButton(true, text)
{
}

// Needs its own overload: a literal would otherwise convert to bool, a built-in conversion that
// ranks above one to a string class, and pick the createPeer form.
cButton::cButton(const char* text)
    : cButton(true, zebCore::cStringBase(text))
{
}

cButton::cButton(zebCore::cString* text)
    : cComponent(false)
    , cActionEventProducer(cComponent::getEnabled())
    , mText(text != nullptr ? text : new zebCore::cString())
    , mFocused(new zebCore::cBoolean(false))
{
    // The command is a separate string, so editing the title in place leaves it alone, and setText
    // finds no shared object to carry over.
    setActionCommand(new zebCore::cString(*mText));
    setNativeComponent(new cNativeButton(this));
}

cButton::cButton(const bool& createPeer)
    : cComponent(false)
    , cActionEventProducer(cComponent::getEnabled())
    , mText(new zebCore::cString())
    , mFocused(new zebCore::cBoolean(false))
{
    if (createPeer)
        setNativeComponent(new cNativeButton(this));
}

cButton::cButton(const bool& createPeer, const zebCore::cStringBase& text)
    : cComponent(false)
    , cActionEventProducer(cComponent::getEnabled())
    , mText(new zebCore::cString(text))
    , mFocused(new zebCore::cBoolean(false))
{
    setActionCommand(new zebCore::cString(text));
    if (createPeer)
        setNativeComponent(new cNativeButton(this));
}

cButton::~cButton() = default;

bool cButton::setText(zebCore::cString* text)
{
    if (text == nullptr)
        return false;
    // Compares addresses, not texts, and has to run before the store: afterwards mText may hold
    // the new string and the link to the command could no longer be seen.
    const bool commandIsText = getActionCommand() == mText.get();
    // Kept only for comparison and never read through, since the store may release the old string.
    const zebCore::cString* before = mText.get();
    const bool stored = setObjectProperty(this, TEXT_PROPERTY, mText, text);
    if (stored && commandIsText)
        setActionCommand(text);
    // The event depends on the object having changed: setText(getText()) leaves the same address
    // and fires nothing.
    if (stored && mText.get() != before)
        textChanged.fire(*mText);
    return stored;
}

bool cButton::setTextColor(zebMath::cColor4<unsigned char>* color)
{
    const zebMath::cColor4<unsigned char>* before = mTextColor.get();
    setObjectProperty(this, TEXT_COLOR_PROPERTY, mTextColor, color);
    // Passes the pointer itself, because a cleared colour has no value to refer to.
    if (mTextColor.get() != before)
        textColorChanged.fire(mTextColor.get());
    return true;
}

bool cButton::setFocused(zebCore::cBoolean* focused)
{
    const zebCore::cBoolean* before = mFocused.get();
    if (!setNonNullObjectProperty(this, FOCUSED_PROPERTY, mFocused, focused))
        return false;
    if (mFocused.get() != before)
        focusedChanged.fire(mFocused->get());
    return true;
}

zebCore::cObject* cButton::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == TEXT_PROPERTY)
        return mText.get();
    if (property == TEXT_COLOR_PROPERTY)
        return mTextColor.get();
    return cComponent::getPropertyValue(property);
}

// A value of another class casts to null, which has different results: the title is refused and
// stays, while the colour is cleared.
bool cButton::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == TEXT_PROPERTY)
        return setText(dynamic_cast<zebCore::cString*>(value));
    if (property == TEXT_COLOR_PROPERTY)
        return setTextColor(dynamic_cast<zebMath::cColor4<unsigned char>*>(value));
    return cComponent::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cButton, ZEB_FACTORY(zebUI::cButton), zebUI::cComponent, zebUI::cActionEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cButton, TEXT_PROPERTY, "text", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cButton, TEXT_COLOR_PROPERTY, "text color", zebMath::cColor4<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cButton, FOCUSED_PROPERTY, "focused", zebCore::cBoolean, nullptr, nullptr)
