#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Imaging/Images/cImage.h"
#include "UI/Windows/cFrameListener.h"
#include "UI/Windows/cNativeWindow.h"

namespace zebUI {

class cFrame;

// The peer of a frame: a titled, closable, miniaturisable and resizable kit window whose
// status text shows in a label over a 22-point bottom border.
class cNativeFrame : public cNativeWindow, public cFrameListener
{
public:
    ZEB_DECLARE_CLASS(cNativeFrame)

    static constexpr double STATUS_BORDER_THICKNESS = 22;

    explicit cNativeFrame(cFrame* frame);
    ~cNativeFrame() override;

    void sizeChanged(zebCore::cPropertyChangeEvent* event) override;
    bool displayableChanging(zebCore::cPropertyChangeEvent* event) override;
    void statusStringChanged(zebCore::cPropertyChangeEvent* event) override;

    // Shows the status string (or takes the status line away); nothing without a kit window.
    void updateStatusLine();
    // See cFrame::captureImage.
    zebImaging::cImage<unsigned char>* captureImage(const int& width);
    // The label, null while no status text is shown (tests read it).
    zebPlatform::KitView* getStatusLabel() const;

private:
    std::shared_ptr<zebPlatform::KitView> mStatusLabel;
};

} // namespace zebUI
