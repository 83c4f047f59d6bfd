/*
 * Holds the three flag objects of a navigation handler and swaps them through one shared property
 * setter, so that a replacement is announced under the matching property and null cannot get in.
 * Stepping and reloading are left to subclasses, which change the booleans in place.
 */
#include "UI/HTML/cNavigationHandler.h"

namespace zebUI {

// Back and forward start false because nothing has been visited yet, while leaving the page starts
// allowed. The objects exist from construction on, so a listener attached later finds booleans to
// follow.
cNavigationHandler::cNavigationHandler()
    : mCanGoBack(new zebCore::cBoolean(false))
    , mCanGoForward(new zebCore::cBoolean(false))
    , mCanNavigateAway(new zebCore::cBoolean(true))
{
}

cNavigationHandler::~cNavigationHandler() = default;

bool cNavigationHandler::setCanGoBack(zebCore::cBoolean* value)
{
    return setNonNullObjectProperty(this, CAN_GO_BACK_PROPERTY, mCanGoBack, value);
}

bool cNavigationHandler::setCanGoForward(zebCore::cBoolean* value)
{
    return setNonNullObjectProperty(this, CAN_GO_FORWARD_PROPERTY, mCanGoForward, value);
}

bool cNavigationHandler::setCanNavigateAway(zebCore::cBoolean* value)
{
    return setNonNullObjectProperty(this, CAN_NAVIGATE_AWAY_PROPERTY, mCanNavigateAway, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNavigationHandler, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cNavigationHandler, CAN_GO_BACK_PROPERTY, "can go back", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cNavigationHandler, CAN_GO_FORWARD_PROPERTY, "can go forward", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cNavigationHandler, CAN_NAVIGATE_AWAY_PROPERTY, "can navigate away", zebCore::cBoolean,
                    nullptr, nullptr)
