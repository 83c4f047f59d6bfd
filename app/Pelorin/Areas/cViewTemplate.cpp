/*
 * Runs setUp on the first apply only and lets remove clear the window only after that.
 */
#include "Pelorin/Areas/cViewTemplate.h"

namespace Pelorin {

cViewTemplate::cViewTemplate(const cViewTemplateType* type, zebUI::cWindow* window)
    : mWindow(window)
    , mType(type)
{
}

cViewTemplate::~cViewTemplate() = default;

bool cViewTemplate::apply(cUIManager* manager)
{
    if (mSetUp)
        return true;
    return setUp(manager);
}

bool cViewTemplate::remove(cUIManager*)
{
    if (mSetUp && mWindow)
        mWindow->getComponents()->clear();
    return true;
}

void cViewTemplate::repaintViews(zebUI::cComponent*)
{
}

bool cViewTemplate::setUp(cUIManager*)
{
    // Nothing else sets this private flag, so an override of setUp that skips this one is run
    // again by every apply.
    mSetUp = true;
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewTemplate, ZEB_NO_FACTORY, zebCore::cObject)
