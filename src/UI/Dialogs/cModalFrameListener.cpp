/*
 * Connects the listener to the shared adaptor through a table whose single row pairs the default
 * button property with its flag and its handler. The constructor passes on that table and a change
 * listener bound to this object; setModalFrame then moves the observation between frames.
 */
#include "UI/Dialogs/cModalFrameListener.h"

#include "UI/Dialogs/cModalFrame.h"

namespace zebUI {

class cModalFrameListener::cModalFrameListenerChangeListener final
    : public cListenerAdaptorChangeListener<cModalFrameListener, cModalFrame>
{
public:
    ZEB_DECLARE_CLASS(cModalFrameListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace modalFrameListenerFile {
namespace {

using tRow = cModalFrameListener::Adaptor::tRow;

// Takes the address of the property pointer, as its value cannot be read in a constant expression.
constexpr tRow ROWS[] = {
    tRow::plain(&cModalFrame::DEFAULT_BUTTON_PROPERTY)
        .changed(cModalFrameListener::DEFAULT_BUTTON, &cModalFrameListener::defaultButtonChanged),
};

} // namespace
} // namespace modalFrameListenerFile

constinit const cModalFrameListener::Adaptor::tTable cModalFrameListener::TABLE{.rows = modalFrameListenerFile::ROWS};

cModalFrameListener::cModalFrameListener()
    : Adaptor(TABLE, new cModalFrameListenerChangeListener(this))
{
}

cModalFrameListener::~cModalFrameListener()
{
    // Done here, while the adaptor base is still whole.
    setModalFrame(nullptr);
}

void cModalFrameListener::setModalFrame(cModalFrame* frame)
{
    Adaptor::retarget(frame);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cModalFrameListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cModalFrameListener::cModalFrameListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener)
