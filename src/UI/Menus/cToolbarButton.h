#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cToolbarItem.h"

namespace zebUI {

class cImageButtonImageSet;

// A clickable toolbar entry and a named action: it shows the up picture of its image set (bare
// when not bordered) or, without one, its text, and fires its action when clicked; with a
// toggled boolean it is an on/off button whose state is that boolean. Its
// action is enabled exactly when the entry is (the entry's enabled boolean is the first
// operand of the action's).
class cToolbarButton : public cToolbarItem, public cActionEventProducer
{
public:
    ZEB_DECLARE_CLASS(cToolbarButton)
    static const zebCore::cProperty* IMAGE_SET_PROPERTY;
    static const zebCore::cProperty* TEXT_PROPERTY;
    static const zebCore::cProperty* TOGGLED_PROPERTY;

    // Title and text: two new empty strings; two copies of the text (the command gets its
    // characters); or the string object itself, shared by both (the command gets a copy).
    cToolbarButton();
    explicit cToolbarButton(const zebCore::cString& text);
    explicit cToolbarButton(zebCore::cString* text);
    ~cToolbarButton() override;

    using cToolbarItem::getEnabled;
    // The entry's setter, then the action's first operand; refuses null.
    bool setEnabled(zebCore::cBoolean* enabled) override;

    cImageButtonImageSet* getImageSet() const { return mImageSet.get(); }
    // Stores the image set (null allowed; fires when it differs), then the bordered flag; true.
    bool setImageSet(cImageButtonImageSet* imageSet, const bool& bordered);
    bool isBordered() const { return mBordered; }
    // The bundle name of the image set's up picture, or null.
    zebCore::cString* getUpImageName() const;
    zebCore::cString* getText() const { return mText.get(); }
    // Refuses null. A command that is the text object itself moves to the new text (and that
    // answers); a command of equal characters stays.
    bool setText(zebCore::cString* text);
    zebCore::cBoolean* getToggled() const { return mToggled.get(); }
    // Null allowed (a push button); true.
    bool setToggled(zebCore::cBoolean* toggled);

private:
    // Title and text, before the peer.
    struct sNoPeer
    {
    };
    cToolbarButton(zebCore::cString* title, zebCore::cString* text, sNoPeer);

    zebTypes::tPointer<cImageButtonImageSet> mImageSet;
    bool mBordered = true;
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<zebCore::cBoolean> mToggled;
};

} // namespace zebUI
