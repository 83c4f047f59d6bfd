#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitControl.h"
#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitGraphics;
class KitImage;
class KitMenu;
class KitPicture;
struct KitMenuItem;
class KitToolbar;
class KitWindow;

// How a toolbar shows its items (AppKit's values).
namespace KitToolbarDisplayMode {
constexpr int DEFAULT = 0;
constexpr int ICON_AND_LABEL = 1;
constexpr int ICON_ONLY = 2;
constexpr int LABEL_ONLY = 3;
} // namespace KitToolbarDisplayMode

namespace KitToolbarSizeMode {
constexpr int DEFAULT = 0;
constexpr int REGULAR = 1;
constexpr int SMALL = 2;
} // namespace KitToolbarSizeMode

// The fixed measures of the toolbar band: the padding around and between items, the label's
// line below the views, and the widths of the standard spaces.
namespace KitToolbarMetrics {
constexpr double PADDING = 8;
constexpr double LABEL_HEIGHT = 14;
constexpr double SPACE_WIDTH = 32;
constexpr double SEPARATOR_WIDTH = 12;
constexpr double LABEL_FONT_SIZE = 11;
} // namespace KitToolbarMetrics

// One item of a toolbar: an identifier (the standard ones stand for spaces and the separator),
// a label shown below it, a tool tip, the view that shows it and its size limits (a view is
// sized within them when the toolbar lays out). Main thread only.
class KitToolbarItem
{
public:
    static const std::string SPACE_IDENTIFIER;
    static const std::string FLEXIBLE_SPACE_IDENTIFIER;
    static const std::string SEPARATOR_IDENTIFIER;

    explicit KitToolbarItem(std::string identifier);

    const std::string& itemIdentifier() const { return mIdentifier; }
    bool isStandardSpace() const;
    const std::string& label() const { return mLabel; }
    void setLabel(std::string label);
    const std::string& toolTip() const { return mToolTip; }
    void setToolTip(std::string toolTip);
    const std::shared_ptr<KitView>& view() const { return mView; }
    void setView(std::shared_ptr<KitView> view);
    KitSize minSize() const { return mMinSize; }
    void setMinSize(KitSize size);
    KitSize maxSize() const { return mMaxSize; }
    void setMaxSize(KitSize size);

    // The toolbar that shows the item, or null; the item's rectangle in the toolbar band (its
    // view and the label below it).
    KitToolbar* toolbar() const { return mToolbar; }
    const KitRect& frame() const { return mFrame; }

private:
    friend class KitToolbar;
    void changed();

    std::string mIdentifier;
    std::string mLabel;
    std::string mToolTip;
    std::shared_ptr<KitView> mView;
    KitSize mMinSize{0, 0};
    KitSize mMaxSize{0, 0};
    KitToolbar* mToolbar = nullptr;
    KitRect mFrame;
};

// What a toolbar asks of its delegate when it gets one: the identifiers of its items, and each
// item by identifier (the same object each time).
class KitToolbarDelegate
{
public:
    virtual ~KitToolbarDelegate();
    virtual std::shared_ptr<KitToolbarItem> itemForItemIdentifier(const std::string& identifier,
                                                                  bool willBeInsertedIntoToolbar) = 0;
    virtual std::vector<std::string> allowedItemIdentifiers() = 0;
    virtual std::vector<std::string> defaultItemIdentifiers() = 0;
};

// A window's toolbar: its items, in the delegate's order, laid out left to right in a band of
// views (the kit draws it); icons and labels, regular or small. The band's view takes the
// band's input. Main thread only.
class KitToolbar
{
public:
    explicit KitToolbar(std::string identifier);
    ~KitToolbar();
    KitToolbar(const KitToolbar&) = delete;
    KitToolbar& operator=(const KitToolbar&) = delete;

    const std::string& identifier() const { return mIdentifier; }
    int displayMode() const { return mDisplayMode; }
    void setDisplayMode(int mode);
    int sizeMode() const { return mSizeMode; }
    void setSizeMode(int mode);
    bool allowsUserCustomization() const { return mAllowsUserCustomization; }
    void setAllowsUserCustomization(bool on) { mAllowsUserCustomization = on; }

