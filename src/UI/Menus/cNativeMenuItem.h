#pragma once

#include <cstdint>
#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cMenuItemListener.h"
#include "UI/Menus/cNativeMenuComponent.h"

namespace zebUI {

class cMenuItem;

// The target of a shown menu item: choosing the item inverts its toggled value, then fires its
// action; the menu asks it whether the item is enabled. It belongs to the kit item that calls
// it and holds its model weakly, so a kit item that outlives its model does nothing.
class cMacMenuItemActionTarget : public cMacActionEventProducerTarget
{
public:
    explicit cMacMenuItemActionTarget(cMenuItem* item);
    void actionPerformed(const void* sender);
    // Whether the model's item is enabled; in a program that asks for it (the installer), only
    // while no modal session runs and the main window shows no sheet.
    bool validateMenuItem(const void* item) const;

    // Process-wide, off at start; the installer turns it on before it shows anything.
    static void setDisabledWhileModal(bool disabled);
    static bool isDisabledWhileModal();

private:
    zebTypes::tSoftPointer<cMenuItem> mMenuItem;
};

// The peer of a menu item: a fresh kit item, at the model's place in its parent's menu, each
// time the item is shown; a separator line for a separator (which is then always disabled).
// The kit item carries the key equivalent of the model's shortcut (Command, with Shift when
// the model asks for it) and a target of its own, except the Cut, Copy, Paste, Select All and
// Delete items of an Edit menu, which go to the focused view.
class cNativeMenuItem : public cNativeMenuComponent, public cMenuItemListener
{
public:
    ZEB_DECLARE_CLASS(cNativeMenuItem)
    static constexpr std::uint64_t COMMAND_MASK = 0x100000;
    static constexpr std::uint64_t COMMAND_SHIFT_MASK = 0x120000;

    explicit cNativeMenuItem(cMenuItem* item);
    ~cNativeMenuItem() override;

    bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) override;
    void shortcutChanged(zebCore::cPropertyChangeEvent* event) override;
    void shiftModifierChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    // The item of the native menu, made anew; the model's enabled value and key equivalent.
    std::shared_ptr<zebPlatform::KitMenuItem> createItem() const;
    void setKeyEquivalent(zebPlatform::KitMenuItem& item) const;
    void setAction(zebPlatform::KitMenuItem& item) const;
    // Ands the model's enabled value with false, once.
    void disableSeparator();

    zebTypes::tPointer<zebCore::cBoolean> mSeparatorOperand;
};

} // namespace zebUI
