#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Core/Threads/cLockGuard.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Datasets/support/SceneTestSupport.h"
#include "Datasets/support/SliceTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sliceTest;
using zebMath::Matrix4;

namespace {

const float SCALE[3] = {1.5f, 2.0f, 2.5f};
const int OFFSET[3] = {2, -1, 3};

// A colour and a label volume of 23 × 19 × 13 voxels (partial bricks of 8), with an offset and
// an anisotropic scale, written once for all the tests.
class VolumeBrowserTest : public sceneTest::PoolFixture
{
protected:
    static void SetUpTestSuite()
    {
        folder = new std::string(makeScratchFolder());
        color = new sVolume(makeVolume(true, 23, 19, 13, SCALE, OFFSET));
        labels = new sVolume(makeVolume(false, 23, 19, 13, SCALE, OFFSET));
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(*folder, ignored);
        delete folder;
        delete color;
        delete labels;
    }
    void SetUp() override
    {
        sceneTest::PoolFixture::SetUp();
        dataset = new cVolumeDataset();
        dataset->setColorVolume(openVolume(*color, *folder, "color"));
        dataset->setIdentifiableObjectVolume(openVolume(*labels, *folder, "labels"));
    }
    void TearDown() override
    {
        dataset = nullptr;
        sceneTest::PoolFixture::TearDown();
    }

    // A browser of the type over the dataset, started, with its first slice cut; the counter
    // hears its colour slices.
    cThreadedVolumeDatasetBrowser* browse(const cVolumeBrowserType* type, bool doubleBuffered, cPassCounter* counter)
    {
        auto* browser = new cThreadedVolumeDatasetBrowser(doubleBuffered, true);
        browser->setBrowserType(type);
        browser->setVolumeDataset(dataset.get());
        browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter);
        browser->start();
        EXPECT_TRUE(counter->waitFor(1));
        return browser;
    }
    // Moves to the slice and waits for its cut.
    static void slice(cThreadedVolumeDatasetBrowser* browser, cPassCounter* counter, int k)
    {
        const int before = counter->ends;
        browser->getRange()->getValue()->set(k);
        ASSERT_TRUE(counter->waitFor(before + 1));
    }

    static std::string* folder;
    static sVolume* color;
    static sVolume* labels;
    zebTypes::tPointer<cVolumeDataset> dataset;
};

// Moves an axis-aligned browser to the step-th slice of its range.
void moveToSlice(cThreadedVolumeDatasetBrowser* browser, int step)
{
    auto* range = browser->getRange();
    range->getValue()->set(range->getMinimum()->get() + step % (range->getMaximum()->get() - range->getMinimum()->get() + 1));
}

std::string* VolumeBrowserTest::folder = nullptr;
sVolume* VolumeBrowserTest::color = nullptr;
sVolume* VolumeBrowserTest::labels = nullptr;

TEST_F(VolumeBrowserTest, AxisAlignedSlicesEqualTheReferenceVoxelForVoxel)
{
    struct Type
    {
        const cVolumeBrowserType* type;
        int axis;
    };
    const Type types[] = {{cVolumeBrowserType::AXIAL.get(), 2},
                          {cVolumeBrowserType::CORONAL.get(), 1},
                          {cVolumeBrowserType::SAGITTAL.get(), 0}};
    for (const bool doubleBuffered : {false, true})
        for (const Type& t : types) {
            SCOPED_TRACE(t.type->toString().toStdString() + (doubleBuffered ? " double-buffered" : ""));
            zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
            zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(browse(t.type, doubleBuffered, counter.get()));
            const int low = OFFSET[t.axis];
            const int high = OFFSET[t.axis] + color->dim[t.axis] - 1;
            EXPECT_EQ(browser->getRange()->getMinimum()->get(), low);
            EXPECT_EQ(browser->getRange()->getMaximum()->get(), high);
            for (const int k : {high, low, (low + high) / 2}) {
                slice(browser.get(), counter.get(), k);
                browser->hold();
                EXPECT_EQ(bytesOf(browser->getColorImage()), axisCut(*color, t.axis, k)) << k;
                EXPECT_EQ(bytesOf(browser->getIdentifiableObjectImage()), axisCut(*labels, t.axis, k)) << k;
                // The plane lies on the slice, its translation the slice times the axis's scale.
                EXPECT_FLOAT_EQ(browser->getPlane()->getTransform()->getMatrix().m[3 + 4 * t.axis], k * SCALE[t.axis]);
                browser->start();
            }
            browser->stop();
        }
}

