#pragma once

#include <array>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Menus/cMenu.h"

namespace zebUI {

class cMenuItem;

// The standard menu of editing commands: Undo and Redo (optional), Cut, Copy, Paste and Delete,
// Select All, each a ready-made item in a slot of its own, registered with the application's
// action store under "Undo", "Redo", "Cut", "Copy", "Paste", "Delete" and "Select All". Its
// native peer sends Cut, Copy, Paste, Select All and Delete to the focused view instead.
class cEditMenu : public cMenu
{
public:
    ZEB_DECLARE_CLASS(cEditMenu)

    // Titled with the localised "Edit", or the given title.
    cEditMenu();
    explicit cEditMenu(const zebCore::cString& title);
    explicit cEditMenu(zebCore::cString* title);
    ~cEditMenu() override;

    // Undo, Redo, separator (with undo and redo), Cut, Copy, Paste, Delete, separator, Select All.
    static cEditMenu* createEditMenu(const bool& withUndoAndRedo);

    // One standard item with its text (null: the localised default), key, command and
    // registration.
    static cMenuItem* createUndoMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createUndoMenuItem(const zebCore::cString& text);
    static cMenuItem* createRedoMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createRedoMenuItem(const zebCore::cString& text);
    static cMenuItem* createCutMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createCutMenuItem(const zebCore::cString& text);
    static cMenuItem* createCopyMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createCopyMenuItem(const zebCore::cString& text);
    static cMenuItem* createPasteMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createPasteMenuItem(const zebCore::cString& text);
    static cMenuItem* createSelectAllMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createSelectAllMenuItem(const zebCore::cString& text);
    static cMenuItem* createDeleteMenuItem(zebCore::cString* text = nullptr);
    static cMenuItem* createDeleteMenuItem(const zebCore::cString& text);

    // The item of a slot, or null. Putting an item in a slot takes the slot's item out of the
    // menu and appends the new one (the same item moves to the end; null empties the slot).
    cMenuItem* getUndoItem() const { return mSlots[UNDO].get(); }
    bool setUndoItem(cMenuItem* item) { return setItem(UNDO, item); }
    cMenuItem* getRedoItem() const { return mSlots[REDO].get(); }
    bool setRedoItem(cMenuItem* item) { return setItem(REDO, item); }
    cMenuItem* getCutItem() const { return mSlots[CUT].get(); }
    bool setCutItem(cMenuItem* item) { return setItem(CUT, item); }
    cMenuItem* getCopyItem() const { return mSlots[COPY].get(); }
    bool setCopyItem(cMenuItem* item) { return setItem(COPY, item); }
    cMenuItem* getPasteItem() const { return mSlots[PASTE].get(); }
    bool setPasteItem(cMenuItem* item) { return setItem(PASTE, item); }
    cMenuItem* getSelectAllItem() const { return mSlots[SELECT_ALL].get(); }
    bool setSelectAllItem(cMenuItem* item) { return setItem(SELECT_ALL, item); }
    cMenuItem* getDeleteItem() const { return mSlots[DELETE].get(); }
    bool setDeleteItem(cMenuItem* item) { return setItem(DELETE, item); }

private:
    enum eSlot
    {
        UNDO,
        REDO,
        CUT,
        COPY,
        PASTE,
        SELECT_ALL,
        DELETE,
        SLOT_COUNT
    };
    bool setItem(eSlot slot, cMenuItem* item);
    static cMenuItem* createItem(eSlot slot, zebCore::cString* text);

    std::array<zebTypes::tPointer<cMenuItem>, SLOT_COUNT> mSlots;
};

} // namespace zebUI
