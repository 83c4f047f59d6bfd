// The controls as the kit draws them headless in the fixed theme, compared with reference
// pictures: each family normal, focused and disabled (labels: wrapped, truncated and
// disabled); the tab view, the split view's divider, a table's header and overlay scroll bar,
// and the toolbar band with its flat buttons.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Graphics/support/ReferenceImage.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitScrollView.h"
#include "Platform/Kit/KitSplitView.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cSearchField.h"
#include "UI/Controls/cTextField.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// A window 240 x 120 whose content holds three components, one above the other.
class ControlPicturesTest : public UiFixture
{
protected:
    // The base fixture is set up first, as root is used below. The scale is fixed at 1 before the
    // window is made, so a window of 240 by 120 gives a picture of as many pixels, whatever scale
    // an earlier test left on the shared screen.
    void SetUp() override
    {
        UiFixture::SetUp();
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        window = zebPlatform::KitWindow::create(KitRect(0, 0, 240, 120));
        setBounds(root.get(), 0, 0, 240, 120);
    }
    // The held components are let go before the base fixture tears down what they were placed in.
    void TearDown() override
    {
        components.clear();
        UiFixture::TearDown();
    }

    // Places the three components at y 10, 45 and 80 (top down), 200 wide and `height` high;
    // the second takes the keyboard focus, the third is disabled.
    void place(const std::vector<zebUI::cComponent*>& three, int height)
    {
        // The step of 35 leaves a gap of 13 between controls 22 high and of 5 between labels 30
        // high; the last label ends at 80 + 30 = 110, inside the window's 120.
        int y = 10;
        for (zebUI::cComponent* c : three) {
            // The raw pointer is taken into a tPointer before anything else uses it, and stays
            // there until TearDown, so callers can pass fresh objects without keeping them.
            components.emplace_back(c);
            setBounds(c, 20, y, 200, height);
            add(root.get(), c);
            y += 35;
        }
        // Showing comes first because the focus step below needs the native view. Exactly three
        // components are expected, since the second and third are reached by index.
        show();
        three[2]->getEnabled()->set(false);
        window->makeKeyWindow();
        window->makeFirstResponder(three[1]->getNativeComponent()->getNativeView().get());
    }

    ::testing::AssertionResult matches(const std::string& reference)
    {
        // The window is drawn again before its image is read, so changes made after place(), such
        // as a label's wrapping, are in the picture.
        window->display();
        return matchesImage(reference, window->image());
    }
    // Static and independent of the window, so the toolbar test can compare an image it drew
    // itself.
    static ::testing::AssertionResult matchesImage(const std::string& reference, const zebPlatform::KitImage& image)
    {
        // Packs the pixels row by row, four bytes each in the order red, green, blue, alpha. A
        // picture of 240 by 120 gives 115,200 bytes. The loops must keep y outside and x inside to
        // match the width and height passed on.
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < image.pixelHeight(); ++y)
            for (int x = 0; x < image.pixelWidth(); ++x) {
                const zebPlatform::KitPixel p = image.pixel(x, y);
                rgba.insert(rgba.end(), {p.red, p.green, p.blue, p.alpha});
            }
        return glTest::matchesReference(reference, image.pixelWidth(), image.pixelHeight(), rgba, 8, 12);
    }

    // Keeps the placed components alive for the length of a test.
    std::vector<tPointer<zebUI::cComponent>> components;
};

// The placeholder is set on every field, with or without text, so the picture shows that a field
// with text does not display it.
zebUI::cTextField* field(const char* text)
{
    auto* f = new zebUI::cTextField();
    f->getText()->set(text);
    f->getPlaceHolderText()->set("Structure");
    return f;
}

// The items go in before the index is set, because the index refers to one of them.
zebUI::cComboBox* combo(int selected)
{
    auto* c = new zebUI::cComboBox();
    for (const char* name : {"Axial", "Coronal", "Sagittal"})
        c->getSelectionList()->add(new cString(name));
    c->getSelectionList()->getSelectedIndex()->set(selected);
    return c;
}

zebUI::cLabel* label(const char* text, bool wraps)
{
    auto* l = new zebUI::cLabel(cString(text));
    l->getTextWrapEnabled()->set(wraps);
    l->getTransparentBackgroundEnabled()->set(true);
    return l;
}

} // namespace

