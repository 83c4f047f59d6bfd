/*
 * Exercises a colour table in two ways: built directly by table() and read from XML text. The
 * direct tests look up colours by key, change the colour space and go through the generic property
 * calls; the reading tests feed small documents, mostly as rows of a case list, and check which
 * key, colour or space comes out. Colours are compared as text through bytes(), so a mismatch
 * prints all four values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Collections/cIndexedMap.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/Colors/cColorTableXMLDeserializerHandler.h"
#include "Somadex/support/TermsTestSupport.h"

using namespace zebCore;
using namespace zebSomadex;
using zebImaging::cColorSpace;

namespace {

using tColor = zebMath::cColor4<unsigned char>;

class ColorTableTest : public termsTest::PoolFixture
{
protected:
    // A null colour becomes "-", so a failed lookup shows as a mismatch in the comparison and not
    // as a crash.
    static std::string bytes(const tColor* color)
    {
        if (color == nullptr)
            return "-";
        const unsigned char* v = color->getValues();
        return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
               std::to_string(v[3]);
    }
    // A table in the space with one colour under 7.
    static cColorTable* table(const cColorSpace* space, unsigned char a, unsigned char b, unsigned char c,
                              unsigned char d)
    {
        // The space is set while the table has no map yet, so there is nothing to convert and the
        // four values go in exactly as given.
        auto* made = new cColorTable();
        made->setColorSpace(space);
        auto* map = new cIndexedMap<tColor*>(100);
        map->put(7, new tColor(a, b, c, d));
        made->setColorMap(map);
        return made;
    }
    // Puts the body inside the root element the reader expects. The result is null when the body
    // yields no table, which KeysAndEntries relies on.
    static cColorTable* read(const std::string& body)
    {
        return termsTest::readObject<cColorTable>("<ColorTable>" + body + "</ColorTable>");
    }
    static std::string entry(const std::string& key, const std::string& value)
    {
        return "<ColorTableEntry><key>" + key + "</key><value>" + value + "</value></ColorTableEntry>";
    }
};

TEST_F(ColorTableTest, LooksUpColoursByKey)
{
    zebTypes::tPointer<cColorTable> empty(new cColorTable());
    EXPECT_EQ(empty->getColor(7), nullptr);
    zebTypes::tPointer<cColorTable> made(table(cColorSpace::RGBA_COLOR_SPACE.get(), 1, 2, 3, 4));
    EXPECT_EQ(bytes(made->getColor(7)), "1,2,3,4");
    // The lookup hands out the map's own object, not a copy of it.
    EXPECT_EQ(made->getColor(7), made->getColorMap()->get(7));
    // A negative key, the two neighbours of the stored key and one far past it.
    for (int key : {-1, 6, 8, 1000})
        EXPECT_EQ(made->getColor(key), nullptr) << key;
}

TEST_F(ColorTableTest, ConvertsBetweenColourSpaces)
{
    struct Case
    {
        const cColorSpace* from;
        const cColorSpace* to;
        const char* result;
    };
    // Each row starts as 10,20,30,40 in the first space. Between RGB and BGR orders the first and
    // third values swap, giving 30,20,10. Going from RGB to a space with alpha sets the fourth
    // value to 255, while going from RGBA to BGR leaves the 40 in place. For the same space, for
    // ARGB, G or GA as the target and for null on either side the values stay as they were.
    const Case cases[] = {
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::BGRA_COLOR_SPACE.get(), "30,20,10,40"},
        {cColorSpace::BGRA_COLOR_SPACE.get(), cColorSpace::RGBA_COLOR_SPACE.get(), "30,20,10,40"},
        {cColorSpace::RGB_COLOR_SPACE.get(), cColorSpace::RGBA_COLOR_SPACE.get(), "10,20,30,255"},
        {cColorSpace::RGB_COLOR_SPACE.get(), cColorSpace::BGRA_COLOR_SPACE.get(), "30,20,10,255"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::BGR_COLOR_SPACE.get(), "30,20,10,40"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::RGBA_COLOR_SPACE.get(), "10,20,30,40"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::ARGB_COLOR_SPACE.get(), "10,20,30,40"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::G_COLOR_SPACE.get(), "10,20,30,40"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), cColorSpace::GA_COLOR_SPACE.get(), "10,20,30,40"},
        {nullptr, cColorSpace::BGRA_COLOR_SPACE.get(), "10,20,30,40"},
        {cColorSpace::RGBA_COLOR_SPACE.get(), nullptr, "10,20,30,40"},
    };
    for (const Case& c : cases) {
        zebTypes::tPointer<cColorTable> made(table(c.from, 10, 20, 30, 40));
        // Fetched before the change and read after it, so the test also shows that the conversion
        // rewrites the stored colour in place: pointers handed out earlier see the new values.
        tColor* held = made->getColor(7);
        made->setColorSpace(c.to);
        EXPECT_EQ(bytes(held), c.result) << (c.from ? c.from->toString().toStdString() : "none") << " to "
                                         << (c.to ? c.to->toString().toStdString() : "none");
        // The new space is recorded even where the values were not converted, as for ARGB or null.
        EXPECT_EQ(made->getColorSpace(), c.to);
    }
    // Without a space the first space given is adopted without converting; so is the next
    // one after clearing.
    zebTypes::tPointer<cColorTable> made(table(cColorSpace::RGBA_COLOR_SPACE.get(), 10, 20, 30, 40));
    // Clearing forgets the old space, so BGRA has nothing to convert from. Had RGBA been
    // remembered, the result would be 30,20,10,40.
    made->setColorSpace(nullptr);
    made->setColorSpace(cColorSpace::BGRA_COLOR_SPACE.get());
    EXPECT_EQ(bytes(made->getColor(7)), "10,20,30,40");
    // A new map converts nothing.
    auto* map = new cIndexedMap<tColor*>(100);
    // The table is in BGRA by now; a conversion would show as 3,2,1,4.
    map->put(2, new tColor(1, 2, 3, 4));
    made->setColorMap(map);
    EXPECT_EQ(bytes(made->getColor(2)), "1,2,3,4");
}

TEST_F(ColorTableTest, GenericPropertiesKnowOnlyTheirOwnKind)
{
    zebTypes::tPointer<cColorTable> made(table(cColorSpace::RGBA_COLOR_SPACE.get(), 1, 2, 3, 4));
    // The space answers to the const calls and the map to the non-const ones. The wrong kind of
    // call gives null or false and leaves the space as it was.
    EXPECT_EQ(made->getPropertyValue(cColorTable::COLOR_SPACE_PROPERTY), nullptr);
    EXPECT_EQ(made->getConstPropertyValue(cColorTable::COLOR_MAP_PROPERTY), nullptr);
    EXPECT_FALSE(made->setPropertyValue(cColorTable::COLOR_SPACE_PROPERTY, nullptr));
    EXPECT_EQ(made->getColorSpace(), cColorSpace::RGBA_COLOR_SPACE.get());
    EXPECT_EQ(made->getConstPropertyValue(cColorTable::COLOR_SPACE_PROPERTY), cColorSpace::RGBA_COLOR_SPACE.get());
    // Setting the space this way converts just as setColorSpace() does: 1,2,3,4 becomes 3,2,1,4.
    EXPECT_TRUE(made->setConstPropertyValue(cColorTable::COLOR_SPACE_PROPERTY, cColorSpace::BGRA_COLOR_SPACE.get()));
    EXPECT_EQ(bytes(made->getColor(7)), "3,2,1,4");
    EXPECT_EQ(made->getPropertyValue(cColorTable::COLOR_MAP_PROPERTY), made->getColorMap());
    // A value that is no colour map still counts as set, and the table ends up without a map
    // instead of keeping the old one.
    EXPECT_TRUE(made->setPropertyValue(cColorTable::COLOR_MAP_PROPERTY, new cString("x")));
    EXPECT_EQ(made->getColorMap(), nullptr);
}

TEST_F(ColorTableTest, ReadsADocument)
{
    // Key 7 appears twice: the later entry replaces the earlier, so the map has 2 entries and 7
    // gives 206,140,150,255. The comment and the whitespace between elements are passed over.
    cList<zebIO::cNamedObject*>* results = termsTest::readResults(
        "<ColorTable>\n  <ColorSpace>rgba</ColorSpace>\n  <!-- organs -->\n  " + entry("1", "224,172,150,255") +
        "\n  " + entry("7", "1,1,1,1") + entry("7", "206,140,150,255") + "\n</ColorTable>");
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->size(), 1);
    EXPECT_EQ(results->get(0)->getName()->toStdString(), "color table");
    auto* read = dynamic_cast<cColorTable*>(results->get(0)->getObject());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getColorSpace(), cColorSpace::RGBA_COLOR_SPACE.get());
    EXPECT_EQ(read->getColorMap()->size(), 2);
    EXPECT_EQ(bytes(read->getColor(1)), "224,172,150,255");
    EXPECT_EQ(bytes(read->getColor(7)), "206,140,150,255");
}

TEST_F(ColorTableTest, ValueTexts)
{
    struct Case
    {
        const char* value;
        const char* result;
    };
    // At most four values are taken, and missing ones are 0. An empty item is skipped, so "1,,2,3"
    // gives 1,2,3,0. Text after the leading number is dropped: 1.5 reads as 1, 0x1F as 0, and abc
    // as 0. Values are not clamped to 0..255 but keep their low byte: 256 becomes 0, -1 becomes
    // 255 and 300 becomes 300 - 256 = 44. 99999999999 gives 255 whether it is cut to its low byte
    // or first limited to the largest int, so that item does not tell the two apart.
    const Case cases[] = {{"255,128,0", "255,128,0,0"},
                          {"1,2,3,4,5", "1,2,3,4"},
                          {" 1 , 2 ,\n3 , 4 ", "1,2,3,4"},
                          {"1,2,3, ", "1,2,3,0"},
                          {"1,,2,3", "1,2,3,0"},
                          {",1,2,3,4,", "1,2,3,4"},
                          {"256,-1,300,99999999999", "0,255,44,255"},
                          {"1.5,abc,0x1F,7", "1,0,0,7"},
                          {"", "0,0,0,0"}};
    for (const Case& c : cases) {
        // The qualified name is needed because the variable being declared already hides the
        // static method inside its own initializer.
        zebTypes::tPointer<cColorTable> read(ColorTableTest::read(entry("3", c.value)));
        ASSERT_NE(read.get(), nullptr) << c.value;
        EXPECT_EQ(bytes(read->getColor(3)), c.result) << c.value;
    }
}

TEST_F(ColorTableTest, KeysAndEntries)
{
    struct Case
    {
        const char* body;
        int key; // -1: no result at all
    };
    // A key without leading digits reads as 0, and a comment inside a key ends it, so 1, comment,
    // 2 is key 1. Key and value may come in either order, but both must be there and the key must
    // lie in 0 to 32767. With no usable entry there is no table, even when a colour space was
    // given.
    const Case cases[] = {{"<ColorTableEntry><key>abc</key><value>1</value></ColorTableEntry>", 0},
                          {"<ColorTableEntry><key/><value>1</value></ColorTableEntry>", 0},
                          {"<ColorTableEntry><key>1<!-- c -->2</key><value>1</value></ColorTableEntry>", 1},
                          {"<ColorTableEntry><value>1</value><key>32767</key></ColorTableEntry>", 32767},
                          {"<ColorTableEntry><key>-3</key><value>1</value></ColorTableEntry>", -1},
                          {"<ColorTableEntry><key>4</key></ColorTableEntry>", -1},
                          {"<ColorTableEntry><value>1</value></ColorTableEntry>", -1},
                          // Keys past the structure identifiers would grow the map without bound.
                          {"<ColorTableEntry><key>32768</key><value>1</value></ColorTableEntry>", -1},
                          {"<ColorTableEntry><key>2147483647</key><value>1</value></ColorTableEntry>", -1},
                          {"<ColorSpace>RGBA</ColorSpace>", -1},
                          {"", -1}};
    for (const Case& c : cases) {
        zebTypes::tPointer<cColorTable> read(ColorTableTest::read(c.body));
        if (c.key < 0) {
            EXPECT_EQ(read.get(), nullptr) << c.body;
            continue;
        }
        ASSERT_NE(read.get(), nullptr) << c.body;
        EXPECT_EQ(read->getColorMap()->size(), 1) << c.body;
        EXPECT_NE(read->getColor(c.key), nullptr) << c.body;
    }
}

TEST_F(ColorTableTest, ColourSpaceNamesAndRoots)
{
    struct Case
    {
        const char* spaces;
        const cColorSpace* space;
    };
    // Lower-case names are accepted, but a leading space is not trimmed and makes the name
    // unknown. The last element decides, even when its name is unknown: CMYK after BGRA leaves
    // null. An unknown name does not stop the table from being read.
    const Case cases[] = {{"<ColorSpace>rgba</ColorSpace>", cColorSpace::RGBA_COLOR_SPACE.get()},
                          {"<ColorSpace>ga</ColorSpace>", cColorSpace::GA_COLOR_SPACE.get()},
                          {"<ColorSpace> RGBA</ColorSpace>", nullptr},
                          {"<ColorSpace>CMYK</ColorSpace>", nullptr},
                          {"<ColorSpace>BGRA</ColorSpace><ColorSpace>CMYK</ColorSpace>", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        zebTypes::tPointer<cColorTable> read(ColorTableTest::read(entry("1", "9,9,9") + c.spaces));
        ASSERT_NE(read.get(), nullptr) << c.spaces;
        EXPECT_EQ(read->getColorSpace(), c.space) << c.spaces;
    }
    // Neither another case nor a namespace prefix is accepted for the root, although the entry
    // inside would do for a table.
    for (const char* text : {"<colorTable><ColorTableEntry><key>1</key><value>1</value></ColorTableEntry></colorTable>",
                             "<c:ColorTable xmlns:c=\"urn:c\"><ColorTableEntry><key>1</key><value>1</value>"
                             "</ColorTableEntry></c:ColorTable>"})
        EXPECT_EQ(termsTest::readResults(text), nullptr) << text;
}

} // namespace
