#pragma once

#include <cstdint>

#include "Core/Collections/cListEvent.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListFollowing.h"
#include "UI/Listeners/cColorModelFollowing.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "UI/Lists/cColorModel.h"

namespace zebUI {

class cListPane;

// Follows one list pane: the replacement of its settings, the colour events of its colour
// model, its two switches (changed and vetoable) and the changes of its list and selected list
// (before and after), each group switched by a flag bit. Replacing the list or the selected list
// reads as the removal of every old element and the insertion of every new one; destroying the
// pane reads as the removal of every element of its list.
class cListPaneListener : public virtual zebCore::cEventListener,
                          public cListenerAdaptor<cListPaneListener, cListPane>,
                          public cListFollowing<cListPaneListener, cListPane, zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cListPaneListener)
    class cListPaneListenerChangeListener;
    using Adaptor = cListenerAdaptor<cListPaneListener, cListPane>;
    using Lists = cListFollowing<cListPaneListener, cListPane, zebCore::cObject*>;
    using tEvent = zebCore::cListEvent<zebCore::cObject*>;
    enum : std::uint32_t
    {
        COLOR = 1u << 0,
        COLOR_MODEL = 1u << 1,
        DRAG_DROP_ENABLED = 1u << 2,
        DRAG_DROP_ENABLED_VETO = 1u << 3,
        IN_PLACE_EDITING_ENABLED = 1u << 4,
        IN_PLACE_EDITING_ENABLED_VETO = 1u << 5,
        LIST_CHANGED = 1u << 6,
        LIST_CHANGING = 1u << 7,
        SELECTED_LIST_CHANGED = 1u << 8,
        SELECTED_LIST_CHANGING = 1u << 9,
        SELECTION_TYPE = 1u << 10,
        STRING_FORMATTER = 1u << 11,
        CLIPBOARD = 1u << 12,
        CHECK_COLUMN_PROPERTY = 1u << 13,
    };

    cListPaneListener();
    ~cListPaneListener() override;

    cListPane* getListPane() const { return Adaptor::getObserved(); }
    void setListPane(cListPane* listPane);
    using Adaptor::getFlags;

    void setColorListenerEnabled(const bool& on) { setFollowingFlag(COLOR, on); }
    bool isColorListenerEnabled() const { return isFlag(COLOR); }
    ZEB_LISTENER_FLAG(ColorModel, COLOR_MODEL)
    ZEB_LISTENER_FLAG(DragDropEnabled, DRAG_DROP_ENABLED)
    ZEB_LISTENER_FLAG(DragDropEnabledVeto, DRAG_DROP_ENABLED_VETO)
    ZEB_LISTENER_FLAG(InPlaceEditingEnabled, IN_PLACE_EDITING_ENABLED)
    ZEB_LISTENER_FLAG(InPlaceEditingEnabledVeto, IN_PLACE_EDITING_ENABLED_VETO)
    void setListChangedListenerEnabled(const bool& on) { setFollowingFlag(LIST_CHANGED, on); }
    bool isListChangedListenerEnabled() const { return isFlag(LIST_CHANGED); }
    void setListChangingListenerEnabled(const bool& on) { setFollowingFlag(LIST_CHANGING, on); }
    bool isListChangingListenerEnabled() const { return isFlag(LIST_CHANGING); }
    void setSelectedListChangedListenerEnabled(const bool& on) { setFollowingFlag(SELECTED_LIST_CHANGED, on); }
    bool isSelectedListChangedListenerEnabled() const { return isFlag(SELECTED_LIST_CHANGED); }
    void setSelectedListChangingListenerEnabled(const bool& on) { setFollowingFlag(SELECTED_LIST_CHANGING, on); }
    bool isSelectedListChangingListenerEnabled() const { return isFlag(SELECTED_LIST_CHANGING); }
    ZEB_LISTENER_FLAG(SelectionType, SELECTION_TYPE)
    ZEB_LISTENER_FLAG(StringFormatter, STRING_FORMATTER)
    ZEB_LISTENER_FLAG(Clipboard, CLIPBOARD)
    ZEB_LISTENER_FLAG(CheckColumnProperty, CHECK_COLUMN_PROPERTY)

    virtual void colorChanged(cColorEvent* event) {}
    virtual void colorModelChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void dragDropEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool dragDropEnabledChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void dragDropEnabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void inPlaceEditingEnabledChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool inPlaceEditingEnabledChanging(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void inPlaceEditingEnabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void listChanged(tEvent* event) {}
    virtual void listChanging(tEvent* event) {}
    virtual void selectedListChanged(tEvent* event) {}
    virtual void selectedListChanging(tEvent* event) {}
    virtual void selectionTypeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void stringFormatterChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void clipboardChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void checkColumnPropertyChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    friend struct cListPaneListenerHooks;
    // Sets a bit whose subscription is not a property change (the colour model's events, the
    // lists' events) and moves that subscription at once.
    void setFollowingFlag(std::uint32_t bit, bool on);
    // The colour model followed now (not retained: the pane holds it), or null.
    void followColorModel(cColorModel* model);

    cColorModelFollowing mFollowedColorModel;
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
