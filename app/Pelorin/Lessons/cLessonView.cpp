#include "Pelorin/Lessons/cLessonView.h"

namespace Pelorin {

cLessonView::cLessonView(zebIO::cURI* webServicesDomain, zebIO::cURI* lessonsIndex)
    : mWebServicesDomain(webServicesDomain)
    , mLessonsIndex(lessonsIndex)
    , mHTMLPane(new zebUI::cHTMLPane())
{
    getComponents()->add(mHTMLPane);
}

cLessonView::~cLessonView() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLessonView, ZEB_NO_FACTORY, zebUI::cPanel)
