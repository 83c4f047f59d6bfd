#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"
#include "UI/HTML/cHTMLPane.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// The manager of the installed lessons. Its work comes with its own area of the program; until
// then it holds the two locations the lesson view is made with and the pane it reloads, and
// takes "Organize Lessons" by name without doing anything.
class cLessonManager : public virtual zebCore::cObject, public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cLessonManager)

    cLessonManager();
    ~cLessonManager() override;

    // The web services' domain (the option WEB_SERVICES_DOMAIN), or null.
    zebIO::cURI* getWebServicesDomain() const;
    // The lessons' index page in the bundle ("lessons/index.html").
    zebIO::cURI* getLessonsIndexURI() const { return mLessonsIndexURI.get(); }
    zebUI::cHTMLPane* getHTMLPane() const { return mHTMLPane.get(); }
    void setHTMLPane(zebUI::cHTMLPane* pane) { mHTMLPane = pane; }

    void actionPerformed(const zebUI::cActionEvent* event) override {}

private:
    zebTypes::tPointer<zebIO::cURI> mLessonsIndexURI;
    zebTypes::tPointer<zebUI::cHTMLPane> mHTMLPane;
};

} // namespace Pelorin
