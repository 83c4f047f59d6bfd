#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cFrame;

// Follows one frame's status string: a new string object (announced by the frame) and a
// change of its text (announced by the string) reach statusStringChanged while bit 0 is set;
// modifiable changes of the string reach statusStringModifying while bit 1 is set. The frame
// is not retained; the adaptor lets go of it when it is destroyed.
class cFrameListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cFrameListener, cFrame>
{
public:
    ZEB_DECLARE_CLASS(cFrameListener)
    class cFrameListenerChangeListener;
    using Adaptor = cListenerAdaptor<cFrameListener, cFrame>;
    enum : std::uint32_t
    {
        STATUS_STRING = 1u << 0,
        STATUS_STRING_MODIFIABLE = 1u << 1,
    };

    cFrameListener();
    ~cFrameListener() override;

    virtual void statusStringChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool statusStringModifying(zebCore::cModifiableChangeEvent* event) { return false; }

    cFrame* getFrame() const { return Adaptor::getObserved(); }
    void setFrame(cFrame* frame);
    ZEB_LISTENER_FLAG(StatusString, STATUS_STRING)
    ZEB_LISTENER_FLAG(StatusStringModifiable, STATUS_STRING_MODIFIABLE)

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
