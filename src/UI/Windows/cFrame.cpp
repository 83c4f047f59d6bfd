/*
 * Gives a window a cNativeFrame as its peer on construction and passes image capture on to it.
 */
#include "UI/Windows/cFrame.h"

#include "UI/Windows/cNativeFrame.h"

namespace zebUI {

cFrame::cFrame(const zebCore::cString& title)
    : cWindow(title)
{
    setNativeComponent(new cNativeFrame(this));
}

cFrame::~cFrame() = default;

bool cFrame::setStatusString(zebCore::cString* status)
{
    return setObjectProperty(this, STATUS_STRING_PROPERTY, mStatusString, status);
}

zebImaging::cImage<unsigned char>* cFrame::captureImage(const int& width)
{
    // The peer comes back under a more general type; without one, or with one of another class,
    // the result is null.
    auto* peer = dynamic_cast<cNativeFrame*>(getNativeComponent());
    return peer != nullptr ? peer->captureImage(width) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFrame, ZEB_FACTORY(zebUI::cFrame), zebUI::cWindow)
ZEB_DEFINE_PROPERTY(zebUI::cFrame, STATUS_STRING_PROPERTY, "status string", zebCore::cString, nullptr, nullptr)