TEST_F(ControlPicturesTest, TextFields)
{
    // The order decides the state: "Left lung" is drawn normal, "Heart" has the focus, and the
    // empty field is disabled.
    place({field("Left lung"), field("Heart"), field("")}, 22);
    EXPECT_TRUE(matches("controls-text-field"));
}

TEST_F(ControlPicturesTest, SearchFields)
{
    // The names do not follow the order of creation but the role in place(): the filled field goes
    // first and stays normal, the second takes the focus, and the empty one is disabled.
    auto* focused = new zebUI::cSearchField();
    auto* empty = new zebUI::cSearchField();
    auto* filled = new zebUI::cSearchField();
    filled->getText()->set("femur");
    place({filled, focused, empty}, 22);
    EXPECT_TRUE(matches("controls-search-field"));
}

TEST_F(ControlPicturesTest, ComboBoxes)
{
    // Each box selects a different item, so the picture shows "Axial" normal, "Coronal" focused
    // and "Sagittal" disabled.
    place({combo(0), combo(1), combo(2)}, 22);
    EXPECT_TRUE(matches("controls-combo-box"));
}

TEST_F(ControlPicturesTest, LabelsWrappedTruncatedAndDisabled)
{
    const char* text = "The left lung has two lobes, the right lung three.";
    // A label that does not wrap asks for its text's width at least: the one truncated here
    // stops wrapping after it was placed (which does not resize it).
    zebUI::cLabel* truncated = label(text, true);
    place({label(text, true), truncated, label("Disabled label", false)}, 30);
    // Has to come after place() and before matches(): earlier it would widen the label, later it
    // would miss the picture.
    truncated->getTextWrapEnabled()->set(false);
    EXPECT_TRUE(matches("controls-label"));
}

namespace controlPicturesFile {

// Names down its rows, in two columns.
class cNames : public zebPlatform::KitTableViewDataSource
{
public:
    // Thirty rows are far more than a view 120 high can show, so the scroll bar has something to
    // scroll.
    int numberOfRowsInTableView(zebPlatform::KitTableView&) override { return 30; }
    std::any objectValue(zebPlatform::KitTableView&, zebPlatform::KitTableColumn* column, int row) override
    {
        // Builds the text from the column's identifier and the row, for example "System 3", so a
        // cell drawn in the wrong column or row shows up in the picture.
        return column->identifier() + " " + std::to_string(row);
    }
};

// Hands out the items it was given, in their order.
class cToolbarItems : public zebPlatform::KitToolbarDelegate
{
public:
    // Returns the stored item itself, not a new one, so a button the test has changed is the one
    // the toolbar shows. With equal identifiers the first item wins; an unknown identifier gives
    // null.
    std::shared_ptr<zebPlatform::KitToolbarItem> itemForItemIdentifier(const std::string& identifier, bool) override
    {
        for (const auto& item : items)
            if (item->itemIdentifier() == identifier)
                return item;
        return nullptr;
    }
    // Allowed and default items are the same set, so the toolbar starts with everything it may
    // contain.
    std::vector<std::string> allowedItemIdentifiers() override { return defaultItemIdentifiers(); }
    std::vector<std::string> defaultItemIdentifiers() override
    {
        std::vector<std::string> identifiers;
        for (const auto& item : items)
            identifiers.push_back(item->itemIdentifier());
        return identifiers;
    }
    // Wraps a new button in a toolbar item and stores the item, which makes it available to the
    // delegate methods above. The button is returned so that a test can change its state. Call it
    // before the toolbar is laid out.
    std::shared_ptr<zebPlatform::KitButton> button(const std::string& identifier, const std::string& title)
    {
        auto button = std::make_shared<zebPlatform::KitButton>(KitRect(0, 0, 60, 23));
        button->setBezelStyle(zebPlatform::KitBezelStyle::TEXTURED_ROUNDED);
        button->setTitle(title);
        auto item = std::make_shared<zebPlatform::KitToolbarItem>(identifier);
        item->setLabel(title);
        item->setView(button);
        items.push_back(item);
        return button;
    }
    std::vector<std::shared_ptr<zebPlatform::KitToolbarItem>> items;
};

} // namespace controlPicturesFile

TEST_F(ControlPicturesTest, Buttons)
{
    // All three are plain push buttons, so the differences in the picture come from the states
    // place() gives them.
    place({new zebUI::cButton("Apply"), new zebUI::cButton("Rotate"), new zebUI::cButton("Dissect")}, 32);
    EXPECT_TRUE(matches("controls-button"));
}

