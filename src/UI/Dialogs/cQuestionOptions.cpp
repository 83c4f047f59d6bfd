#include "UI/Dialogs/cQuestionOptions.h"

#include "Core/Text/cNativeLocalization.h"

namespace zebUI {

namespace {

zebCore::cString* localizedOrNone(int id)
{
    return id < 0 ? nullptr : zebCore::cNativeLocalization::getLocalizedString(id);
}

} // namespace

cQuestionOptions::cQuestionOptions()
{
    initialize(nullptr, nullptr, nullptr, nullptr);
}

cQuestionOptions::cQuestionOptions(const cQuestionOptions& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mMessage(other.mMessage.get())
    , mTitle(other.mTitle.get())
    , mOptionType(other.mOptionType.get())
    , mMessageType(other.mMessageType.get())
    , mSuppressionText(other.mSuppressionText.get())
    , mSuppressionFlag(other.mSuppressionFlag.get())
    , mDefaultOption(other.mDefaultOption.get())
{
}

cQuestionOptions::cQuestionOptions(const zebCore::cObjectBase& message, const zebCore::cString& title,
                                   const cOptionType* optionType, const cOptionPaneMessageType* messageType)
{
    initialize(new zebCore::cString(message), new zebCore::cString(title), optionType, messageType);
}

cQuestionOptions::cQuestionOptions(const int& messageId, const int& titleId, const cOptionType* optionType,
                                   const cOptionPaneMessageType* messageType)
{
    initialize(localizedOrNone(messageId), localizedOrNone(titleId), optionType, messageType);
}

cQuestionOptions::~cQuestionOptions() = default;

void cQuestionOptions::initialize(zebCore::cString* message, zebCore::cString* title, const cOptionType* optionType,
                                  const cOptionPaneMessageType* messageType)
{
    mMessage = message;
    mTitle = title;
    mOptionType = optionType != nullptr ? optionType : cOptionType::OK_OPTION.get();
    mMessageType = messageType != nullptr ? messageType : cOptionPaneMessageType::PLAIN_MESSAGE.get();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cQuestionOptions, ZEB_FACTORY(zebUI::cQuestionOptions), zebCore::cObject)
