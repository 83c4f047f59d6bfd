#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cCheckMenuItemListener.h"
#include "UI/Menus/cNativeMenuItem.h"

namespace zebUI {

class cCheckMenuItem;

// The peer of a check menu item: a menu item peer whose kit item shows the toggled value as a
// check mark, and follows it.
class cNativeCheckMenuItem : public cNativeMenuItem, public cCheckMenuItemListener
{
public:
    ZEB_DECLARE_CLASS(cNativeCheckMenuItem)

    explicit cNativeCheckMenuItem(cCheckMenuItem* item);
    ~cNativeCheckMenuItem() override;

    bool vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event) override;
    void toggledChanged(zebCore::cPropertyChangeEvent* event) override;
    void radioCheckChanged(zebCore::cPropertyChangeEvent* event) override {}

private:
    void showToggled() const;
};

} // namespace zebUI