TEST_F(ControlPicturesTest, TabViewAsANotebook)
{
    // The kit view goes straight into the window's content view, without a component around it;
    // place() is not used. Index 1 selects "Organs", so the selected tab has a neighbour on either
    // side.
    auto tabs = std::make_shared<zebPlatform::KitTabView>(KitRect(0, 0, 240, 120));
    for (const char* title : {"Bones", "Organs", "Skin"}) {
        auto item = std::make_shared<zebPlatform::KitTabViewItem>();
        item->setLabel(title);
        tabs->addTabViewItem(item);
    }
    tabs->selectTabViewItemAtIndex(1);
    window->contentView()->addSubview(tabs);
    EXPECT_TRUE(matches("controls-tab-view"));
}

TEST_F(ControlPicturesTest, SplitViewDividers)
{
    // Both splits stand in one picture. On the left, panes 50 and 61 wide leave 120 - 50 - 61 = 9
    // for the divider, from x 50 to 59. On the right, panes 50 and 61 high leave the same 9, from
    // y 61 to 70.
    for (bool vertical : {true, false}) {
        auto split = std::make_shared<zebPlatform::KitSplitView>(vertical ? KitRect(0, 0, 120, 120) : KitRect(130, 0, 110, 120));
        split->setVertical(vertical);
        split->addSubview(std::make_shared<zebPlatform::KitView>(vertical ? KitRect(0, 0, 50, 120) : KitRect(0, 70, 110, 50)));
        split->addSubview(std::make_shared<zebPlatform::KitView>(vertical ? KitRect(59, 0, 61, 120) : KitRect(0, 0, 110, 61)));
        window->contentView()->addSubview(split);
    }
    EXPECT_TRUE(matches("controls-split-view"));
}

TEST_F(ControlPicturesTest, TableHeaderAndOverlayScrollBar)
{
    // Two columns of 100 fill 200 of the 240 in width, so the picture also shows the area beside
    // the last column.
    auto scroll = std::make_shared<zebPlatform::KitScrollView>(KitRect(0, 0, 240, 120));
    scroll->setHasVerticalScroller(true);
    auto table = std::make_shared<zebPlatform::KitTableView>(KitRect(0, 0, 240, 120));
    for (const char* name : {"Structure", "System"}) {
        auto column = std::make_shared<zebPlatform::KitTableColumn>(name);
        column->headerCell()->setStringValue(name);
        column->setWidth(100);
        table->addTableColumn(column);
    }
    // The local pointer keeps the data source alive until the picture has been compared, whether
    // or not the table holds on to it.
    auto names = std::make_shared<controlPicturesFile::cNames>();
    table->setDataSource(names);
    scroll->setDocumentView(table);
    window->contentView()->addSubview(scroll);
    EXPECT_TRUE(matches("controls-table"));
}

TEST_F(ControlPicturesTest, ToolbarBandWithFlatButtons)
{
    // The toolbar gets the plain address of this object, so it must outlive the toolbar. Declaring
    // it first ensures that, as locals are destroyed in reverse order.
    controlPicturesFile::cToolbarItems items;
    items.button("rotate", "Rotate");
    auto hovered = items.button("dissect", "Dissect");
    auto toggled = items.button("outline", "Outline");
    // The type is set before the state, so the button is already one that can stay on when it is
    // switched on.
    toggled->setButtonType(zebPlatform::KitButtonType::PUSH_ON_PUSH_OFF);
    toggled->setState(zebPlatform::KitCellState::ON);
    auto toolbar = std::make_shared<zebPlatform::KitToolbar>("pictures");
    toolbar->setDelegate(&items);
    // Gives the items their places and the band its height; the button's frame and the toolbar's
    // height are read only after it.
    toolbar->layout(240);
    // A point 5 in from the button's corner lies well inside it. The move is asserted, because
    // without a hovered button the comparison would say nothing about the hover look.
    const KitRect at = hovered->frame();
    ASSERT_TRUE(toolbar->mouseMoved({at.minX() + 5, at.minY() + 5}));
    // The band is drawn into an image of its own at scale 1, as high as the layout made it, so no
    // window takes part.
    zebPlatform::KitImage band(240, int(toolbar->height()), 1);
    toolbar->draw(band);
    EXPECT_TRUE(matchesImage("controls-toolbar", band));
}
