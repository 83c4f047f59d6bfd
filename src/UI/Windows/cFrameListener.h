#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

class cFrame;

// Follows one frame's status string: a new string object (announced by the frame) and a
// change of its text (announced by the string) reach statusStringChanged while bit 0 is set;
// modifiable changes of the string reach statusStringModifying while bit 1 is set. The frame
// is not retained; the adaptor lets go of it when it is destroyed.
class cFrameListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cFrameListener)

    class cFrameListenerChangeListener : public zebCore::cObjectListener,
                                         public zebCore::cPropertyChangeListener,
                                         public zebCore::cModifiableChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cFrameListenerChangeListener)
        explicit cFrameListenerChangeListener(cFrameListener* adaptor);
        void objectReleased(zebCore::cObject* object) override;
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        bool modifiableChange(zebCore::cModifiableChangeEvent* event) override;

    private:
        friend class cFrameListener;
        cFrameListener* mAdaptor;
    };

    cFrameListener();
    ~cFrameListener() override;

    virtual void statusStringChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool statusStringModifying(zebCore::cModifiableChangeEvent* event) { return false; }

    cFrame* getFrame() const { return mFrame; }
    void setFrame(cFrame* frame);
    void setStatusStringListenerEnabled(const bool& enabled) { setBit(0, enabled); }
    bool isStatusStringListenerEnabled() const { return (mFlags & 1u) != 0; }
    void setStatusStringModifiableListenerEnabled(const bool& enabled) { setBit(1, enabled); }
    bool isStatusStringModifiableListenerEnabled() const { return (mFlags & 2u) != 0; }

private:
    void setBit(int bit, bool on);
    // Adds or removes the bits' subscriptions on a status string.
    void subscribe(zebCore::cEventProducer* string, std::uint32_t bits, bool on);

    cFrame* mFrame = nullptr;
    std::uint32_t mFlags = 0;
    zebTypes::tPointer<cFrameListenerChangeListener> mChangeListener;
};

} // namespace zebUI
