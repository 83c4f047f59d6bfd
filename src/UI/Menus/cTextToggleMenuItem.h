#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Menus/cMenuItem.h"

namespace zebUI {

// A menu item whose text swaps with its toggled value: the toggled text while it is true, the
// untoggled text (at first the item's own menu text object) while it is false. An action
// command equal to the text shown moves to the other text, so that the item fires the text it
// showed when it was chosen.
class cTextToggleMenuItem : public cMenuItem
{
public:
    ZEB_DECLARE_CLASS(cTextToggleMenuItem)

    cTextToggleMenuItem();
    explicit cTextToggleMenuItem(const zebCore::cString& text);
    explicit cTextToggleMenuItem(zebCore::cString* text);
    cTextToggleMenuItem(const zebCore::cString& text, const cKeyType* key);
    cTextToggleMenuItem(zebCore::cString* text, const cKeyType* key);
    cTextToggleMenuItem(const zebCore::cString& text, const cKeyType* key, const bool& shift);
    cTextToggleMenuItem(zebCore::cString* text, const cKeyType* key, const bool& shift);

    zebCore::cString* getToggledText() const { return mToggledText.get(); }
    // Stores the text object (null keeps the one held); while toggled it is shown at once and
    // an action command equal to the text shown before follows it.
    void setToggledText(zebCore::cString* text);
    zebCore::cString* getUntoggledText() const { return mUntoggledText.get(); }
    // The same for the untoggled text, while not toggled.
    void setUntoggledText(zebCore::cString* text);

    void toggledChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    void initialize();
    // Shows `shown` and moves an action command equal to `before` to `after`.
    void show(zebCore::cString* shown, const zebCore::cString& before, const zebCore::cString& after);
    void replace(zebTypes::tPointer<zebCore::cString>& slot, zebCore::cString* text, bool whileToggled);

    zebTypes::tPointer<zebCore::cString> mToggledText;
    zebTypes::tPointer<zebCore::cString> mUntoggledText;
};

} // namespace zebUI
