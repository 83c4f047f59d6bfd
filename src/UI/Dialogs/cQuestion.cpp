#include "UI/Dialogs/cQuestion.h"

#include "Core/Text/cNativeLocalization.h"
#include "UI/Dialogs/cQuestionOptions.h"

namespace zebUI {

bool cQuestion::ask(const zebCore::cString& question, const bool& yesIsDefault)
{
    const zebTypes::tPointer<zebCore::cString> title(
        zebCore::cNativeLocalization::getLocalizedString(QUESTION_TITLE_TEXT));
    const zebTypes::tPointer<cQuestionOptions> options(new cQuestionOptions(
        question, *title, cOptionType::YES_NO_OPTION.get(), cOptionPaneMessageType::QUESTION_MESSAGE.get()));
    if (yesIsDefault)
        options->setDefaultOption(cUserOptionType::YES.get());
    return cUserOptionType::isAffirmative(ask(options.get()));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cQuestion, ZEB_NO_FACTORY, zebCore::cObject)
