#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitTabView;

// One tab: a label; its page is the owner's business.
class KitTabViewItem
{
public:
    explicit KitTabViewItem(const void* identifier = nullptr)
        : mIdentifier(identifier)
    {
    }
    const void* identifier() const { return mIdentifier; }
    const std::string& label() const { return mLabel; }
    void setLabel(std::string label) { mLabel = std::move(label); }
    KitTabView* tabView() const { return mTabView; }

private:
    friend class KitTabView;
    const void* mIdentifier;
    std::string mLabel;
    KitTabView* mTabView = nullptr;
};

// Told of a change of the selected tab, asked first whether it may happen.
class KitTabViewDelegate
{
public:
    virtual ~KitTabViewDelegate() = default;
    virtual bool shouldSelectTabViewItem(KitTabView& tabView, KitTabViewItem* item);
    virtual void willSelectTabViewItem(KitTabView& tabView, KitTabViewItem* item);
    virtual void didSelectTabViewItem(KitTabView& tabView, KitTabViewItem* item);
};

// A row of tabs over a bordered content area. A click on a tab selects it, and so do the keys
// while the tab view has the keyboard focus; selecting asks the
// delegate, then tells it before and after. The first tab added to a tab view without a
// selection is selected; when the selected tab is removed, the tab then at its index (or the
// last one) is. The content rectangle is in the superview's coordinates, as the frame is.
// Main thread only.
class KitTabView : public KitView
{
public:
    explicit KitTabView(const KitRect& frame);
    ~KitTabView() override;

    // The content area: inside the frame by the side, top (tabs) and bottom margins.
    KitRect contentRect() const;
    // The drawn border and tabs, without the room around them (in the superview's
    // coordinates): where the tab view lines up with its neighbours.
    KitRect alignmentRect() const;
    int numberOfTabViewItems() const { return static_cast<int>(mItems.size()); }
    // Null outside the list.
    std::shared_ptr<KitTabViewItem> tabViewItemAtIndex(int index) const;
    // -1 for an item that is not one of the view's.
    int indexOfTabViewItem(const KitTabViewItem* item) const;
    void addTabViewItem(const std::shared_ptr<KitTabViewItem>& item);
    void insertTabViewItem(const std::shared_ptr<KitTabViewItem>& item, int index);
    void removeTabViewItem(const std::shared_ptr<KitTabViewItem>& item);
    KitTabViewItem* selectedTabViewItem() const { return mSelected; }
    // Selecting the selected item again does nothing.
    void selectTabViewItem(KitTabViewItem* item);
    void selectTabViewItemAtIndex(int index);
    const std::shared_ptr<KitTabViewDelegate>& delegate() const { return mDelegate; }
    // The delegate lives as long as the view holds it.
    void setDelegate(std::shared_ptr<KitTabViewDelegate> delegate) { mDelegate = std::move(delegate); }
    // Where the tab at the index is drawn, in the view's own coordinates.
    KitRect tabRectAtIndex(int index) const;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;
    // The row of tabs takes the keyboard focus, as the desktop's notebooks do: the arrows,
    // Home and End select another tab; the selected tab shows the focus ring.
    bool acceptsFirstResponder() const override { return !mItems.empty(); }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void keyDown(const KitEvent& event) override;

    // The margins of the content area inside the frame.
    static constexpr double SIDE_MARGIN = 10;
    static constexpr double TOP_MARGIN = 36;
    static constexpr double BOTTOM_MARGIN = 18;

private:
    std::vector<double> tabWidths() const;

    std::vector<std::shared_ptr<KitTabViewItem>> mItems;
    KitTabViewItem* mSelected = nullptr;
    std::shared_ptr<KitTabViewDelegate> mDelegate;
};

} // namespace zebPlatform
