#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cToolbarButton;

// Follows one toolbar button: its text and its toggled boolean (which may be null), their
// changes and replacements, each switched by its own bit. The image set is not followed.
class cToolbarButtonListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cToolbarButtonListener, cToolbarButton>
{
public:
    ZEB_DECLARE_CLASS(cToolbarButtonListener)
    class cToolbarButtonListenerChangeListener;
    using Adaptor = cListenerAdaptor<cToolbarButtonListener, cToolbarButton>;
    enum : std::uint32_t
    {
        TEXT = 1u << 0,
        TOGGLED = 1u << 1,
    };

    cToolbarButtonListener();
    ~cToolbarButtonListener() override;

    cToolbarButton* getToolbarButton() const { return Adaptor::getObserved(); }
    void setToolbarButton(cToolbarButton* observed);

    ZEB_LISTENER_FLAG(Text, TEXT)
    ZEB_LISTENER_FLAG(Toggled, TOGGLED)

    virtual void textChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void toggledChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
