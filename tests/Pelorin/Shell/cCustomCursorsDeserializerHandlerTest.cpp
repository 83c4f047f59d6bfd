// Custom cursors: the bundle's "CustomCursors.xml" (drawn by the artwork tool) defines every
// cursor the tools look up, and definitions of every form show the cursor a component asks for:
// a picture with its hot spot, a stand-in for another type, or, lacking either, the arrow.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IO/Locations/cURI.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitImage.h"
#include "Pelorin/Shell/cCustomCursorsDeserializerHandler.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/support/UiTestSupport.h"
#include "XML/Serialization/cXMLDeserializer.h"

using Pelorin::cCustomCursorsDeserializerHandler;
using zebPlatform::KitCursor;
using zebUI::cMouseCursorType;
using zebTypes::tPointer;

namespace customCursorsTest {

class CustomCursorsTest : public uiTest::KitFixture
{
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        zebXML::cXMLDeserializer::registerHandler(new cCustomCursorsDeserializerHandler());
        panel = new uiTest::cInputPanel();
    }
    void TearDown() override
    {
        panel = nullptr;
        KitFixture::TearDown();
    }

    // Reads a document the way start-up reads the bundle's: the handler answers no objects (the
    // reading counts as yielding nothing), its work is what it registered.
    static void read(const std::string& text)
    {
        tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(zebCore::cString(text)));
        EXPECT_FALSE(reader->deserialize());
        EXPECT_EQ(reader->getResults(), nullptr);
    }
    static std::string cursors(const std::string& definitions)
    {
        return "<CustomCursorLoader>" + definitions + "</CustomCursorLoader>";
    }

    // What the panel shows for the type of that name (the arrow for an unknown name).
    std::shared_ptr<const KitCursor> shownFor(const char* name)
    {
        const cMouseCursorType* type = cMouseCursorType::forName(zebCore::cStringBase(name));
        panel->setMouseCursor(type != nullptr ? type : cMouseCursorType::ARROW.get());
        return dynamic_cast<zebUI::cNativeComponent*>(panel->getNativeComponent())->getNativeMouseCursor();
    }

    tPointer<uiTest::cInputPanel> panel;
};

} // namespace customCursorsTest

using customCursorsTest::CustomCursorsTest;

TEST_F(CustomCursorsTest, TheBundleDefinesEveryCursorTheToolsLookUp)
{
    tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("resource:///CustomCursors.xml"))));
    EXPECT_FALSE(reader->deserialize());
    for (const char* name : {"DissectPlus", "DissectMinus", "DissectInvalid", "HighlightPlus", "HighlightMinus",
                             "HighlightInvalid", "RotateLeftRight"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(cMouseCursorType::forName(zebCore::cStringBase(name)), nullptr);
        std::shared_ptr<const KitCursor> shown = shownFor(name);
        ASSERT_EQ(shown->shape(), KitCursor::Shape::IMAGE);
        EXPECT_EQ(shown->image()->pixelWidth(), 24);
        EXPECT_TRUE(shown->hotSpot().x >= 0 && shown->hotSpot().x < 24 && shown->hotSpot().y >= 0 &&
                    shown->hotSpot().y < 24);
    }
    // The pointing cursors point with their tip.
    EXPECT_EQ(shownFor("DissectPlus")->hotSpot().x, 2);
    EXPECT_EQ(shownFor("HighlightMinus")->hotSpot().y, 2);
}

