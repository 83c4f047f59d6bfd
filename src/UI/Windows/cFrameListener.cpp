#include "UI/Windows/cFrameListener.h"

#include "UI/Windows/cFrame.h"

namespace zebUI {

class cFrameListener::cFrameListenerChangeListener final
    : public cListenerAdaptorChangeListener<cFrameListener, cFrame>,
      public cModifiableRoute<cFrameListener::cFrameListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cFrameListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace frameListenerFile {
namespace {

using tRow = cFrameListener::Adaptor::tRow;

constexpr tRow ROWS[] = {
    tRow::value<&cFrame::getStatusString>(&cFrame::STATUS_STRING_PROPERTY)
        .changed(cFrameListener::STATUS_STRING, &cFrameListener::statusStringChanged)
        .modifiable(cFrameListener::STATUS_STRING_MODIFIABLE, &cFrameListener::statusStringModifying),
};

} // namespace
} // namespace frameListenerFile

constinit const cFrameListener::Adaptor::tTable cFrameListener::TABLE{.rows = frameListenerFile::ROWS};

cFrameListener::cFrameListener()
    : Adaptor(TABLE, new cFrameListenerChangeListener(this))
{
}

cFrameListener::~cFrameListener()
{
    setFrame(nullptr);
}

void cFrameListener::setFrame(cFrame* frame)
{
    Adaptor::retarget(frame);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFrameListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cFrameListener::cFrameListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
