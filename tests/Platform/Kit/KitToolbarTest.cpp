// The toolbar band as the kit draws it: a text-only button shows its words once, the buttons
// are flat until the pointer is over one, and the pointer's moves over the band reach them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/Presenter.h"

using namespace zebPlatform;

namespace {

// Hands out the items it was given, in their order.
class cItems : public KitToolbarDelegate
{
public:
    std::shared_ptr<KitToolbarItem> itemForItemIdentifier(const std::string& identifier, bool) override
    {
        return items.at(identifier);
    }
    std::vector<std::string> allowedItemIdentifiers() override { return order; }
    std::vector<std::string> defaultItemIdentifiers() override { return order; }

    void add(const std::string& identifier, const std::string& label, std::shared_ptr<KitView> view)
    {
        auto item = std::make_shared<KitToolbarItem>(identifier);
        item->setLabel(label);
        item->setView(std::move(view));
        items[identifier] = item;
        order.push_back(identifier);
    }

    std::map<std::string, std::shared_ptr<KitToolbarItem>> items;
    std::vector<std::string> order;
};

class KitToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        text = std::make_shared<KitButton>(KitRect(0, 0, 60, 23));
        text->setBezelStyle(KitBezelStyle::TEXTURED_ROUNDED);
        text->setButtonType(KitButtonType::MOMENTARY_LIGHT);
        text->setTitle("Rotate");
        items.add("rotate", "Rotate", text);
        toolbar = std::make_shared<KitToolbar>("main");
        toolbar->setDelegate(&items);
        toolbar->layout(200);
    }
    void TearDown() override { KitApplication::shared().setPresenter(nullptr); }

    std::unique_ptr<KitImage> draw() const
    {
        auto image = std::make_unique<KitImage>(200, int(toolbar->height()), 1);
        toolbar->draw(*image);
        return image;
    }
    // How many pixels of a band rectangle (y up) differ from the band's colour.
    int marked(const KitImage& image, const KitRect& r) const
    {
        const KitColor band = KitTheme::current().windowBackground;
        int count = 0;
        for (int y = int(r.minY()); y < int(r.maxY()); ++y)
            for (int x = int(r.minX()); x < int(r.maxX()); ++x) {
                const KitPixel p = image.pixel(x, image.pixelHeight() - 1 - y);
                count += std::abs(p.red - int(band.red * 255 + 0.5)) > 8 || std::abs(p.blue - int(band.blue * 255 + 0.5)) > 8;
            }
        return count;
    }

    std::shared_ptr<NullPresenter> presenter;
    cItems items;
    std::shared_ptr<KitButton> text;
    std::shared_ptr<KitToolbar> toolbar;
};

} // namespace

TEST_F(KitToolbarTest, ATextOnlyButtonShowsItsWordsOnce)
{
    const KitRect item = items.items.at("rotate")->frame();
    const auto image = draw();
    // The label's line below the button stays empty; the button shows its title.
    EXPECT_EQ(marked(*image, {item.minX(), item.minY(), item.size.width, KitToolbarMetrics::LABEL_HEIGHT}), 0);
    EXPECT_GT(marked(*image, text->frame()), 0);
    // A picture button keeps its label below.
    auto picture = std::make_shared<KitButton>(KitRect(0, 0, 38, 23));
    picture->setBezelStyle(KitBezelStyle::TEXTURED_ROUNDED);
    items.add("zoom", "Zoom", picture);
    toolbar->setDelegate(&items);
    toolbar->layout(200);
    const KitRect zoom = items.items.at("zoom")->frame();
    EXPECT_GT(marked(*draw(), {zoom.minX(), zoom.minY(), zoom.size.width, KitToolbarMetrics::LABEL_HEIGHT}), 0);
}

TEST_F(KitToolbarTest, ButtonsAreFlatUntilThePointerIsOverOne)
{
    const KitRect f = text->frame();
    // A corner of the button, away from its title: the band's colour at rest.
    const KitRect corner{f.minX(), f.minY(), 6, f.size.height};
    EXPECT_EQ(marked(*draw(), corner), 0);
    // Off the button nothing changes.
    EXPECT_FALSE(toolbar->mouseMoved({f.maxX() + 20, f.minY() + 5}));
    EXPECT_TRUE(toolbar->mouseMoved({f.minX() + 10, f.minY() + 10}));
    EXPECT_TRUE(text->cell()->isHovered());
    EXPECT_FALSE(toolbar->mouseMoved({f.minX() + 12, f.minY() + 10}));
    EXPECT_GT(marked(*draw(), corner), 0);
    EXPECT_TRUE(toolbar->mouseExited());
    EXPECT_FALSE(text->cell()->isHovered());
    EXPECT_EQ(marked(*draw(), corner), 0);
    // Pushed in (a toggle that is on), it shows its face at rest.
    text->setButtonType(KitButtonType::PUSH_ON_PUSH_OFF);
    text->setState(KitCellState::ON);
    EXPECT_GT(marked(*draw(), corner), 0);
    // A disabled button takes no hover look.
    text->setState(KitCellState::OFF);
    text->setEnabled(false);
    EXPECT_FALSE(toolbar->mouseMoved({f.minX() + 10, f.minY() + 10}));
    EXPECT_EQ(marked(*draw(), corner), 0);
}

// The choices of a toolbar pop-up may be made again while its list shows (as the program
// settles after its start): the user's choice stands when the same entry is in its place, and
// is no choice when another entry took it.
TEST_F(KitToolbarTest, AChoiceStandsThroughItsPopUpFilledAnewWithTheSameEntries)
{
    auto popUp = std::make_shared<KitToolbarPopUpButton>(KitRect(0, 0, 120, KitToolbarPopUpButton::HEIGHT));
    const auto fill = [&](const std::vector<std::string>& titles) {
        popUp->removeAllItems();
        for (const std::string& title : titles)
            popUp->addItemWithTitle(title);
    };
    const std::vector<std::string> templates{"Full", "Atlas", "Classic", "Cross Sections", "3D"};
    struct sCase
    {
        const char* name;
        std::vector<std::string> meanwhile;
        int chosen;
    };
    const sCase cases[] = {
        {"left as it was", {}, 2},
        {"filled anew with the same entries", templates, 2},
        {"filled anew with others", {"Full", "Atlas", "Lessons", "3D"}, -1},
        {"filled anew with fewer", {"Full"}, -1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        fill(templates);
        std::vector<int> chosen;
        popUp->setAction([&](int index) { chosen.push_back(index); });
        presenter->setMenuChooser([&](KitMenu& shown) {
            std::shared_ptr<KitMenuItem> choice = shown.itemAtIndex(2);
            if (!c.meanwhile.empty())
                fill(c.meanwhile);
            return choice;
        });
        KitEvent press;
        press.type = KitEventType::LEFT_MOUSE_DOWN;
        press.locationInWindow = {10, 10};
        popUp->mouseDown(press);
        EXPECT_EQ(chosen, c.chosen < 0 ? std::vector<int>{} : std::vector<int>{c.chosen});
    }
    presenter->setMenuChooser(nullptr);
}