TEST_F(VolumeBrowserTest, ImagesCarryTheSizeScaleAndPixelSizeOfTheirType)
{
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser());
    browser->setBrowserType(cVolumeBrowserType::SAGITTAL.get());
    browser->setVolumeDataset(dataset.get());
    const cImage<unsigned char>* image = browser->getColorImage();
    EXPECT_EQ(image->getDimensions()->x, 19);
    EXPECT_EQ(image->getDimensions()->y, 13);
    EXPECT_FLOAT_EQ(image->getScale()->x, 0.75f);
    EXPECT_FLOAT_EQ(image->getScale()->y, 0.6f);
    EXPECT_FLOAT_EQ(image->getPixelSize().x, 2.0f);
    EXPECT_FLOAT_EQ(image->getPixelSize().y, 2.5f);
    EXPECT_EQ(browser->getIdentifiableObjectImage()->getColorSpace(), cColorSpace::G_COLOR_SPACE.get());
    // The plane covers the face, on the first slice of the axis.
    EXPECT_FLOAT_EQ(browser->getPlane()->getSize()->x, 19 * 2.0f);
    EXPECT_FLOAT_EQ(browser->getPlane()->getSize()->y, 13 * 2.5f);
}

TEST_F(VolumeBrowserTest, SagittalRowsAreMirrored)
{
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
        browse(cVolumeBrowserType::SAGITTAL.get(), false, counter.get()));
    slice(browser.get(), counter.get(), 10);
    browser->hold();
    const std::vector<unsigned char> image = bytesOf(browser->getColorImage());
    // The first pixel of every row is the last one the volume gives along y.
    for (int r = 0; r < color->dim[2]; ++r)
        EXPECT_EQ(std::memcmp(image.data() + static_cast<std::size_t>(r) * 19 * 3,
                              color->at(10 - OFFSET[0], 18, r), 3), 0) << r;
    browser->start();
    browser->stop();
}

TEST_F(VolumeBrowserTest, ObliqueSlicesEqualTheReference)
{
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser(true, true));
    browser->setBrowserType(cVolumeBrowserType::OBLIQUE.get());
    browser->getPlane()->getSize()->setValues(std::vector<float>{41.0f, 37.0f}.data(), 2);
    browser->setObliqueSizeType(cVolumeBrowserType::OBLIQUE.get());
    browser->setVolumeDataset(dataset.get());
    ASSERT_EQ(browser->getColorImage()->getDimensions()->x, 41);
    ASSERT_EQ(browser->getColorImage()->getDimensions()->y, 37);
    browser->getColorImage()->setPixelSize(0.9f, 1.1f);
    browser->getIdentifiableObjectImage()->setPixelSize(0.9f, 1.1f);
    browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
    browser->start();
    ASSERT_TRUE(counter->waitFor(1));

    // A plane turned about two axes, its origin partly outside the volume.
    const Matrix4<float> turn = Matrix4<float>(std::vector<float>{0.8f, -0.36f, 0.48f, 0, 0.6f, 0.48f, -0.64f, 0, 0,
                                                                  0.8f, 0.6f, 0, 0, 0, 0, 1}.data());
    Matrix4<float> child = turn;
    child.m[3] = 2.0f;
    child.m[7] = 1.0f;
    child.m[11] = 12.0f;
    const int before = counter->ends;
    browser->getPlane()->getChildTransform()->setMatrix(child);
    ASSERT_TRUE(counter->waitFor(before + 1));
    browser->hold();
    const Matrix4<float>& m = browser->getPlane()->getTransform()->getMatrix();
    float origin[3];
    float column[3];
    float row[3];
    for (int a = 0; a < 3; ++a) {
        origin[a] = m.m[4 * a + 3] / SCALE[a];
        column[a] = m.m[4 * a] * 0.9f / SCALE[a];
        row[a] = m.m[4 * a + 1] * 1.1f / SCALE[a];
    }
    const std::vector<unsigned char> colorReference = obliqueCut(*color, origin, column, row, 41, 37, true);
    EXPECT_EQ(obliqueMismatches(*color, origin, column, row, 41, 37, true, bytesOf(browser->getColorImage())), 0);
    EXPECT_EQ(obliqueMismatches(*labels, origin, column, row, 41, 37, false,
                                bytesOf(browser->getIdentifiableObjectImage())),
              0);
    // Some pixels lie outside the volume and stay 0, most inside.
    int zeros = 0;
    for (std::size_t i = 0; i < colorReference.size(); i += 3)
        zeros += colorReference[i] == 0 && colorReference[i + 1] == 0 && colorReference[i + 2] == 0;
    EXPECT_GT(zeros, 0);
    EXPECT_LT(zeros, 41 * 37 / 2);
    // Oblique planes may be turned as a whole.
    Matrix4<float> parent;
    parent.m[0] = 0.0f;
    parent.m[1] = -1.0f;
    parent.m[4] = 1.0f;
    parent.m[5] = 0.0f;
    browser->getPlane()->getParentTransform()->setMatrix(parent);
    EXPECT_EQ(browser->getPlane()->getParentTransform()->getMatrix(), parent);
    browser->start();
    browser->stop();
}

