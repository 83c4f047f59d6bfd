#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitControl.h"

namespace zebPlatform {

// The cell of a pop-up button: its item titles and the selected one, drawn as a bezel with
// the selected title and a double arrow, inset by the room the frame leaves around it.
class KitPopUpButtonCell : public KitCell
{
public:
    KitPopUpButtonCell();

    int numberOfItems() const { return static_cast<int>(mItems.size()); }
    const std::vector<std::string>& itemTitles() const { return mItems; }
    // The title at the index, or "" outside the items.
    std::string itemTitleAtIndex(int index) const;
    void addItemWithTitle(const std::string& title);
    // At an index from 0 to the number of items; other indices change nothing. The first item
    // of an empty list becomes the selected one.
    void insertItemWithTitle(const std::string& title, int index);
    void removeItemAtIndex(int index);
    void removeAllItems();
    // -1 selects nothing; an index past the items changes nothing.
    void selectItemAtIndex(int index);
    int indexOfSelectedItem() const { return mSelected; }

    bool acceptsFirstResponder() const override { return true; }
    KitSize cellSize() const override;
    // The rectangle of the drawn button in a frame.
    KitRect bezelRectForFrame(const KitRect& frame) const;
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
    void trackMouseDown(KitPoint point, KitControl& view) override;
    void trackMouseUp(KitPoint point, KitControl& view) override;
    bool trackKeyDown(const KitEvent& event, KitControl& view) override;
    // As GTK's combo boxes: the wheel turned up chooses the item before, down the one after,
    // one item a turn and never past the ends.
    bool trackScrollWheel(const KitEvent& event, KitControl& view) override;

private:
    // Chooses the item and sends the action when the choice is another item.
    void choose(int index, KitControl& view);

    std::vector<std::string> mItems;
    int mSelected = -1;
    // Letters typed in quick succession select the first item that starts with them.
    std::u16string mTyped;
    double mTypedAt = -1;
};

// A button that shows one of its items and lets the user choose another from the list it
// pops up (a press, or Space), step with the arrow keys or type the start of a title; every
// choice sends the action. The list is shown by the kit's menu runner.
class KitPopUpButton : public KitControl
{
public:
    // Letters count as one typed title within this many seconds.
    static constexpr double TYPE_SELECT_INTERVAL = 1.0;

    explicit KitPopUpButton(const KitRect& frame = {}, bool pullsDown = false);

    KitPopUpButtonCell* popUpCell() const;
    bool pullsDown() const { return mPullsDown; }
    int numberOfItems() const { return popUpCell()->numberOfItems(); }
    std::string itemTitleAtIndex(int index) const { return popUpCell()->itemTitleAtIndex(index); }
    std::string titleOfSelectedItem() const { return itemTitleAtIndex(indexOfSelectedItem()); }
    void addItemWithTitle(const std::string& title) { popUpCell()->addItemWithTitle(title); }
    void insertItemWithTitle(const std::string& title, int index) { popUpCell()->insertItemWithTitle(title, index); }
    void removeItemAtIndex(int index) { popUpCell()->removeItemAtIndex(index); }
    void removeAllItems() { popUpCell()->removeAllItems(); }
    void selectItemAtIndex(int index) { popUpCell()->selectItemAtIndex(index); }
    int indexOfSelectedItem() const { return popUpCell()->indexOfSelectedItem(); }

    // Shows the list over the button; a choice selects its item and sends the action.
    void popUp();

private:
    bool mPullsDown;
};

} // namespace zebPlatform
