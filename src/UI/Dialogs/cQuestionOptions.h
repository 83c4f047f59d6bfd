#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

// What a question asks: its text (the pane's informative text), its headline, the buttons,
// the alert style, an optional suppression check box (its title and the boolean it reads
// before and writes after the question) and the answer named as the default. Every field may
// be null; a copy shares the objects of its fields. Nothing here is observable.
class cQuestionOptions : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cQuestionOptions)

    // No texts, "ok option", "plain message".
    cQuestionOptions();
    cQuestionOptions(const cQuestionOptions& other);
    // The message's text form and a copy of the title; null types fall back to "ok option" and
    // "plain message".
    cQuestionOptions(const zebCore::cObjectBase& message, const zebCore::cString& title,
                     const cOptionType* optionType = nullptr, const cOptionPaneMessageType* messageType = nullptr);
    // The localised texts of the two message numbers; a negative number leaves that text null.
    cQuestionOptions(const int& messageId, const int& titleId, const cOptionType* optionType,
                     const cOptionPaneMessageType* messageType);
    ~cQuestionOptions() override;

    zebCore::cString* getMessage() const { return mMessage.get(); }
    zebCore::cString* getTitle() const { return mTitle.get(); }
    const cOptionType* getOptionType() const { return mOptionType.get(); }
    const cOptionPaneMessageType* getMessageType() const { return mMessageType.get(); }
    zebCore::cString* getSuppressionText() const { return mSuppressionText.get(); }
    zebCore::cBoolean* getSuppressionFlag() const { return mSuppressionFlag.get(); }
    const cUserOptionType* getDefaultOption() const { return mDefaultOption.get(); }

    // Null is stored as null (the defaults apply in the constructors only).
    void setMessage(zebCore::cString* message) { mMessage = message; }
    void setTitle(zebCore::cString* title) { mTitle = title; }
    void setOptionType(const cOptionType* type) { mOptionType = type; }
    void setMessageType(const cOptionPaneMessageType* type) { mMessageType = type; }
    void setSuppressionText(zebCore::cString* text) { mSuppressionText = text; }
    void setSuppressionFlag(zebCore::cBoolean* flag) { mSuppressionFlag = flag; }
    void setDefaultOption(const cUserOptionType* option) { mDefaultOption = option; }

private:
    void initialize(zebCore::cString* message, zebCore::cString* title, const cOptionType* optionType,
                    const cOptionPaneMessageType* messageType);

    zebTypes::tPointer<zebCore::cString> mMessage;
    zebTypes::tPointer<zebCore::cString> mTitle;
    zebTypes::tPointer<const cOptionType> mOptionType;
    zebTypes::tPointer<const cOptionPaneMessageType> mMessageType;
    zebTypes::tPointer<zebCore::cString> mSuppressionText;
    zebTypes::tPointer<zebCore::cBoolean> mSuppressionFlag;
    zebTypes::tPointer<const cUserOptionType> mDefaultOption;
};

} // namespace zebUI
