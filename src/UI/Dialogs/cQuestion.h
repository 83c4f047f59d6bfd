#pragma once

#include "Core/Application/cQuestion.h"
#include "Core/Objects/cClass.h"
#include "UI/Dialogs/cOptionType.h"

namespace zebUI {

class cQuestionOptions;

// A question the user answers with one of a fixed set of buttons. A plain yes/no question
// becomes a full set of options (titled with the localised text 418, the "yes no option",
// "question message", "yes" as default when asked); concrete questions implement ask with
// options, which answers the chosen option or null for none.
class cQuestion : public zebCore::cQuestion
{
public:
    ZEB_DECLARE_CLASS(cQuestion)

    static constexpr int QUESTION_TITLE_TEXT = 418;

    // True for "yes", "ok" and "retry".
    bool ask(const zebCore::cString& question, const bool& yesIsDefault) override;
    virtual const cUserOptionType* ask(cQuestionOptions* options) = 0;
};

} // namespace zebUI
