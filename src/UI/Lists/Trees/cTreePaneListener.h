#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cColorModelFollowing.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "UI/Lists/cColorModel.h"

namespace zebUI {

class cTreePane;

// Follows one tree pane: the replacement of its tree, colour model, display-root flag,
// selection type and string formatter, the colour events of its colour model and the changes
// (and proposed changes) of its display-root flag, each switched by a flag bit.
class cTreePaneListener : public virtual zebCore::cEventListener,
                          public cListenerAdaptor<cTreePaneListener, cTreePane>
{
public:
    ZEB_DECLARE_CLASS(cTreePaneListener)
    class cTreePaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cTreePaneListener, cTreePane>;
    enum : std::uint32_t
    {
        TREE = 1u << 0,
        COLOR = 1u << 3,
        COLOR_MODEL = 1u << 4,
        DISPLAY_ROOT = 1u << 5,
        DISPLAY_ROOT_VETO = 1u << 6,
        SELECTION_TYPE = 1u << 7,
        STRING_FORMATTER = 1u << 8,
    };

    cTreePaneListener();
    ~cTreePaneListener() override;

    cTreePane* getTreePane() const { return Adaptor::getObserved(); }
    void setTreePane(cTreePane* treePane);
    using Adaptor::getFlags;

    ZEB_LISTENER_FLAG(Tree, TREE)
    void setColorListenerEnabled(const bool& on);
    bool isColorListenerEnabled() const { return isFlag(COLOR); }
    ZEB_LISTENER_FLAG(ColorModel, COLOR_MODEL)
    ZEB_LISTENER_FLAG(DisplayRoot, DISPLAY_ROOT)
    ZEB_LISTENER_FLAG(DisplayRootVeto, DISPLAY_ROOT_VETO)
    ZEB_LISTENER_FLAG(SelectionType, SELECTION_TYPE)
    ZEB_LISTENER_FLAG(StringFormatter, STRING_FORMATTER)

    virtual void treeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void colorChanged(cColorEvent* event) {}
    virtual void colorModelChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void displayRootChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool displayRootChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void displayRootChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    friend struct cTreePaneListenerHooks;
    // The colour model followed now (not retained: the pane holds it), or null.
    void followColorModel(cColorModel* model);

    cColorModelFollowing mFollowedColorModel;
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
