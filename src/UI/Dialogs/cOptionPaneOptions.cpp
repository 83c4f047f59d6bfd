#include "UI/Dialogs/cOptionPaneOptions.h"

#include "UI/Component/cComponent.h"

namespace zebUI {

cOptionPaneOptions::cOptionPaneOptions() = default;

cOptionPaneOptions::cOptionPaneOptions(const cOptionPaneOptions& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cQuestionOptions(other)
    , mOwner(other.mOwner.get())
{
}

cOptionPaneOptions::cOptionPaneOptions(const cQuestionOptions& question)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cQuestionOptions(question)
{
    if (const auto* pane = dynamic_cast<const cOptionPaneOptions*>(&question))
        mOwner = pane->mOwner.get();
}

cOptionPaneOptions::cOptionPaneOptions(cComponent* owner, const zebCore::cObjectBase& message,
                                       const zebCore::cString& title, const cOptionType* optionType,
                                       const cOptionPaneMessageType* messageType)
    : cQuestionOptions(message, title, optionType, messageType)
    , mOwner(owner)
{
}

cOptionPaneOptions::cOptionPaneOptions(cComponent* owner, const int& messageId, const int& titleId,
                                       const cOptionType* optionType, const cOptionPaneMessageType* messageType)
    : cQuestionOptions(messageId, titleId, optionType, messageType)
    , mOwner(owner)
{
}

cOptionPaneOptions::~cOptionPaneOptions() = default;

void cOptionPaneOptions::setOwner(cComponent* owner)
{
    mOwner = owner;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOptionPaneOptions, ZEB_FACTORY(zebUI::cOptionPaneOptions), zebUI::cQuestionOptions)