TEST_F(VolumeBrowserTest, TheSlicerReproducesTheAxialSliceAndSplitsRowsIntoBands)
{
    // u = x, v = y, pixels of the voxel size, the origin on a voxel centre: the axial slice,
    // nearest and trilinear alike.
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser::cObliqueSlicer> slicer(
        new cThreadedVolumeDatasetBrowser::cObliqueSlicer(4));
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> factory(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cImage<unsigned char>> image(factory->createImage(cColorSpace::RGB_COLOR_SPACE.get(), 23, 19));
    image->setPixelSize(SCALE[0], SCALE[1]);
    const int k = OFFSET[2] + 5;
    Matrix4<float> plane;
    plane.m[3] = OFFSET[0] * SCALE[0];
    plane.m[7] = OFFSET[1] * SCALE[1];
    plane.m[11] = k * SCALE[2];
    for (const bool interpolate : {false, true}) {
        slicer->setup(dataset->getColorVolume(), image.get(), image->getBytes(), plane, interpolate);
        slicer->run();
        EXPECT_EQ(bytesOf(image.get()), axisCut(*color, 2, k)) << interpolate;
    }
    // Nearest oblique colour equals the reference exactly.
    Matrix4<float> turned = Matrix4<float>(std::vector<float>{0.6f, 0, 0.8f, 3, 0, 1, 0, 2, -0.8f, 0, 0.6f, 20, 0, 0, 0,
                                                              1}.data());
    slicer->setup(dataset->getColorVolume(), image.get(), image->getBytes(), turned, false);
    slicer->run();
    const float* c = slicer->getColumnStep();
    const float* r = slicer->getRowStep();
    const float origin[3] = {3 / SCALE[0], 2 / SCALE[1], 20 / SCALE[2]};
    EXPECT_EQ(obliqueMismatches(*color, origin, c, r, 23, 19, false, bytesOf(image.get())), 0);

    struct Bands
    {
        int height;
        std::vector<int> first;
        std::vector<int> count;
    };
    const Bands cases[] = {{10, {0, 2, 4, 6}, {2, 2, 2, 4}}, {3, {0, 0, 0, 0}, {0, 0, 0, 3}}, {0, {0, 0, 0, 0}, {0, 0, 0, 0}}};
    for (const Bands& b : cases) {
        zebTypes::tPointer<cImage<unsigned char>> sized(factory->createImage(cColorSpace::RGB_COLOR_SPACE.get(), 4, b.height));
        slicer->setup(dataset->getColorVolume(), sized.get(), sized->getBytes(), plane, false);
        ASSERT_EQ(slicer->getBands().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(slicer->getBands()[i].firstRow, b.first[i]) << b.height;
            EXPECT_EQ(slicer->getBands()[i].rowCount, b.count[i]) << b.height;
        }
        slicer->run();
    }
}

// FNV-1a of a cut's bytes.
std::uint64_t fingerprint(const std::vector<unsigned char>& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

TEST_F(VolumeBrowserTest, ObliqueSlicesKeepTheirBitsWhateverTheWorkersAndRuns)
{
    // Every pixel's sampling point is summed from its chunk's first row, so a slicer that
    // shared its rows out otherwise would move some of them by a rounding step: the cuts of
    // 300 rows (bands of 75, chunks starting off the multiples of 16) are pinned as they are
    // made, for 4 workers and for 1, and two runs in a row (colour, then labels) and repeated
    // runs give the same bytes. At the coarser pixels the trilinear cut of 4 workers differs
    // from that of 1 and 3 by such steps: the workers' share of the rows leaves them as they are.
    zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
    zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    zebTypes::tPointer<cImage<unsigned char>> colorImage(bytes->createImage(cColorSpace::RGB_COLOR_SPACE.get(), 157, 300));
    zebTypes::tPointer<cImage<short>> labelImage(shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), 157, 300));
    Matrix4<float> plane = Matrix4<float>(std::vector<float>{0.8f, -0.36f, 0.48f, 1.7f, 0.6f, 0.48f, -0.64f, 2.3f, 0, 0.8f,
                                                             0.6f, 9.1f, 0, 0, 0, 1}.data());
    struct sCase
    {
        int workers;
        bool labels;
        bool interpolate;
        std::uint64_t pinned;
        bool coarse = false;
    };
    const sCase cases[] = {
        {4, false, false, 0x7b0a2fe55ea2795cull}, {4, false, true, 0x3d5e5f5a1c01a119ull}, {4, true, false, 0x5066a17842a1d713ull},
        {1, false, false, 0x7b0a2fe55ea2795cull}, {1, false, true, 0x3d5e5f5a1c01a119ull}, {1, true, false, 0x5066a17842a1d713ull},
        {4, false, true, 0xa953c0ac617f03abull, true}, {3, false, true, 0x11f36c08e35921efull, true},
        {1, false, true, 0x11f36c08e35921efull, true},
    };

    for (const sCase& c : cases) {
        const float pixel[2] = {c.coarse ? 40.0f / 157 : 0.13f, c.coarse ? 45.0f / 300 : 0.137f};
        colorImage->setPixelSize(pixel[0], pixel[1]);
        labelImage->setPixelSize(pixel[0], pixel[1]);
        zebTypes::tPointer<cThreadedVolumeDatasetBrowser::cObliqueSlicer> slicer(
            new cThreadedVolumeDatasetBrowser::cObliqueSlicer(static_cast<unsigned char>(c.workers)));
        std::vector<unsigned char> first;
        for (int run = 0; run < 3; ++run) {
            // The other kind first, straight before: the workers go from one run to the next.
            if (c.labels) {
                slicer->setup(dataset->getColorVolume(), colorImage.get(), colorImage->getBytes(), plane, true);
                slicer->run();
                slicer->setup(dataset->getIdentifiableObjectVolume(), labelImage.get(), labelImage->getBytes(), plane, false);
            } else {
                slicer->setup(dataset->getIdentifiableObjectVolume(), labelImage.get(), labelImage->getBytes(), plane, false);
                slicer->run();
                slicer->setup(dataset->getColorVolume(), colorImage.get(), colorImage->getBytes(), plane, c.interpolate);
            }
            slicer->run();
            const std::vector<unsigned char> cut = c.labels ? bytesOf(labelImage.get()) : bytesOf(colorImage.get());
            if (run == 0)
                first = cut;
            EXPECT_EQ(cut, first) << c.workers << " " << c.labels << " " << c.interpolate << " run " << run;
        }
        EXPECT_EQ(fingerprint(first), c.pinned) << std::hex << fingerprint(first) << std::dec << " " << c.workers << " "
                                               << c.labels << " " << c.interpolate;
        EXPECT_GT(std::count_if(first.begin(), first.end(), [](unsigned char b) { return b != 0; }), 1000);
    }
}

