#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Graphics2D/cImageViewer.h"
#include "UI/Overlay/cTextRegion.h"

namespace zebUI {

// An image viewer that draws text regions over its picture and follows a progress: the first
// region shows the progress's status string (the same string object), and each change of that
// string repaints the view, at once when asked to (a splash window kept current while the main
// thread is busy).
class cProgressImageViewer : public cImageViewer, public zebCore::cProgressListener
{
public:
    ZEB_DECLARE_CLASS(cProgressImageViewer)

    // One text region with its defaults (the status line); no progress; ordinary repaints.
    cProgressImageViewer();
    ~cProgressImageViewer() override;

    // The regions drawn, in order; callers add and configure them.
    zebCore::cArrayList<cTextRegion*>* getTextRegions() const { return mTextRegions.get(); }
    zebCore::cBoolean* getRepaintImmediately() const { return mRepaintImmediately.get(); }
    // Null is refused; another object is stored without an event.
    bool setRepaintImmediately(zebCore::cBoolean* immediately);

    zebCore::cProgress* getProgress() const override;
    // Follows the progress (null: none) and gives its status string to the first region (with
    // none the region keeps its last text); repaints.
    bool setProgress(zebCore::cProgress* progress) override;
    void statusStringChanged(zebCore::cPropertyChangeEvent* event) override;

    // The image viewer's picture, then every region that has a text, in list order.
    void paint(cGraphics2D* graphics) override;

private:
    zebTypes::tPointer<zebCore::cArrayList<cTextRegion*>> mTextRegions;
    zebTypes::tPointer<zebCore::cBoolean> mRepaintImmediately;
};

} // namespace zebUI
