#pragma once

#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Component/cComponent.h"

namespace zebUI {

// A push button: a component whose click fires one action event to its action listeners. It
// holds its title, an optional title colour (none: the theme's) and whether it is the default
// button, which Return clicks. Its action is enabled exactly when the component is. The
// toggle, image and stop-progress buttons build on it with peers of their own.
class cButton : public cComponent, public cActionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cButton)
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* TEXT_COLOR_PROPERTY;
    static const zebCore::cProperty* FOCUSED_PROPERTY;

    // An empty title; the action command is a string of its own, empty.
    cButton();
    // A copy of the text as title; the action command a separate string with the same text.
    explicit cButton(const zebCore::cStringBase& text);
    explicit cButton(const char* text);
    // The string itself as title (retained); the action command a copy of its text.
    explicit cButton(zebCore::cString* text);
    // As the forms above, with the push-button peer only when asked for: buttons with peers of
    // their own pass false.
    explicit cButton(const bool& createPeer);
    cButton(const bool& createPeer, const zebCore::cStringBase& text);
    ~cButton() override;

    // The component's enabled boolean (the action's follows it).
    using cComponent::getEnabled;
    zebCore::cString* getText() const { return mText.get(); }
    zebMath::cColor4<unsigned char>* getTextColor() const { return mTextColor.get(); }
    zebCore::cBoolean* getFocused() const { return mFocused.get(); }

    // Typed events with the new value, fired when a setter takes another value object (not for
    // the value objects' own changes): title, text colour (null when cleared), focused.
    zebCore::EventBase<const zebCore::cString&> textChanged;
    zebCore::EventBase<zebMath::cColor4<unsigned char>*> textColorChanged;
    zebCore::EventBase<bool> focusedChanged;

    // Null is refused. An action command that is the very title string follows a new one.
    bool setText(zebCore::cString* text);
    // Null clears the colour.
    bool setTextColor(zebMath::cColor4<unsigned char>* color);
    // Null is refused.
    bool setFocused(zebCore::cBoolean* focused);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<zebMath::cColor4<unsigned char>> mTextColor;
    zebTypes::tPointer<zebCore::cBoolean> mFocused;
};

} // namespace zebUI