TEST_F(VolumeBrowserTest, RequestsMadeDuringAPassCoalesceToTheLatestPlane)
{
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
        browse(cVolumeBrowserType::AXIAL.get(), false, counter.get()));
    const int first = counter->ends;
    // The thread takes the first request and waits at the images while the owner holds them.
    browser->hold();
    browser->getRange()->getValue()->set(OFFSET[2] + 1);
    for (int spin = 0; spin < 2000 && browser->isRequestPending(); ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(browser->isRequestPending());
    for (int i = 2; i <= 11; ++i)
        browser->getRange()->getValue()->set(OFFSET[2] + i);
    EXPECT_TRUE(browser->isRequestPending());
    browser->start();
    ASSERT_TRUE(counter->waitFor(first + 2));
    // No third pass comes.
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(counter->ends, first + 2);
    browser->hold();
    EXPECT_EQ(bytesOf(browser->getColorImage()), axisCut(*color, 2, OFFSET[2] + 11));
    browser->start();
    browser->stop();
}

// What an owner waiting for its slice asks: a request taken by the thread is still being cut
// until the output images hold it, never a moment "neither waiting nor cut".
TEST_F(VolumeBrowserTest, ASliceAskedForIsBeingCutUntilTheImagesHoldIt)
{
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
        browse(cVolumeBrowserType::AXIAL.get(), false, counter.get()));
    // The first pass tells its images' update before it ends: it has ended once it is done cutting.
    for (int spin = 0; spin < 2000 && browser->isCutting(); ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(browser->isCutting());
    // The thread takes the request and waits at the images while the owner holds them.
    browser->hold();
    browser->getRange()->getValue()->set(OFFSET[2] + 4);
    EXPECT_TRUE(browser->isCutting());
    for (int spin = 0; spin < 2000 && browser->isRequestPending(); ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(browser->isRequestPending());
    EXPECT_TRUE(browser->isCutting()) << "a taken request counted as cut before its pass";
    browser->start();
    for (int spin = 0; spin < 2000 && browser->isCutting(); ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(browser->isCutting());
    browser->hold();
    EXPECT_EQ(bytesOf(browser->getColorImage()), axisCut(*color, 2, OFFSET[2] + 4));
    browser->start();
    browser->stop();
}

TEST_F(VolumeBrowserTest, APlaneAskedForUnderTheOldTypeIsNotCutIntoTheNewTypesImages)
{
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
        browse(cVolumeBrowserType::AXIAL.get(), false, counter.get()));
    // The thread takes an axial plane and waits at the images while the owner holds them.
    browser->hold();
    browser->getRange()->getValue()->set(OFFSET[2] + 3);
    for (int spin = 0; spin < 2000 && browser->isRequestPending(); ++spin)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(browser->isRequestPending());
    browser->setBrowserType(cVolumeBrowserType::CORONAL.get());
    zebTypes::tPointer<cPassCounter> coronal(new cPassCounter());
    browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(coronal.get());
    browser->start();
    zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(coronal->ends, 0);
    browser->hold();
    for (unsigned char byte : bytesOf(browser->getColorImage()))
        ASSERT_EQ(byte, 0);
    browser->start();
    // A coronal plane is cut.
    slice(browser.get(), coronal.get(), OFFSET[1] + 4);
    browser->hold();
    EXPECT_EQ(bytesOf(browser->getColorImage()), axisCut(*color, 1, OFFSET[1] + 4));
    browser->start();
    browser->stop();
}

TEST_F(VolumeBrowserTest, PlaneMovesSnapToSlicesAndAxisPlanesDoNotTurn)
{
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser());
    browser->setVolumeDataset(dataset.get());
    struct Case
    {
        float voxels;
        int slice;
    };
    const Case cases[] = {{12.7f, 12}, {5.0f, 5}, {-0.5f, OFFSET[2]}, {100.0f, OFFSET[2] + 12}};
    for (const Case& c : cases) {
        Matrix4<float> child = browser->getPlane()->getChildTransform()->getMatrix();
        child.m[11] = c.voxels * SCALE[2];
        browser->getPlane()->getChildTransform()->setMatrix(child);
        EXPECT_EQ(browser->getRange()->getValue()->get(), c.slice) << c.voxels;
        EXPECT_FLOAT_EQ(browser->getPlane()->getTransform()->getMatrix().m[11], c.slice * SCALE[2]) << c.voxels;
    }
    const Matrix4<float> before = browser->getPlane()->getParentTransform()->getMatrix();
    Matrix4<float> turned;
    turned.m[5] = 0.0f;
    turned.m[6] = -1.0f;
    turned.m[9] = 1.0f;
    turned.m[10] = 0.0f;
    browser->getPlane()->getParentTransform()->setMatrix(turned);
    EXPECT_EQ(browser->getPlane()->getParentTransform()->getMatrix(), before);
}

