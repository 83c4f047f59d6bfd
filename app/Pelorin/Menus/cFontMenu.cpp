/*
 * Ties the radio items of a menu to the size of one font, in both directions. A chosen item's text
 * is read as a number and set on the font; the font then asks this object, as its listener,
 * whether the size may stand, and an accepted change comes back to mark the matching item. setFont
 * swaps the font on which this circle runs.
 */
#include "Pelorin/Menus/cFontMenu.h"

#include <iterator>

#include "Core/Events/cEvent.h"
#include "Core/Values/cNumber.h"
#include "UI/Menus/cCheckMenuItem.h"

namespace Pelorin {

namespace fontMenu {

// The size an item's text names (an empty or foreign text names 0).
int sizeOf(const zebUI::cMenuComponent* item)
{
    // The text "14" gives 14. The fallback 0 is not in SIZES, so it is vetoed as a font size.
    return item != nullptr && item->getMenuText() != nullptr ? zebCore::cString::toNumber<int>(*item->getMenuText(), false) : 0;
}

} // namespace fontMenu

cFontMenu::cFontMenu(zebUI::cMenu* menu)
    : mFont(new zebUI::cFont())
    , mMenu(menu != nullptr ? menu : new zebUI::cMenu())
    , mExclusivity(new zebUtilities::cStateExclusivityController(false))
{
    followFont(mFont);
    setSizeListenerEnabled(true);
    setSizeVetoListenerEnabled(true);
    for (const int size : SIZES) {
        auto* item = new zebUI::cCheckMenuItem(zebCore::cString(size));
        item->getRadioCheck()->set(true);
        // Marking one item has to clear the others; the shared controller does that, since
        // fontSizeChanged only switches marks on.
        mExclusivity->addState(item->getToggled());
        mMenu->getMenuComponents()->add(item);
    }
    // The items speak to this menu alone, not through the application's action store.
    zebCore::cList<zebUI::cMenuComponent*>* components = mMenu->getMenuComponents();
    // This walks the whole menu, so items a caller's menu already held also get this listener and
    // command.
    for (int i = 0; i < components->size(); ++i) {
        auto* item = dynamic_cast<zebUI::cMenuItem*>(components->get(i));
        if (item == nullptr)
            continue;
        item->addActionEventListener(this);
        item->getActionCommand()->set(zebCore::cString("Font Size"));
    }
    fontSizeChanged(nullptr);
}

cFontMenu::~cFontMenu()
{
    // The menu can outlive this object, so both the font and the items must drop their listener
    // here.
    followFont(nullptr);
    zebCore::cList<zebUI::cMenuComponent*>* components = mMenu->getMenuComponents();
    for (int i = 0; i < components->size(); ++i)
        if (auto* item = dynamic_cast<zebUI::cMenuItem*>(components->get(i)))
            item->removeActionEventListener(this);
}

bool cFontMenu::isAllowedSize(const int& size)
{
    for (const int allowed : SIZES)
        if (allowed == size)
            return true;
    return false;
}

bool cFontMenu::setFont(zebUI::cFont* font)
{
    if (font == nullptr)
        return false;
    // mFont has to hold the new font before fontSizeChanged runs, because that method reads the
    // size from mFont.
    zebCore::cEventProducer::setObjectProperty(this, FONT_PROPERTY, mFont, font);
    followFont(font);
    // A size of 60 becomes 22, and the listener then marks that item; 15 lies inside the span and
    // stays.
    const int size = font->getSize()->get();
    // Sizes between two entries are kept (and mark nothing); only those outside the table's
    // span are repaired.
    if (size >= SIZES[0] && size <= SIZES[std::size(SIZES) - 1])
        fontSizeChanged(nullptr);
    else
        font->getSize()->set(DEFAULT_SIZE);
    return true;
}

void cFontMenu::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr)
        return;
    const auto* item = dynamic_cast<const zebUI::cMenuComponent*>(event->getSource());
    mFont->getSize()->set(fontMenu::sizeOf(item));
}

void cFontMenu::fontSizeChanged(zebCore::cPropertyChangeEvent*)
{
    const int size = mFont->getSize()->get();
    zebCore::cList<zebUI::cMenuComponent*>* components = mMenu->getMenuComponents();
    for (int i = 0; i < components->size(); ++i) {
        auto* item = dynamic_cast<zebUI::cMenuItem*>(components->get(i));
        if (item != nullptr && fontMenu::sizeOf(item) == size) {
            item->getToggled()->set(true);
            return;
        }
    }
}

bool cFontMenu::fontSizeVetoableChange(zebCore::cPropertyChangeEvent* event)
{
    // True means refused: 18 gives false, 15 gives true, and a missing event or a value that is no
    // int is refused too.
    const auto* size = event != nullptr ? dynamic_cast<const zebCore::cNumber<int>*>(event->getNewValue()) : nullptr;
    return size == nullptr || !isAllowedSize(size->get());
}

zebCore::cObject* cFontMenu::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == FONT_PROPERTY)
        return mFont.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cFontMenu::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another type casts to null, which setFont answers with false.
    if (property == FONT_PROPERTY)
        return setFont(dynamic_cast<zebUI::cFont*>(value));
    return zebCore::cEventProducer::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cFontMenu, ZEB_FACTORY(Pelorin::cFontMenu), zebCore::cEventProducer,
                 zebUI::cActionEventListener, zebUI::cFontListener)
ZEB_DEFINE_PROPERTY(Pelorin::cFontMenu, FONT_PROPERTY, "font", zebUI::cFont, nullptr, nullptr)
