/*
 * Runs one worker thread that adds, removes and adds again an image for forty cursor types, while
 * the test thread keeps setting those types on a shown panel and reading the native cursor back.
 * The threads share the list of types, filled before the worker starts and not changed afterwards,
 * and the flag that ends the lookups. After the join the test thread checks which image each type
 * ended with.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "UI/Graphics2D/cMouseCursorType.h"
#include "UI/support/Graphics2DTestSupport.h"
#include "Utilities/support/PoolTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

using CustomCursorThreadsTest = UiFixture;

} // namespace

// The application registers its cursors on its start-up thread while the main thread may
// already look them up.
TEST_F(CustomCursorThreadsTest, RegistrationOnAnotherThreadIsSeenWholeByLookups)
{
    tPointer<cInputPanel> panel(new cInputPanel());
    setBounds(panel.get(), 0, 0, 50, 50);
    add(root.get(), panel.get());
    show();
    std::vector<const cMouseCursorType*> types;
    for (int i = 0; i < 40; ++i)
        types.push_back(cMouseCursorType::create(zebCore::cStringBase(("threaded " + std::to_string(i)).c_str())));
    std::atomic<bool> done{false};
    std::thread worker = poolTest::frameworkThread([&] {
        zebMath::cPoint2<int> hot(0, 0);
        for (const cMouseCursorType* type : types) {
            cComponent::addCustomMouseCursor(
                type,
                makeImage(zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), 4, 4,
                          [](int, int) { return std::vector<unsigned char>{0, 0, 255}; }),
                &hot);
            // Taking the 4 by 4 image away again opens a gap in which a lookup may find no custom
            // cursor at all.
            cComponent::removeCustomMouseCursor(type);
            cComponent::addCustomMouseCursor(
                type,
                makeImage(zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), 2, 2,
                          [](int, int) { return std::vector<unsigned char>{255, 0, 0}; }),
                &hot);
        }
        done = true;
    });
    // Meanwhile every lookup finds either the standard cursor or a whole custom one.
    while (!done.load())
        for (const cMouseCursorType* type : types) {
            panel->setMouseCursor(type);
            auto cursor = panel->getNativeComponent()->getNativeMouseCursor();
            if (cursor->shape() == zebPlatform::KitCursor::Shape::IMAGE) {
                ASSERT_NE(cursor->image(), nullptr);
            }
        }
    // The join orders the worker's last writes before the checks below.
    worker.join();
    for (const cMouseCursorType* type : types) {
        panel->setMouseCursor(type);
        // Width 2 belongs to the second image; a leftover of the first would give 4.
        EXPECT_EQ(panel->getNativeComponent()->getNativeMouseCursor()->image()->pixelWidth(), 2);
        cComponent::removeCustomMouseCursor(type);
    }
}
