// The highlight controller while the slice browser writes the label image on its own thread:
// every end of a write is taken on the main thread, where the highlight image is repainted, so
// the image is never replaced or painted while another thread writes it.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Core/Application/cSystem.h"
#include "Imaging/Images/cImageFactory.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Pelorin/support/CrossSectionTestSupport.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace highlightThreadsTest {

// Counts the highlight image's repaints by the thread that ran them.
class cPaintLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        const auto* busy = dynamic_cast<const zebCore::cBoolean*>(event->getSource());
        if (busy == nullptr || !busy->get())
            return;
        if (zebCore::cSystem::isMainThread())
            ++onMain;
        else
            ++elsewhere;
    }
    std::atomic<int> onMain{0};
    std::atomic<int> elsewhere{0};
};

using HighlightThreadsTest = crossSectionTest::CrossSectionFixture;

TEST_F(HighlightThreadsTest, WritesToldOnAWorkerAreRepaintedOnTheMainThread)
{
    tPointer<cIdentifiableObjectHighlightController> controller(new cIdentifiableObjectHighlightController());
    tPointer<zebImaging::cImage<short>> labels(crossSectionTest::labelImage(16, 8, [](int x, int) { return short(x); }));
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    controller->setPelorinDataset(dataset);
    controller->setHighlightImageFactory(new zebImaging::cDefaultImageFactory<unsigned char>());
    controller->setIdentifiableObjectImage(labels, false);
    zebImaging::cImage<unsigned char>* image = controller->getHighlightImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getDimensions()->x, 16);
    cPaintLog log;
    image->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(&log);

    const int writes = 200;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        zebCore::cBoolean* busy = labels->getDataBuffer()->getUpdateFlag();
        for (int i = 0; i < writes; ++i) {
            busy->set(true);
            busy->set(false);
        }
        done = true;
    });
    // Meanwhile the main thread keeps to its own work on the image.
    const int before = controller->getUpdateCount();
    while (!done)
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(1));
    writer.join();
    ASSERT_TRUE(waitFor([&] { return controller->getUpdateCount() - before == writes; }))
        << controller->getUpdateCount() - before << " repaints";
    EXPECT_EQ(log.elsewhere.load(), 0);
    EXPECT_EQ(log.onMain.load(), writes);
    EXPECT_EQ(controller->getHighlightImage(), image) << "a write's end repaints, it does not replace";
    image->getDataBuffer()->getUpdateFlag()->removePropertyChangeListener(&log);
}

TEST_F(HighlightThreadsTest, ARewriteOnTheMainThreadRepaintsAtOnce)
{
    tPointer<cIdentifiableObjectHighlightController> controller(new cIdentifiableObjectHighlightController());
    tPointer<zebImaging::cImage<short>> labels(crossSectionTest::labelImage(4, 4, [](int, int) { return short(1); }));
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    controller->setPelorinDataset(dataset);
    controller->setHighlightImageFactory(new zebImaging::cDefaultImageFactory<unsigned char>());
    controller->setIdentifiableObjectImage(labels, true);
    EXPECT_EQ(controller->getUpdateCount(), 1);
    // The end of a write never begun is not a write.
    labels->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(controller->getUpdateCount(), 1);
    labels->getDataBuffer()->getUpdateFlag()->set(true);
    labels->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(controller->getUpdateCount(), 2);
    // A new label image makes a new highlight image of its size.
    tPointer<zebImaging::cImage<short>> wider(crossSectionTest::labelImage(9, 3, [](int, int) { return short(2); }));
    controller->setIdentifiableObjectImage(wider, false);
    EXPECT_EQ(controller->getHighlightImage()->getDimensions()->x, 9);
    labels->getDataBuffer()->getUpdateFlag()->set(true);
    labels->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(controller->getUpdateCount(), 2) << "the old image is no longer followed";
}

} // namespace highlightThreadsTest
