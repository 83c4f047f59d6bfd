#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "IO/Locations/cURI.h"
#include "UI/Component/cPanel.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/HTML/cHTMLPane.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// The lesson panel: an HTML pane that shows the lessons' pages. Its navigation, links and
// commands come with the lessons' own work; until then it is the pane inside a panel, made
// with the two locations it will use, that takes the lesson commands by name and does nothing.
class cLessonView : public zebUI::cPanel, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cLessonView)

    // Both may be null; retained.
    cLessonView(zebIO::cURI* webServicesDomain, zebIO::cURI* lessonsIndex);
    ~cLessonView() override;

    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    zebUI::cQuestion* getQuestion() const { return mQuestion.get(); }
    void setQuestion(zebUI::cQuestion* question) { mQuestion = question; }

    void actionPerformed(const zebUI::cActionEvent* event) override {}

private:
    zebTypes::tPointer<zebIO::cURI> mWebServicesDomain;
    zebTypes::tPointer<zebIO::cURI> mLessonsIndex;
    zebTypes::tPointer<zebUI::cHTMLPane> mHTMLPane;
    zebTypes::tSoftPointer<zebUI::cQuestion> mQuestion;
};

} // namespace Pelorin