TEST_F(CustomCursorsTest, EachFormOfDefinitionShowsWhatItSays)
{
    struct sCase
    {
        const char* name;
        std::string definitions;
        KitCursor::Shape shape;
        double hotX;
        double hotY;
    };
    const auto image = KitCursor::Shape::IMAGE;
    const auto arrow = KitCursor::Shape::ARROW;
    const sCase cases[] = {
        {"TestPicture",
         "<CustomCursor><Name>TestPicture</Name><Image>ZoomNormal</Image>"
         "<HotPoint><x>3</x><y>5</y></HotPoint></CustomCursor>",
         image, 3, 5},
        // Without a hot point the type exists but has no picture.
        {"TestNoHotPoint", "<CustomCursor><Name>TestNoHotPoint</Name><Image>ZoomNormal</Image></CustomCursor>", arrow,
         0, 0},
        // A picture the bundle does not have registers nothing.
        {"TestNoPicture",
         "<CustomCursor><Name>TestNoPicture</Name><Image>NoSuchPicture</Image>"
         "<HotPoint><x>1</x><y>1</y></HotPoint></CustomCursor>",
         arrow, 0, 0},
        // A stand-in for a built-in type; its picture and hot point are ignored.
        {"TestOpenHand",
         "<CustomCursor><CursorName>open hand</CursorName><Name>TestOpenHand</Name><Image>ZoomNormal</Image>"
         "<HotPoint><x>1</x><y>1</y></HotPoint></CustomCursor>",
         KitCursor::Shape::OPEN_HAND, 0, 0},
        // A stand-in for a type that does not exist: the type exists, alone.
        {"TestNoTarget", "<CustomCursor><Name>TestNoTarget</Name><CursorName>no such type</CursorName></CustomCursor>",
         arrow, 0, 0},
        // Coordinates that are no numbers are 0; a second hot point starts again from (0, 0).
        {"TestCoordinates",
         "<CustomCursor><Name>TestCoordinates</Name><Image>ZoomNormal</Image>"
         "<HotPoint><x>abc</x><y>7</y></HotPoint></CustomCursor>",
         image, 0, 7},
        {"TestSecondHotPoint",
         "<CustomCursor><Name>TestSecondHotPoint</Name><Image>ZoomNormal</Image>"
         "<HotPoint><x>4</x><y>6</y></HotPoint><HotPoint><y>9</y></HotPoint></CustomCursor>",
         image, 0, 9},
        // The last of an element counts; only an element's own text is read.
        {"TestLast",
         "<CustomCursor><Name>Other</Name><Name>Test<b>ignored</b>Last</Name><Image>ZoomNormal</Image>"
         "<HotPoint><x> 8 </x></HotPoint></CustomCursor>",
         image, 8, 0},
        // The first picture of a type stays.
        {"TestTwice",
         "<CustomCursor><Name>TestTwice</Name><Image>Speaker</Image><HotPoint/></CustomCursor>"
         "<CustomCursor><Name>TestTwice</Name><Image>ZoomNormal</Image><HotPoint/></CustomCursor>",
         image, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        read(cursors(c.definitions));
        ASSERT_NE(cMouseCursorType::forName(zebCore::cStringBase(c.name)), nullptr);
        std::shared_ptr<const KitCursor> shown = shownFor(c.name);
        EXPECT_EQ(shown->shape(), c.shape);
        if (c.shape == image) {
            EXPECT_EQ(shown->hotSpot().x, c.hotX);
            EXPECT_EQ(shown->hotSpot().y, c.hotY);
        }
    }
    EXPECT_EQ(shownFor("TestTwice")->image()->pixelWidth(), 16);
    // A definition without a name makes nothing.
    read(cursors("<CustomCursor><Image>ZoomNormal</Image><HotPoint/></CustomCursor>"));
}

TEST_F(CustomCursorsTest, ABuiltInTypeCanTakeAPicture)
{
    read(cursors("<CustomCursor><Name>crosshair</Name><Image>ZoomNormal</Image>"
                  "<HotPoint><x>12</x><y>12</y></HotPoint></CustomCursor>"));
    EXPECT_EQ(shownFor("crosshair")->shape(), KitCursor::Shape::IMAGE);
    zebUI::cComponent::removeCustomMouseCursor(cMouseCursorType::CROSSHAIR);
    EXPECT_EQ(shownFor("crosshair")->shape(), KitCursor::Shape::CROSSHAIR);
}

TEST_F(CustomCursorsTest, AnotherRootIsNotReadAndDefinesNothing)
{
    tPointer<cCustomCursorsDeserializerHandler> handler(new cCustomCursorsDeserializerHandler());
    EXPECT_FALSE(handler->accepts(nullptr));
    read("<CustomCursors><CustomCursor><Name>TestOtherRoot</Name></CustomCursor></CustomCursors>");
    EXPECT_EQ(cMouseCursorType::forName(zebCore::cStringBase("TestOtherRoot")), nullptr);
}
