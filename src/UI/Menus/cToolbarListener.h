/*
 * Declares a listener whose callback does nothing until a subclass overrides it.
 */
#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

// A forward declaration is enough, as the toolbar appears here only by pointer and as a template
// argument; the table in the source file needs the full type.
class cToolbar;

// Follows one toolbar's displayable boolean, its changes and replacement.
class cToolbarListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cToolbarListener, cToolbar>
{
public:
    ZEB_DECLARE_CLASS(cToolbarListener)
    class cToolbarListenerChangeListener;
    using Adaptor = cListenerAdaptor<cToolbarListener, cToolbar>;
    enum : std::uint32_t
    {
        // Each followed property needs a bit of its own; the next would be 1u << 1.
        DISPLAYABLE = 1u << 0,
    };

    cToolbarListener();
    ~cToolbarListener() override;

    cToolbar* getToolbar() const { return Adaptor::getObserved(); }
    void setToolbar(cToolbar* observed);

    ZEB_LISTENER_FLAG(Displayable, DISPLAYABLE)

    virtual void displayableChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    // One table serves all instances, so it holds nothing that belongs to a single listener.
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
