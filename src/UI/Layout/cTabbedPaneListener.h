#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cTabbedPane;

// Follows one tabbed pane's selected-index number: its changes and modifiable changes, each
// switched by its own bit, and its replacement.
class cTabbedPaneListener : public virtual zebCore::cEventListener,
                            public cListenerAdaptor<cTabbedPaneListener, cTabbedPane>
{
public:
    ZEB_DECLARE_CLASS(cTabbedPaneListener)
    class cTabbedPaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTabbedPaneListener, cTabbedPane>;
    enum : std::uint32_t
    {
        SELECTED_INDEX = 1u << 0,
        SELECTED_INDEX_MODIFIABLE = 1u << 1,
    };

    cTabbedPaneListener();
    ~cTabbedPaneListener() override;

    cTabbedPane* getTabbedPane() const { return Adaptor::getObserved(); }
    void setTabbedPane(cTabbedPane* tabbedPane);

    ZEB_LISTENER_FLAG(SelectedIndex, SELECTED_INDEX)
    ZEB_LISTENER_FLAG(SelectedIndexModifiable, SELECTED_INDEX_MODIFIABLE)

    virtual void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool selectedIndexModifying(zebCore::cModifiableChangeEvent* event) { return false; }

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
