// The orientation phantom of the synthetic data, cut by the browser: three marker blocks at
// storage corners, which must come out where the coordinate conventions put them. Image row r
// holds row-axis index r and column c column-axis index c, both from storage index 0; sagittal
// slices are mirrored left to right. So, as the views draw them (axial not inverted, coronal
// and sagittal upside down), the axial view shows marker 1 (x, y, z min) bottom left, marker
// 2 (x max) bottom right and marker 3 (y max) top left; the coronal view 1 top left and 2 top
// right; the sagittal view 1 top right and 3 top left.

#include <gtest/gtest.h>

#include <string>

#include "IO/Locations/cURI.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "Datasets/support/SceneTestSupport.h"
#include "Datasets/support/SliceTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sliceTest;

namespace {

class PhantomOrientationTest : public sceneTest::PoolFixture
{
protected:
    void SetUp() override
    {
        sceneTest::PoolFixture::SetUp();
        const std::string file = std::string(ZEB_DEMOBODY_TINY_DIR) + "/phantom/PhantomBricks.xml";
        reader = new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("file://" + file)));
        ASSERT_TRUE(reader->deserialize());
        dataset = dynamic_cast<cVolumeDataset*>(reader->getResults()->get(0)->getObject());
        ASSERT_NE(dataset.get(), nullptr);
        dataset->readHeaders();
    }

    // The label at (column, row) of the slice through the marker corner (storage index 1 on
    // the type's axis), and the image's size.
    struct sSlice
    {
        std::vector<short> labels;
        int width = 0;
        int height = 0;
        std::vector<unsigned char> color;
        short at(int c, int r) const { return labels[static_cast<std::size_t>(r) * width + c]; }
        const unsigned char* rgb(int c, int r) const { return color.data() + (static_cast<std::size_t>(r) * width + c) * 3; }
    };
    sSlice cut(const cVolumeBrowserType* type)
    {
        zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
        zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser());
        browser->setBrowserType(type);
        browser->setVolumeDataset(dataset.get());
        browser->getIdentifiableObjectImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
        browser->start();
        EXPECT_TRUE(counter->waitFor(1));
        browser->getRange()->getValue()->set(browser->getRange()->getMinimum()->get() + 1);
        EXPECT_TRUE(counter->waitFor(2));
        browser->hold();
        sSlice s;
        const cImage<short>* image = browser->getIdentifiableObjectImage();
        s.width = image->getDimensions()->x;
        s.height = image->getDimensions()->y;
        s.labels.assign(image->getDataBuffer()->getData(), image->getDataBuffer()->getData() + s.width * s.height);
        s.color = bytesOf(browser->getColorImage());
        browser->start();
        browser->stop();
        return s;
    }

    zebTypes::tPointer<zebXML::cXMLDeserializer> reader;
    zebTypes::tPointer<cVolumeDataset> dataset;
};

TEST_F(PhantomOrientationTest, MarkersLieInTheCornersTheConventionsDecide)
{
    struct Corner
    {
        int column; // from the left (-1: the last column)
        int row;    // from row 0 (-1: the last row)
        short label;
    };
    struct View
    {
        const cVolumeBrowserType* type;
        int width;
        int height;
        std::vector<Corner> markers;
    };
    const View views[] = {
        {cVolumeBrowserType::AXIAL.get(), 20, 16, {{0, 0, 1}, {-1, 0, 2}, {0, -1, 3}, {-1, -1, 0}}},
        {cVolumeBrowserType::CORONAL.get(), 20, 12, {{0, 0, 1}, {-1, 0, 2}, {0, -1, 0}, {-1, -1, 0}}},
        {cVolumeBrowserType::SAGITTAL.get(), 16, 12, {{-1, 0, 1}, {0, 0, 3}, {0, -1, 0}, {-1, -1, 0}}},
    };
    // Red, green and blue markers in the colour slices, as the colour volume stores them.
    const unsigned char colours[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (const View& v : views) {
        SCOPED_TRACE(v.type->toString().toStdString());
        const sSlice s = cut(v.type);
        ASSERT_EQ(s.width, v.width);
        ASSERT_EQ(s.height, v.height);
        for (const Corner& corner : v.markers) {
            const int c = corner.column < 0 ? s.width - 1 : corner.column;
            const int r = corner.row < 0 ? s.height - 1 : corner.row;
            EXPECT_EQ(s.at(c, r), corner.label) << c << "," << r;
            if (corner.label > 0) {
                EXPECT_EQ(std::memcmp(s.rgb(c, r), colours[corner.label], 3), 0) << c << "," << r;
            }
        }
        // Each marker is a block of three by three pixels from its corner inwards.
        int markerPixels = 0;
        for (short label : s.labels)
            markerPixels += label != 0;
        EXPECT_EQ(markerPixels, 9 * static_cast<int>(std::count_if(v.markers.begin(), v.markers.end(),
                                                                  [](const Corner& k) { return k.label > 0; })));
    }
}

} // namespace