TEST_F(VolumeBrowserTest, EnablingAndAdjustingDecideWhenSlicesAreRequested)
{
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser());
    browser->getEnabled()->set(false);
    browser->setVolumeDataset(dataset.get());
    EXPECT_NE(browser->getColorImage(), nullptr);
    EXPECT_FALSE(browser->isRequestPending());
    browser->getEnabled()->set(true);
    EXPECT_TRUE(browser->isRequestPending());

    // While the range adjusts nothing is asked for; its end asks once when the value moved.
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
    browser->start();
    ASSERT_TRUE(counter->waitFor(1));
    // Stopped, the thread takes no request: what is asked for stays pending.
    browser->stop();
    ASSERT_FALSE(browser->isRequestPending());
    const int start = browser->getRange()->getValue()->get();
    browser->getRange()->getValueIsAdjusting()->set(true);
    browser->getRange()->getValue()->set(start + 3);
    browser->getRange()->getValue()->set(start + 4);
    EXPECT_FALSE(browser->isRequestPending());
    browser->getRange()->getValue()->set(start);
    browser->getRange()->getValueIsAdjusting()->set(false);
    EXPECT_FALSE(browser->isRequestPending());
    browser->getRange()->getValueIsAdjusting()->set(true);
    browser->getRange()->getValue()->set(start + 2);
    browser->getRange()->getValueIsAdjusting()->set(false);
    EXPECT_TRUE(browser->isRequestPending());
    // With updating while adjusting on, every move asks.
    browser->setUpdateWhileAdjusting(new cBoolean(true));
    browser->start();
    ASSERT_TRUE(counter->waitFor(2));
    browser->stop();
    ASSERT_FALSE(browser->isRequestPending());
    browser->getRange()->getValueIsAdjusting()->set(true);
    browser->getRange()->getValue()->set(start + 5);
    EXPECT_TRUE(browser->isRequestPending());
    // A stopped thread starts again on the same thread object; stopping twice does nothing.
    browser->start();
    ASSERT_TRUE(counter->waitFor(3));
    browser->stop();
    browser->stop();
}

