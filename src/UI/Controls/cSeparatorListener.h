/*
 * Declares a listener meant to be subclassed: override the callbacks wanted, switch on their flags
 * and hand over a separator. The default callbacks do nothing, so an enabled flag without an
 * override has no visible effect.
 */
#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cSeparator;

// Follows one separator: its colour object while it has one (changed, modifiable) and the
// replacement of its colour and orientation.
class cSeparatorListener : public virtual zebCore::cEventListener,
                           public cListenerAdaptor<cSeparatorListener, cSeparator>
{
public:
    ZEB_DECLARE_CLASS(cSeparatorListener)
    class cSeparatorListenerChangeListener;
    using Adaptor = cListenerAdaptor<cSeparatorListener, cSeparator>;
    // One bit for each callback, so that they combine in a mask: COLOR with ORIENTATION is 1 + 4 =
    // 5.
    enum : std::uint32_t
    {
        COLOR = 1u << 0,
        COLOR_MODIFIABLE = 1u << 1,
        ORIENTATION = 1u << 2,
    };

    cSeparatorListener();
    ~cSeparatorListener() override;

    cSeparator* getSeparator() const { return Adaptor::getObserved(); }
    void setSeparator(cSeparator* separator);

    // The first argument goes into the accessor names, as in isColorListenerEnabled; the second is
    // the bit.
    ZEB_LISTENER_FLAG(Color, COLOR)
    ZEB_LISTENER_FLAG(ColorModifiable, COLOR_MODIFIABLE)
    ZEB_LISTENER_FLAG(Orientation, ORIENTATION)

    virtual void colorChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool colorModifiableChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void orientationChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    // Shared by all listeners of this class, as it holds nothing about a single one.
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
