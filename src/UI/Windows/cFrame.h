#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Imaging/Images/cImage.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// The ordinary application window: titled, closable, miniaturisable and resizable, with an
// optional one-line status text along its bottom edge. It makes its own peer.
class cFrame : public cWindow
{
public:
    ZEB_DECLARE_CLASS(cFrame)
    static const zebCore::cProperty* STATUS_STRING_PROPERTY;

    explicit cFrame(const zebCore::cString& title = zebCore::cString());
    ~cFrame() override;

    zebCore::cString* getStatusString() const { return mStatusString.get(); }
    // Null hides the status line.
    bool setStatusString(zebCore::cString* status);
    // A new picture of the window's content (left to the current pool), scaled to the width
    // when it is 1 or more; null when there is nothing to take.
    zebImaging::cImage<unsigned char>* captureImage(const int& width);

private:
    zebTypes::tPointer<zebCore::cString> mStatusString;
};

} // namespace zebUI
