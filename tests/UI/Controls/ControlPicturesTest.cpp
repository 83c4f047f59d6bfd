// The text controls as the kit draws them headless, compared with reference pictures: each
// family normal, focused and disabled (labels: wrapped, truncated and disabled).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Graphics/support/ReferenceImage.h"
#include "Platform/Kit/KitScreen.h"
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
    void SetUp() override
    {
        UiFixture::SetUp();
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        window = zebPlatform::KitWindow::create(KitRect(0, 0, 240, 120));
        setBounds(root.get(), 0, 0, 240, 120);
    }
    void TearDown() override
    {
        components.clear();
        UiFixture::TearDown();
    }

    // Places the three components at y 10, 45 and 80 (top down), 200 wide and `height` high;
    // the second takes the keyboard focus, the third is disabled.
    void place(const std::vector<zebUI::cComponent*>& three, int height)
    {
        int y = 10;
        for (zebUI::cComponent* c : three) {
            components.emplace_back(c);
            setBounds(c, 20, y, 200, height);
            add(root.get(), c);
            y += 35;
        }
        show();
        three[2]->getEnabled()->set(false);
        window->makeKeyWindow();
        window->makeFirstResponder(three[1]->getNativeComponent()->getNativeView().get());
    }

    ::testing::AssertionResult matches(const std::string& reference)
    {
        window->display();
        const zebPlatform::KitImage& image = window->image();
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < image.pixelHeight(); ++y)
            for (int x = 0; x < image.pixelWidth(); ++x) {
                const zebPlatform::KitPixel p = image.pixel(x, y);
                rgba.insert(rgba.end(), {p.red, p.green, p.blue, p.alpha});
            }
        return glTest::matchesReference(reference, image.pixelWidth(), image.pixelHeight(), rgba, 8, 12);
    }

    std::vector<tPointer<zebUI::cComponent>> components;
};

zebUI::cTextField* field(const char* text)
{
    auto* f = new zebUI::cTextField();
    f->getText()->set(text);
    f->getPlaceHolderText()->set("Structure");
    return f;
}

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
    place({field("Left lung"), field("Heart"), field("")}, 22);
    EXPECT_TRUE(matches("controls-text-field"));
}

TEST_F(ControlPicturesTest, SearchFields)
{
    auto* focused = new zebUI::cSearchField();
    auto* empty = new zebUI::cSearchField();
    auto* filled = new zebUI::cSearchField();
    filled->getText()->set("femur");
    place({filled, focused, empty}, 22);
    EXPECT_TRUE(matches("controls-search-field"));
}

TEST_F(ControlPicturesTest, ComboBoxes)
{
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
    truncated->getTextWrapEnabled()->set(false);
    EXPECT_TRUE(matches("controls-label"));
}