TEST_F(VolumeBrowserTest, AFailedExtractionLeavesIdentifierZero)
{
    // A label volume of five slices under a colour volume of thirteen: past its fifth slice the
    // label extraction fails.
    const sVolume shortLabels = makeVolume(false, 23, 19, 5, SCALE, OFFSET);
    dataset->setIdentifiableObjectVolume(openVolume(shortLabels, *folder, "short-labels"));
    zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
    zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
        browse(cVolumeBrowserType::AXIAL.get(), false, counter.get()));
    slice(browser.get(), counter.get(), OFFSET[2] + 4);
    browser->hold();
    EXPECT_EQ(bytesOf(browser->getIdentifiableObjectImage()), axisCut(shortLabels, 2, OFFSET[2] + 4));
    browser->start();
    slice(browser.get(), counter.get(), OFFSET[2] + 9);
    browser->hold();
    EXPECT_EQ(bytesOf(browser->getColorImage()), axisCut(*color, 2, OFFSET[2] + 9));
    for (unsigned char byte : bytesOf(browser->getIdentifiableObjectImage()))
        ASSERT_EQ(byte, 0);
    browser->start();
    browser->stop();
}

TEST_F(VolumeBrowserTest, AChangedOutputImageIsCutWithItsNewGeometryAndColourSpace)
{
    // Double-buffered: a change of width and height that keeps the element count, or of the
    // colour space alone, replaces the work image too, so the slice is cut for the new layout
    // and not copied scrambled.
    struct Case
    {
        const char* name;
        int width;
        int height;
        const cColorSpace* space;
    };
    const Case cases[] = {{"width and height swapped", 19, 23, cColorSpace::RGB_COLOR_SPACE.get()},
                          {"colour space changed", 23, 19, cColorSpace::BGR_COLOR_SPACE.get()},
                          {"both changed", 19, 23, cColorSpace::BGR_COLOR_SPACE.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
        zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(
            browse(cVolumeBrowserType::AXIAL.get(), true, counter.get()));
        browser->hold();
        cImage<unsigned char>* image = browser->getColorImage();
        image->setSampleModel(
            new cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(c.width, c.height), c.space));
        browser->start();
        const int k = OFFSET[2] + 4;
        slice(browser.get(), counter.get(), k);
        browser->hold();
        const bool reversed = c.space == cColorSpace::BGR_COLOR_SPACE.get();
        std::vector<unsigned char> expected(static_cast<std::size_t>(c.width) * c.height * 3, 0);
        for (int r = 0; r < std::min(c.height, 19); ++r)
            for (int col = 0; col < std::min(c.width, 23); ++col)
                for (int channel = 0; channel < 3; ++channel)
                    expected[(static_cast<std::size_t>(r) * c.width + col) * 3 + channel] =
                        color->at(col, r, k - OFFSET[2])[reversed ? 2 - channel : channel];
        EXPECT_EQ(bytesOf(image), expected);
        browser->start();
        browser->stop();
    }
}

