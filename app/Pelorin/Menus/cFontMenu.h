#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cFontListener.h"
#include "UI/Menus/cMenu.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Controllers/cStateExclusivityController.h"

namespace Pelorin {

// Fills a menu with one radio item per allowed font size and keeps it in step with one font:
// choosing an item sets the font's size, a change of the size elsewhere moves the mark, and a
// size outside the table is refused. The View menu uses it for the identification text's font,
// which it shares with the option. Built on the start-up thread; choices on the main thread.
class cFontMenu : public virtual zebCore::cEventProducer, public zebUI::cActionEventListener, public zebUI::cFontListener
{
public:
    ZEB_DECLARE_CLASS(cFontMenu)
    static const zebCore::cProperty* FONT_PROPERTY;

    // The allowed sizes, in menu order, and the size a font outside them is given.
    static constexpr int SIZES[] = {12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48};
    static constexpr int DEFAULT_SIZE = 22;

    // Over a default font (size 12); a null menu gets a menu of its own.
    explicit cFontMenu(zebUI::cMenu* menu = nullptr);
    ~cFontMenu() override;

    zebUI::cFont* getFont() const { return mFont.get(); }
    // Follows that font from now on: marks the item of its size, or gives a font below 12 or
    // above 48 the default size. False for null (nothing changes).
    bool setFont(zebUI::cFont* font);
    zebUI::cMenu* getMenu() const { return mMenu.get(); }

    // An item chosen: the font takes the size its text names.
    void actionPerformed(const zebUI::cActionEvent* event) override;
    // Marks the first item of the font's size; none when the size is not in the table.
    void fontSizeChanged(zebCore::cPropertyChangeEvent* event);
    // Vetoes every size that is not one of the table's.
    bool fontSizeVetoableChange(zebCore::cPropertyChangeEvent* event);

    void sizeChanged(zebCore::cPropertyChangeEvent* event) override { fontSizeChanged(event); }
    bool vetoableSizeChange(zebCore::cPropertyChangeEvent* event) override { return fontSizeVetoableChange(event); }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    static bool isAllowedSize(const int& size);

private:
    cFontMenu(const cFontMenu&) = delete;
    cFontMenu& operator=(const cFontMenu&) = delete;

    zebTypes::tPointer<zebUI::cFont> mFont;
    zebTypes::tPointer<zebUI::cMenu> mMenu;
    zebTypes::tPointer<zebUtilities::cStateExclusivityController> mExclusivity;
};

} // namespace Pelorin
