/*
 * Paints an image with text regions on top and repaints as a followed progress reports new status.
 * setProgress hands the status string to the first region, and statusStringChanged then only has
 * to choose between an immediate and an ordinary repaint.
 */
#include "UI/Graphics2D/cProgressImageViewer.h"

#include "UI/Graphics2D/cGraphics2D.h"

namespace zebUI {

cProgressImageViewer::cProgressImageViewer()
    : mTextRegions(new zebCore::cArrayList<cTextRegion*>(0))
    , mRepaintImmediately(new zebCore::cBoolean(false))
{
    mTextRegions->add(new cTextRegion());
    listenToStatusString(true);
}

// Names the base version to stop listening without the region update and repaint of this class's
// own setProgress.
cProgressImageViewer::~cProgressImageViewer() { zebCore::cProgressListener::setProgress(nullptr); }

bool cProgressImageViewer::setRepaintImmediately(zebCore::cBoolean* immediately)
{
    if (immediately == nullptr)
        return false;
    mRepaintImmediately = immediately;
    return true;
}

zebCore::cProgress* cProgressImageViewer::getProgress() const { return zebCore::cProgressListener::getProgress(); }

bool cProgressImageViewer::setProgress(zebCore::cProgress* progress)
{
    zebCore::cProgressListener::setProgress(progress);
    // A caller may have emptied the list: there is no status line then.
    if (mTextRegions->size() > 0)
        if (cTextRegion* status = mTextRegions->get(0))
            status->setText(progress != nullptr ? progress->getStatusString() : nullptr);
    repaint();
    return true;
}

// Does not set the region's text again: it relies on the region sharing the string object given to
// it in setProgress.
void cProgressImageViewer::statusStringChanged(zebCore::cPropertyChangeEvent*)
{
    if (mRepaintImmediately->get())
        repaintImmediately();
    else
        repaint();
}

void cProgressImageViewer::paint(cGraphics2D* graphics)
{
    // The picture comes first, or it would cover the texts.
    cImageViewer::paint(graphics);
    if (graphics == nullptr)
        return;
    for (int i = 0; i < mTextRegions->size(); ++i)
        if (cTextRegion* region = mTextRegions->get(i); region != nullptr && region->getText() != nullptr)
            graphics->drawTextRegion(region);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cProgressImageViewer, ZEB_FACTORY(zebUI::cProgressImageViewer), zebUI::cImageViewer,
                 zebCore::cProgressListener)