    // Not owned. Setting one asks it for the default items at once.
    KitToolbarDelegate* delegate() const { return mDelegate; }
    void setDelegate(KitToolbarDelegate* delegate);
    const std::vector<std::shared_ptr<KitToolbarItem>>& items() const { return mItems; }

    // The band's view, holding the item views; laid out for its width.
    const std::shared_ptr<KitView>& view() const { return mView; }
    // The band's height for the current items and modes.
    double height() const;
    // Lays the items out for a band of that width (the standard spaces, the flexible ones
    // sharing what is left over).
    void layout(double width);
    // Draws the band (background, views, labels, separators) into an image of its size.
    void draw(KitImage& image);

    // The window whose band shows the toolbar (set by the window), or null.
    KitWindow* window() const { return mWindow; }
    void setWindow(KitWindow* window) { mWindow = window; }
    // A press or release of the pointer at a point of the band (points, y up from the band's
    // bottom), for the item view there or the one that took the press.
    void mouseDown(KitPoint inBand);
    void mouseUp(KitPoint inBand);
    // The pointer moved over the band, or left it: the control under it shows its hover
    // look. True when a control's look changed (the band is to be drawn again).
    bool mouseMoved(KitPoint inBand);
    bool mouseExited();

    // For items: one of them changed its label, view or sizes.
    void itemChanged();

private:
    void reloadItems();

    std::string mIdentifier;
    int mDisplayMode = KitToolbarDisplayMode::DEFAULT;
    int mSizeMode = KitToolbarSizeMode::DEFAULT;
    bool mAllowsUserCustomization = false;
    KitToolbarDelegate* mDelegate = nullptr;
    std::vector<std::shared_ptr<KitToolbarItem>> mItems;
    std::shared_ptr<KitView> mView;
    double mWidth = 0;
    KitWindow* mWindow = nullptr;
    std::weak_ptr<KitView> mPressed;
    std::weak_ptr<KitView> mHovered;
};

// The pop-up button of a toolbar item: its menu's items, the selected one shown on its face
// and ticked in the menu (a pop-up), or the first item's image on a face that pulls the menu
// down below it. Choosing an item selects it and calls the action.
class KitToolbarPopUpButton : public KitControl
{
public:
    static constexpr int ARROW_AT_BOTTOM = 2;
    static constexpr int TEXTURED_ROUNDED_BEZEL = 11;
    static constexpr double HEIGHT = 22;

    explicit KitToolbarPopUpButton(const KitRect& frame = {});

    const std::shared_ptr<KitMenu>& menu() const { return mMenu; }
    bool pullsDown() const { return mPullsDown; }
    void setPullsDown(bool on);
    int arrowPosition() const { return mArrowPosition; }
    void setArrowPosition(int position) { mArrowPosition = position; }
    int preferredEdge() const { return mPreferredEdge; }
    void setPreferredEdge(int edge) { mPreferredEdge = edge; }
    int bezelStyle() const { return mBezelStyle; }
    void setBezelStyle(int style) { mBezelStyle = style; }

    void addItemWithTitle(const std::string& title);
    void removeAllItems();
    std::shared_ptr<KitMenuItem> itemAtIndex(int index) const;
    std::shared_ptr<KitMenuItem> lastItem() const;
    int numberOfItems() const;
    // Nothing for an index outside the menu.
    void selectItemAtIndex(int index);
    int indexOfSelectedItem() const { return mSelected; }
    // What choosing an item does, with the index of the item chosen.
    void setAction(std::function<void(int indexOfSelectedItem)> action) { mAction = std::move(action); }

    // Chooses the item at the index as the user would: nothing for a disabled item, a
    // separator or an index outside the menu.
    void chooseItemAtIndex(int index);
    // The size that shows the widest item's title and the arrow.
    void sizeToFit();

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;

private:
    void markSelected();

    std::shared_ptr<KitMenu> mMenu;
    bool mPullsDown = false;
    int mArrowPosition = 0;
    int mPreferredEdge = 0;
    int mBezelStyle = 0;
    int mSelected = -1;
    std::function<void(int)> mAction;
};

} // namespace zebPlatform