// The drawing thread uploads the colour image under its texture's mutex while the browser
// slices and the owner changes the browser type while a pass runs: every upload sees one whole
// slice, and nothing the thread uses is replaced under it (the thread checker sees every
// byte).
TEST_F(VolumeBrowserTest, SlicesArePublishedUnderTheUploadMutexWhileTheTypeChanges)
{
    const cVolumeBrowserType* types[] = {cVolumeBrowserType::AXIAL.get(), cVolumeBrowserType::CORONAL.get(),
                                         cVolumeBrowserType::OBLIQUE.get(), cVolumeBrowserType::SAGITTAL.get()};
    std::vector<std::vector<unsigned char>> axial;
    for (int k = OFFSET[2]; k < OFFSET[2] + color->dim[2]; ++k)
        axial.push_back(axisCut(*color, 2, k));
    for (const bool doubleBuffered : {false, true}) {
        SCOPED_TRACE(doubleBuffered ? "double-buffered" : "single-buffered");
        zebTypes::tPointer<cThreadedVolumeDatasetBrowser> browser(new cThreadedVolumeDatasetBrowser(doubleBuffered, true));
        zebTypes::tPointer<cMutex> upload(new cMutex());
        browser->setColorUploadMutex(upload.get());
        browser->setVolumeDataset(dataset.get());
        zebTypes::tPointer<cPassCounter> counter(new cPassCounter());
        // Every image shown stays alive until the uploader has stopped.
        std::vector<zebTypes::tPointer<cImage<unsigned char>>> shownImages{browser->getColorImage()};
        cImage<unsigned char>* shown = browser->getColorImage(); // under the upload mutex
        bool shownAxial = true;
        browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
        browser->start();
        ASSERT_TRUE(counter->waitFor(1));

        std::atomic<bool> done{false};
        std::atomic<int> uploads{0};
        std::vector<std::vector<unsigned char>> axialUploads;
        std::thread drawing([&] {
            while (!done.load()) {
                {
                    const zebCore::cLockGuard guard(upload.get());
                    const unsigned char* bytes = shown->getBytes();
                    std::vector<unsigned char> copy(bytes, bytes + shown->getByteCount());
                    ++uploads;
                    if (shownAxial && axialUploads.size() < 400)
                        axialUploads.push_back(std::move(copy));
                }
                std::this_thread::yield();
            }
        });
        for (int round = 0; round < 8; ++round) {
            const cVolumeBrowserType* type = types[round % 4];
            browser->setBrowserType(type);
            {
                const zebCore::cLockGuard guard(upload.get());
                shown = browser->getColorImage();
                shownAxial = type == cVolumeBrowserType::AXIAL.get();
            }
            shownImages.emplace_back(browser->getColorImage());
            // The drawing thread uploads during every round.
            const int uploaded = uploads.load();
            for (int spin = 0; spin < 2000 && uploads.load() == uploaded; ++spin)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            browser->getColorImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
            // Every other move is not waited for: its pass still runs when the next move or the
            // next type change comes.
            for (int step = 0; step < 6; ++step) {
                const int before = counter->ends;
                if (type == cVolumeBrowserType::OBLIQUE.get()) {
                    Matrix4<float> child = browser->getPlane()->getChildTransform()->getMatrix();
                    child.m[11] = static_cast<float>(OFFSET[2] + step + 1) * SCALE[2];
                    browser->getPlane()->getChildTransform()->setMatrix(child);
                } else {
                    moveToSlice(browser.get(), step + 1);
                }
                // Read on the owner's thread while the slicing thread sets it.
                browser->getSlicing()->get();
                if (step % 2 == 0) {
                    ASSERT_TRUE(counter->waitFor(before + 1)) << round << " " << step;
                }
            }
        }
        done.store(true);
        drawing.join();
        browser->stop();
        EXPECT_GT(uploads.load(), 0);
        // Each upload of an axial image held one whole slice (or the black of a fresh image).
        const std::vector<unsigned char> black(axial[0].size(), 0);
        int torn = 0;
        for (const auto& bytes : axialUploads)
            torn += bytes != black && std::find(axial.begin(), axial.end(), bytes) == axial.end();
        EXPECT_EQ(torn, 0) << "of " << axialUploads.size();
    }
}

} // namespace
