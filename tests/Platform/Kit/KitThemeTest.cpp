// The theme's light look and its symbolic colours: what keeps colours of its own is drawn in
// the light look, and a picture the bundle lists as symbolic takes a dark look's colour for its
// ink, while any other keeps its own.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Bundle.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "support/SocketSafeFolder.h"

using namespace zebPlatform;

namespace kitThemeTest {

// A dark desktop theme: light words on a dark grey, a deep blue accent, its own font.
KitTheme darkTheme()
{
    KitTheme t = KitTheme::standard();
    t.windowBackground = {0.21, 0.21, 0.21, 1};
    t.viewBackground = {0.18, 0.18, 0.18, 1};
    t.text = {0.93, 0.93, 0.93, 1};
    t.disabledText = {0.55, 0.55, 0.55, 1};
    t.accent = t.selectionBackground = {0.08, 0.33, 0.62, 1};
    t.uiFont = KitFont{"DejaVu Sans", 11, false, false};
    return t;
}

class cDarkPresenter : public NullPresenter
{
public:
    const KitTheme& theme() const override { return mTheme; }

private:
    KitTheme mTheme = darkTheme();
};

// Writes down the text colour of the look it is drawn in.
class cLookRecorder : public KitView
{
public:
    using KitView::KitView;
    void drawRect(KitGraphics&, const KitRect&) override { seen.push_back(KitTheme::current().text); }
    std::vector<KitColor> seen;
};

double distance(const KitColor& a, const KitColor& b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

class KitThemeTest : public ::testing::Test
{
protected:
    void TearDown() override { KitApplication::shared().setPresenter(nullptr); }
    void useDarkTheme()
    {
        presenter = std::make_shared<cDarkPresenter>();
        KitApplication::shared().setPresenter(presenter);
    }
    // The most opaque pixel of the picture drawn on a clear image in the current look: its ink.
    KitPixel drawnInk(const std::string& name)
    {
        KitPixel opaque;
        std::shared_ptr<const KitPicture> picture = KitPicture::named(name);
        EXPECT_NE(picture, nullptr) << name;
        KitImage image(48, 48, 1);
        if (picture) {
            KitGraphics graphics(image);
            picture->draw(graphics, {0, 0, 48, 48});
        }
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (image.pixel(x, y).alpha > opaque.alpha)
                    opaque = image.pixel(x, y);
        return opaque;
    }

    std::shared_ptr<NullPresenter> presenter;
};

TEST_F(KitThemeTest, TheStandardPaletteIsLightItsOwnLightLookAndADarkOnesLightLookIsTheStandardPaletteInItsFonts)
{
    const KitTheme& standard = KitTheme::standard();
    EXPECT_FALSE(standard.isDark());
    EXPECT_EQ(&standard.lightLook(), &standard);
    const KitTheme dark = darkTheme();
    EXPECT_TRUE(dark.isDark());
    const KitTheme& light = dark.lightLook();
    EXPECT_FALSE(light.isDark());
    EXPECT_EQ(light.text, standard.text);
    EXPECT_EQ(light.windowBackground, standard.windowBackground);
    EXPECT_EQ(light.viewBackground, standard.viewBackground);
    EXPECT_EQ(light.selectionBackground, standard.selectionBackground);
    // Sizes do not change with the look.
    EXPECT_EQ(light.uiFont, dark.uiFont);
    EXPECT_EQ(light.monospaceFont, dark.monospaceFont);
}

TEST_F(KitThemeTest, ASymbolicInkKeepsItsColourInALightLookAndTakesADarkLooksColourForItsPlace)
{
    const KitTheme dark = darkTheme();
    struct sCase
    {
        const char* ink;
        KitColor light;
        KitColor expected; // in the dark look
    };
    const sCase cases[] = {
        // The artwork's dark grey of normal pictures: about the dark look's words.
        {"normal grey", {0.22, 0.24, 0.25, 1}, KitTheme::mix(dark.windowBackground, dark.text, 0.94)},
        // The faded grey of disabled pictures: faded in the dark look too.
        {"disabled grey", {0.62, 0.63, 0.64, 1}, KitTheme::mix(dark.windowBackground, dark.text, 0.40)},
        // A grey as light as the light background: as the dark one.
        {"background grey", {0.93, 0.93, 0.93, 1}, dark.windowBackground},
        // The blue of chosen pictures: the look's accent.
        {"accent blue", {0.21, 0.52, 0.89, 1}, dark.accent},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(KitTheme::standard().symbolic(c.light), c.light) << c.ink;
        EXPECT_LE(distance(dark.symbolic(c.light), c.expected), 0.03) << c.ink;
    }
}

TEST_F(KitThemeTest, ALightLookScopeMakesTheCurrentLookLightOnlyWhileItLives)
{
    useDarkTheme();
    EXPECT_TRUE(KitTheme::current().isDark());
    {
        KitTheme::LightLookScope outer;
        EXPECT_FALSE(KitTheme::current().isDark());
        {
            KitTheme::LightLookScope inner;
            EXPECT_FALSE(KitTheme::current().isDark());
        }
        EXPECT_FALSE(KitTheme::current().isDark());
        EXPECT_EQ(KitTheme::current().uiFont, presenter->theme().uiFont);
    }
    EXPECT_TRUE(KitTheme::current().isDark());
}

TEST_F(KitThemeTest, AViewThatKeepsTheLightLookDrawsItselfAndItsSubviewsInIt)
{
    useDarkTheme();
    std::shared_ptr<KitWindow> window = KitWindow::create({0, 0, 200, 100});
    auto keeping = std::make_shared<cLookRecorder>(KitRect{0, 0, 100, 100});
    auto inside = std::make_shared<cLookRecorder>(KitRect{10, 10, 50, 50});
    auto beside = std::make_shared<cLookRecorder>(KitRect{100, 0, 100, 100});
    keeping->addSubview(inside);
    window->contentView()->addSubview(keeping);
    window->contentView()->addSubview(beside);
    keeping->setKeepsLightLook(true);
    window->orderFront();
    window->display();
    const KitColor light = KitTheme::standard().text, dark = darkTheme().text;
    ASSERT_FALSE(keeping->seen.empty());
    ASSERT_FALSE(inside->seen.empty());
    ASSERT_FALSE(beside->seen.empty());
    EXPECT_EQ(keeping->seen.back(), light);
    EXPECT_EQ(inside->seen.back(), light);
    EXPECT_EQ(beside->seen.back(), dark);
    // Drawn again for the inner view's part alone.
    inside->display();
    EXPECT_EQ(inside->seen.back(), light);
    // Given up, the dark look again.
    keeping->setKeepsLightLook(false);
    window->display();
    EXPECT_EQ(inside->seen.back(), dark);
    EXPECT_TRUE(KitTheme::current().isDark());
}

// The bundle says which pictures are symbolic: the artwork's glyphs; not the product picture, a
// mask, nor the dock's silhouettes, though they are of one ink.
TEST_F(KitThemeTest, ThePicturesTheBundleListsAreSymbolicAndADarkLookDrawsThemInItsColourForTheirInk)
{
    struct sCase
    {
        const char* name;
        bool symbolic;
    };
    const sCase cases[] = {{"clear", true},
                           {"clearToggled", true},
                           {"undoDisabled", true},
                           {"Speaker", true},
                           {"ZoomNormal", true},
                           {"About", false},
                           {"StopProgressFreestandingTemplate", false},
                           {"AxialPlaneFilledOverlay", false}};
    for (const sCase& c : cases) {
        std::shared_ptr<const KitPicture> picture = KitPicture::named(c.name);
        ASSERT_NE(picture, nullptr) << c.name;
        EXPECT_EQ(picture->ink().has_value(), c.symbolic) << c.name;
    }
    // Drawn in the standard look: as the artwork drew it; in a dark one: recoloured.
    const KitPixel light = drawnInk("clear");
    const KitColor ink = *KitPicture::named("clear")->ink();
    EXPECT_LE(std::abs(light.red / 255.0 - ink.red), 0.01);
    useDarkTheme();
    const KitPixel dark = drawnInk("clear");
    const KitColor expected = darkTheme().symbolic(ink);
    EXPECT_EQ(dark.alpha, light.alpha);
    EXPECT_LE(std::abs(dark.red / 255.0 - expected.red), 0.02);
    EXPECT_LE(std::abs(dark.green / 255.0 - expected.green), 0.02);
    EXPECT_GT(dark.red, 200);
    // In the light look of a view that keeps it, as the artwork drew it.
    KitPixel kept;
    {
        KitTheme::LightLookScope scope;
        kept = drawnInk("clear");
    }
    EXPECT_EQ(kept, light);
}

// A picture of one colour that the bundle does not list keeps its colours in a dark look, a red
// one or a grey one alike; a listed one is recoloured, and a list without an end of line after
// its last name or with Windows line ends still names it.
TEST_F(KitThemeTest, APictureOfOneColourThatTheBundleDoesNotListKeepsItsColoursInADarkLook)
{
    const std::string folder = zebTest::makeTemporaryFolder("zeb theme's (pictures)-");
    ASSERT_FALSE(folder.empty());
    // The main bundle is the build tree's again afterwards, whatever happens here.
    struct sBundleFolder
    {
        std::string path;
        ~sBundleFolder()
        {
            Bundle::setMainBundlePath("");
            KitPicture::forgetNamed();
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    } scope{folder};
    const auto picture = [&](const std::string& name, KitPixel colour) {
        KitImage image(8, 8, 1);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, colour);
        EXPECT_TRUE(image.writePNG(folder + "/" + name + ".png")) << name;
    };
    const KitPixel red{200, 30, 30, 255}, grey{60, 60, 60, 255};
    picture("Warning", red);
    picture("Badge", grey);
    picture("Glyph", grey);
    picture("Other", grey);
    {
        std::ofstream list(folder + "/SymbolicPictures.txt", std::ios::binary);
        list << "Glyph\r\nOther";
    }
    Bundle::setMainBundlePath(folder);
    KitPicture::forgetNamed();
    useDarkTheme();
    struct sCase
    {
        const char* name;
        KitPixel colour;
        bool recoloured;
    };
    for (const sCase& c : {sCase{"Warning", red, false}, sCase{"Badge", grey, false}, sCase{"Glyph", grey, true},
                           sCase{"Other", grey, true}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<const KitPicture> shown = KitPicture::named(c.name);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ink().has_value(), c.recoloured);
        const KitPixel drawn = drawnInk(c.name);
        if (c.recoloured) {
            EXPECT_GT(drawn.red, 150) << "a dark look draws the grey glyph light";
        } else {
            EXPECT_EQ(drawn, c.colour);
        }
    }
}

} // namespace kitThemeTest
