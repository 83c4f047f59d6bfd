#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cModalFrame;

// Follows one modal frame's default button: a replaced button reaches defaultButtonChanged
// while bit 0 is set. The frame is not retained; the adaptor lets go of it when it goes.
class cModalFrameListener : public virtual zebCore::cEventListener,
                            public cListenerAdaptor<cModalFrameListener, cModalFrame>
{
public:
    ZEB_DECLARE_CLASS(cModalFrameListener)
    class cModalFrameListenerChangeListener;
    using Adaptor = cListenerAdaptor<cModalFrameListener, cModalFrame>;
    enum : std::uint32_t
    {
        DEFAULT_BUTTON = 1u << 0,
    };

    cModalFrameListener();
    ~cModalFrameListener() override;

    virtual void defaultButtonChanged(zebCore::cPropertyChangeEvent* event) {}

    cModalFrame* getModalFrame() const { return Adaptor::getObserved(); }
    void setModalFrame(cModalFrame* frame);
    ZEB_LISTENER_FLAG(DefaultButton, DEFAULT_BUTTON)

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
