/*
 * Reads bounding box stores from XML text and checks the boxes, the enclosing boxes made from
 * several ids, and the screen rectangles derived from them. The helpers build the XML, run it
 * through the deserializer and turn boxes and rectangles into short strings, so that one
 * comparison covers all their numbers. The rectangle store answers false and leaves its argument
 * alone until it has a box store; with render parameters set as well, it projects the box instead
 * of using its x and y directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Collections/cSimpleArrayList.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxRectangleStore.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;

namespace {

class BoundingBoxStoreTest : public sceneTest::PoolFixture
{
protected:
    static cList<zebIO::cNamedObject*>* readResults(const std::string& text)
    {
        // The handler has to be registered before the reader runs, as it is what turns the element
        // into a store. Null stands for a failed read.
        zebXML::cXMLDeserializer::registerHandler(new cIdentifiableObjectBoundingBoxStoreXMLDeserializerHandler());
        zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(cString(text)));
        return reader->deserialize() ? reader->getResults() : nullptr;
    }
    static cIdentifiableObjectBoundingBoxStore* read(const std::string& body)
    {
        cList<zebIO::cNamedObject*>* results =
            readResults("<IdentifiableObjectBoundingBoxStore>" + body + "</IdentifiableObjectBoundingBoxStore>");
        return results != nullptr ? dynamic_cast<cIdentifiableObjectBoundingBoxStore*>(results->get(0)->getObject())
                                  : nullptr;
    }
    static std::string entry(const std::string& key, const std::string& minimum, const std::string& maximum)
    {
        // The coordinate texts go in unchecked, so a test can pass incomplete or negative ones.
        return "<IdentifiableObjectBoundingBox><key>" + key + "</key><value><minimum>" + minimum +
               "</minimum><maximum>" + maximum + "</maximum></value></IdentifiableObjectBoundingBox>";
    }
    static std::string text(const zebGeometry::cBoundingBox* box)
    {
        // A missing box becomes "-", so a failed lookup shows up as a text difference instead of a
        // null access.
        if (box == nullptr)
            return "-";
        const auto* lo = box->getMinimumPoint();
        const auto* hi = box->getMaximumPoint();
        char out[96];
        std::snprintf(out, sizeof(out), "%g,%g,%g %g,%g,%g", lo->x, lo->y, lo->z, hi->x, hi->y, hi->z);
        return out;
    }
    static cSimpleArrayList<int>* ids(std::initializer_list<int> values)
    {
        auto* list = new cSimpleArrayList<int>(0);
        for (int v : values)
            list->add(v);
        return list;
    }
    static std::string rectangle(const zebMath::cRectangle<float>& r)
    {
        char out[64];
        // Location first, then size, not two corners: "10 20 21 30" starts at (10, 20) and is 21
        // wide.
        std::snprintf(out, sizeof(out), "%g %g %g %g", r.getLocation()->x, r.getLocation()->y, r.getSize()->x,
                      r.getSize()->y);
        return out;
    }
};

TEST_F(BoundingBoxStoreTest, ReadsEntriesAndPoints)
{
    cList<zebIO::cNamedObject*>* results = readResults(
        "<IdentifiableObjectBoundingBoxStore>\n" + entry("3", "10,20,30", "40,50,60") + "<!-- c -->" +
        entry("7", "1,1,1", "2,2,2") + entry("7", "-3,4,5", "10,20") +
        "<IdentifiableObjectBoundingBox><key>9</key><value><maximum>4, 5, 6</maximum></value>"
        "</IdentifiableObjectBoundingBox>" +
        "<IdentifiableObjectBoundingBox><key>11</key><value><minimum>1.5,2,3</minimum></value></IdentifiableObjectBoundingBox>" +
        "<IdentifiableObjectBoundingBox><key>12</key><value><minimum>1<!-- x -->2,3,4</minimum></value></IdentifiableObjectBoundingBox>" +
        entry("-1", "1,1,1", "1,1,1") + "<IdentifiableObjectBoundingBox><key>5</key></IdentifiableObjectBoundingBox>" +
        "</IdentifiableObjectBoundingBoxStore>");
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->get(0)->getName()->toStdString(), "identifiable object bounding box store");
    auto* store = dynamic_cast<cIdentifiableObjectBoundingBoxStore*>(results->get(0)->getObject());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(text(store->getBoundingBox(3)), "10,20,30 40,50,60");
    // Key 7 occurs twice and the later entry wins: the minimum is -3,4,5 and no longer 1,1,1.
    EXPECT_EQ(text(store->getBoundingBox(7)), "-3,4,5 10,0,10");
    // A missing minimum reads as the origin, and blanks after the commas are accepted.
    EXPECT_EQ(text(store->getBoundingBox(9)), "0,0,0 4,5,6");
    // The fraction of 1.5 is dropped. The missing maximum becomes the origin, which lies below the
    // minimum: the two points are not put in order.
    EXPECT_EQ(text(store->getBoundingBox(11)), "1,2,3 0,0,0");
    // The direct texts of an element are joined: "1" and "2,3,4".
    EXPECT_EQ(text(store->getBoundingBox(12)), "12,3,4 0,0,0");
    EXPECT_EQ(store->getBoundingBox(-1), nullptr);
    EXPECT_EQ(store->getBoundingBox(5), nullptr);
    // Eight entries leave five boxes: the second 7 replaces the first, and the entries for -1
    // (negative key) and 5 (no value) are dropped.
    EXPECT_EQ(store->getIdentifiableObjectBoundingBoxMap()->size(), 5);
}

TEST_F(BoundingBoxStoreTest, DocumentsWithoutEntriesGiveNothing)
{
    // When no entry yields a box, the read gives null rather than an empty store.
    for (const char* body : {"", "<IdentifiableObjectBoundingBox><key>1</key></IdentifiableObjectBoundingBox>",
                             "<IdentifiableObjectBoundingBox><key>-4</key><value/></IdentifiableObjectBoundingBox>"})
        EXPECT_EQ(read(body), nullptr) << body;
    // Element names are case-sensitive: a lower-case first letter keeps the store from being
    // recognised, even with a valid entry inside.
    EXPECT_EQ(readResults("<identifiableObjectBoundingBoxStore>" + entry("1", "1,1,1", "2,2,2") +
                          "</identifiableObjectBoundingBoxStore>"),
              nullptr);
    zebTypes::tPointer<cIdentifiableObjectBoundingBoxStore> empty(new cIdentifiableObjectBoundingBoxStore());
    EXPECT_EQ(empty->getBoundingBox(1), nullptr);
}

TEST_F(BoundingBoxStoreTest, EnclosingBoxesAndRectangles)
{
    zebTypes::tPointer<cIdentifiableObjectBoundingBoxStore> store(
        read(entry("3", "10,20,5", "30,50,9") + entry("9", "0,60,0", "12,70,20")));
    ASSERT_NE(store.get(), nullptr);
    bool complete = true;
    // No ids means no box, and the flag, true until now, is cleared by the call.
    EXPECT_EQ(store->createBoundingBox(ids({}), complete), nullptr);
    EXPECT_FALSE(complete);
    // Id 4 is unknown: the box covers id 3 alone and the flag reports the gap.
    zebTypes::tPointer<zebGeometry::cBoundingBox> one(store->createBoundingBox(ids({3, 4}), complete));
    EXPECT_EQ(text(one.get()), "10,20,5 30,50,9");
    // A new object even for a single id, so changing it does not touch the store's box.
    EXPECT_NE(one.get(), store->getBoundingBox(3));
    EXPECT_FALSE(complete);
    zebTypes::tPointer<zebGeometry::cBoundingBox> both(store->createBoundingBox(ids({3, 9}), complete));
    // Smallest and largest value per axis: x from min(10, 0) to max(30, 12), y from min(20, 60) to
    // max(50, 70), z from min(5, 0) to max(9, 20).
    EXPECT_EQ(text(both.get()), "0,20,0 30,70,20");
    EXPECT_TRUE(complete);

    zebTypes::tPointer<cIdentifiableObjectBoundingBoxRectangleStore> rectangles(
        new cIdentifiableObjectBoundingBoxRectangleStore());
    zebMath::cRectangle<float> r(1, 2, 3, 4);
    EXPECT_FALSE(rectangles->getRectangle(r, 3));
    EXPECT_FALSE(rectangles->getRectangle(r, ids({3})));
    EXPECT_EQ(rectangle(r), "1 2 3 4");
    rectangles->setIdentifiableObjectBoundingBoxStore(store.get());
    EXPECT_TRUE(rectangles->getRectangle(r, 3));
    // The width counts both end columns, 30 - 10 + 1 = 21, while the height is the plain
    // difference, 50 - 20 = 30.
    EXPECT_EQ(rectangle(r), "10 20 21 30");
    EXPECT_FALSE(rectangles->getRectangle(r, 4));
    // Once a store is set, an unknown id zeroes the rectangle; without a store it kept its old
    // values.
    EXPECT_EQ(rectangle(r), "0 0 0 0");
    EXPECT_FALSE(rectangles->getRectangle(r, ids({3, 4})));
    // False here does not mean an empty rectangle: the known id 3 is still written, only the
    // answer is incomplete.
    EXPECT_EQ(rectangle(r), "10 20 21 30");
    EXPECT_TRUE(rectangles->getRectangle(r, ids({3, 9})));
    EXPECT_EQ(rectangle(r), "0 20 31 50");
    EXPECT_FALSE(rectangles->getRectangle(r, ids({})));
    EXPECT_EQ(rectangle(r), "0 0 0 0");
}

TEST_F(BoundingBoxStoreTest, ProjectedRectangleOfTheWorkedExample)
{
    zebTypes::tPointer<cIdentifiableObjectBoundingBoxStore> store(read(entry("1", "-1,-1,-1", "1,1,1")));
    auto* p = new cRenderParameters();
    p->setDimension(new zebMath::cDimension2<int>(512, 512));
    p->setFieldOfView(new cNumber<float>(90.0f));
    p->setNearPlane(new cNumber<float>(1.0f));
    p->setFarPlane(new cNumber<float>(100.0f));
    p->setEye(new zebMath::cPoint3<float>(0, 0, 10));
    p->setTarget(new zebMath::cPoint3<float>(0, 0, 0));
    p->setUp(new zebMath::cVector3<float>(0, 1, 0));
    // A new transform is the identity, so box coordinates are world coordinates here.
    p->setVolumeTransform(new zebMath::cTransform<float>());
    zebTypes::tPointer<cIdentifiableObjectBoundingBoxRectangleStore> rectangles(
        new cIdentifiableObjectBoundingBoxRectangleStore());
    rectangles->setIdentifiableObjectBoundingBoxStore(store.get());
    rectangles->setRenderParameters(p);
    zebMath::cRectangle<float> r;
    // The near face at z = 1 is 9 from the eye, so its corners lie 256 / 9, about 28.4 pixels,
    // either side of the centre at 256. In x that is 227.6 to 284.4, widened to the whole pixels
    // 227 to 285, which makes 59 columns.
    EXPECT_TRUE(rectangles->getRectangle(r, 1));
    EXPECT_EQ(rectangle(r), "227 225 59 61");
}

} // namespace
