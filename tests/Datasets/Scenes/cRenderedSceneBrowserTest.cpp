/*
 * Checks how a scene browser moves between the angles of a scene and keeps its images in step with
 * the selection and the state model. sceneOf() builds a small scene of cTestAngle objects and
 * browserOver() joins it to a browser and a model. Selecting an angle makes it load its buffers,
 * from which the images are generated. The angle's degrees decide the id in its outer layer, so
 * shownId() tells which angle an image came from, while a cCounter tells how often things
 * happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Datasets/Scenes/cRenderedAngleImageGenerator.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sceneTest;
using tModel = zebSomadex::cIdentifiableObjectStateModel<int>;

namespace {

// An angle that makes its buffers when it is activated or kept: three by two pixels whose
// outer layer is the structure (angle / 10 + 1) over structure 100. Counts its loads.
class cTestAngle : public cRenderedAngle
{
public:
    // The eye's x equals the degrees, so a test can tell from the merged render parameters which
    // angle they came from.
    explicit cTestAngle(int degrees)
    {
        setAngle(new cNumber<int>(degrees));
        auto* own = new cRenderParameters();
        own->setEye(new zebMath::cPoint3<float>(static_cast<float>(degrees), 0, 0));
        setRenderParameters(own);
    }
    // A kept angle need not be active, so keeping has to load by itself. Browsers with manual
    // activation take this path.
    void keep() override
    {
        cRenderedAngle::keep();
        load();
    }
    // Loading comes before the base class handles the event, so the buffers are there by then. On
    // deactivation nothing is loaded, and the base class unloads the angle unless it is kept.
    void activationChanged(cPropertyChangeEvent* event) override
    {
        if (getActive()->get())
            load();
        cRenderedAngle::activationChanged(event);
    }
    void load()
    {
        // An angle can be both active and kept; the second of the two steps must not replace the
        // buffers.
        if (isLoaded())
            return;
        // Angle 0 gives id 1, 90 gives 10 and 350 gives 36, all clear of the 100 behind. Angles
        // within the same ten degrees share an id.
        const short id = static_cast<short>(getAngle()->get() / 10 + 1);
        // Six pixels match the 3 by 2 dimension set in sceneOf(); if one changes, the other must
        // follow.
        const std::vector<Pixel> pixels(6, Pixel{{id, 0xF800, 0.25f, 1}, {100, 0x07C0, 0.5f, 2}});
        const Streams s = encode(pixels, false, false, 0);
        for (int kind = 0; kind < 3; ++kind) {
            const std::string& bytes = kind == 0 ? s.samples : kind == 1 ? s.depths : s.slices;
            // Encoded little-endian without a header, the bytes are already the words of a
            // little-endian host and can be copied as they are. The samples take 6 * (1 + 2 * 2) =
            // 30 words, or 60 bytes.
            auto* buffer = new cBuffer<short>(static_cast<int>(bytes.size() / 2));
            std::memcpy(buffer->getData(), bytes.data(), bytes.size());
            kind == 0 ? setData(buffer) : kind == 1 ? setDepthData(buffer) : setSliceData(buffer);
        }
        setLoaded(true);
        ++loads;
    }
    int loads = 0;
};

// The scene sets dimension, scale and target and leaves the eye to the angles. Their order in the
// list is the order given.
cRenderedScene* sceneOf(std::initializer_list<int> degrees)
{
    auto* scene = new cRenderedScene();
    auto* parameters = new cRenderParameters();
    parameters->setDimension(new zebMath::cDimension2<int>(3, 2));
    parameters->setScale(new cNumber<float>(2.0f));
    parameters->setTarget(new zebMath::cPoint3<float>(0, 0, 0));
    scene->setRenderParameters(parameters);
    for (int d : degrees)
        scene->getRenderedAngles()->add(new cTestAngle(d));
    return scene;
}

// With 36 angles in steps of ten, an index is the degrees divided by ten.
cRenderedScene* tenDegreeScene()
{
    auto* scene = sceneOf({});
    for (int d = 0; d < 360; d += 10)
        scene->getRenderedAngles()->add(new cTestAngle(d));
    return scene;
}

// The id the identifiable-object image shows at pixel 0.
short shownId(const cRenderedSceneBrowser* browser)
{
    // The pixels of a test angle are all equal, so the first speaks for the image.
    return browser->getIdentifiableObjectImage()->getDataBuffer()->getData()[0];
}

// Counts the regenerations of an image and the current-angle events.
class cCounter : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        // An angle event is known by its property, a regeneration by the flag that sent it. Only a
        // change to false counts, so a flag raised and lowered for one update counts once.
        if (event->getProperty() == cRenderedSceneBrowser::CURRENT_RENDERED_ANGLE_PROPERTY) {
            ++angleEvents;
            lastAngle = dynamic_cast<const cRenderedAngle*>(event->getNewValue());
        } else if (auto* flag = dynamic_cast<cBoolean*>(event->getSource()); flag != nullptr && !flag->get()) {
            ++generations;
        }
    }
    int generations = 0;
    int angleEvents = 0;
    const cRenderedAngle* lastAngle = nullptr;
};

class RenderedSceneBrowserTest : public PoolFixture
{
protected:
    // When this returns, the images have been generated for the first angle. Counters attached
    // afterwards therefore see nothing of the set-up.
    cRenderedSceneBrowser* browserOver(cRenderedScene* scene, tModel* model)
    {
        auto* browser = new cRenderedSceneBrowser(false);
        browser->setImageMask(187);
        browser->setRenderedScene(scene);
        browser->setIdentifiableObjectStateModel(model);
        return browser;
    }
    // Ids 1 to 100 cover the outer layers of the test angles and the structure behind them. With
    // all present, the outer layer shows.
    static tModel* allPresent()
    {
        auto* model = new tModel();
        auto* ids = new cSimpleArrayList<int>(0);
        for (int id = 1; id <= 100; ++id) {
            model->registerObject(id, true);
            ids->add(id);
        }
        model->setObjectsAdded(ids, true);
        return model;
    }
};

TEST_F(RenderedSceneBrowserTest, NearestAnglesAndRotations)
{
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(tenDegreeScene(), allPresent()));
    struct Case
    {
        int degrees;
        int index;
    };
    // Degrees wrap, so 360 and -1 both give index 0. Ties go to the lower index: 355 is 5 away
    // from both 350 and 0 and gives 0, and 345 gives 34 rather than 35.
    for (const Case& c : {Case{355, 0}, Case{4, 0}, Case{6, 1}, Case{345, 34}, Case{360, 0}, Case{-1, 0}, Case{170, 17}})
        EXPECT_EQ(browser->findNearestAngleIndex(c.degrees), c.index) << c.degrees;
    EXPECT_EQ(browser->getAngleAt(-1), -1);
    EXPECT_EQ(browser->getAngleAt(36), -1);
    EXPECT_EQ(browser->getAngleAt(35), 350);

    browser->setCurrentAngle(127);
    EXPECT_EQ(browser->getCurrentAngle(), 130);
    browser->rotateLeft();
    EXPECT_EQ(browser->getCurrentAngle(), 120);
    browser->setCurrentAngle(0);
    browser->rotateLeft();
    EXPECT_EQ(browser->getCurrentAngle(), 350);
    browser->rotateRight();
    EXPECT_EQ(browser->getCurrentAngle(), 0);

    // An orthogonal turn goes to the next multiple of 90; from 270 that is 360, found as 0.
    zebTypes::tPointer<cRenderedSceneBrowser> quarters(browserOver(sceneOf({0, 90, 180, 270}), allPresent()));
    quarters->setCurrentAngle(270);
    quarters->rotateRightOrthogonal();
    EXPECT_EQ(quarters->getCurrentAngle(), 0);
    quarters->rotateLeftOrthogonal();
    EXPECT_EQ(quarters->getCurrentAngle(), 270);
    quarters->setCurrentAngle(90);
    quarters->rotateLeftOrthogonal();
    EXPECT_EQ(quarters->getCurrentAngle(), 0);
    // The next quarter to the left of 100 is 90. Subtracting 90 would aim at 10 instead and pick
    // 0.
    zebTypes::tPointer<cRenderedSceneBrowser> other(browserOver(sceneOf({0, 100, 200}), allPresent()));
    other->setCurrentAngle(100);
    other->rotateLeftOrthogonal();
    EXPECT_EQ(other->getCurrentAngle(), 100); // aims at 90: 100 is nearest
}

TEST_F(RenderedSceneBrowserTest, TheNearestAngleIsFoundAcrossZeroBothWays)
{
    // Distances on the circle: an angle just above 0 is near one just below 360, and the
    // other way round.
    struct Case
    {
        std::initializer_list<int> angles;
        int degrees;
        int expected;
    };
    // From 2, angle 10 is 8 away and 355 only 7, across zero. The last two cases lie on the far
    // side of the circle: 182 is 172 from 10 and 173 from 355, and one degree further the order
    // flips.
    for (const Case& c : {Case{{10, 355}, 2, 355}, Case{{350, 5}, 358, 5}, Case{{345, 8}, 358, 8},
                          Case{{10, 355}, 182, 10}, Case{{10, 355}, 183, 355}}) {
        zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(sceneOf(c.angles), allPresent()));
        browser->setCurrentAngle(c.degrees);
        EXPECT_EQ(browser->getCurrentAngle(), c.expected) << c.degrees;
    }
    // The quarter turns aim at 0 through the same search.
    zebTypes::tPointer<cRenderedSceneBrowser> near(browserOver(sceneOf({12, 90, 180, 270, 355}), allPresent()));
    near->setCurrentAngle(270);
    near->rotateRightOrthogonal();
    EXPECT_EQ(near->getCurrentAngle(), 355);
    near->setCurrentAngle(90);
    near->rotateLeftOrthogonal();
    EXPECT_EQ(near->getCurrentAngle(), 355);
}

TEST_F(RenderedSceneBrowserTest, TheCurrentAngleIsLoadedAndItsImagesGenerated)
{
    zebTypes::tPointer<cRenderedScene> scene(sceneOf({0, 10, 20}));
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(scene.get(), allPresent()));
    // Mask 187: no slice images.
    EXPECT_EQ(browser->getSliceImage(), nullptr);
    EXPECT_EQ(browser->getSurfaceSliceImage(), nullptr);
    ASSERT_NE(browser->getColorImage(), nullptr);
    EXPECT_EQ(browser->getColorImage()->getDimensions()->x, 3);
    EXPECT_FLOAT_EQ(browser->getColorImage()->getScale()->x, 2.0f);
    EXPECT_EQ(shownId(browser.get()), 1);
    EXPECT_EQ(browser->getSurfaceIdentifiableObjectImage()->getDataBuffer()->getData()[0], 1);
    // The render parameters are the angle's over the scene's.
    EXPECT_EQ(browser->getRenderParameters()->getEye()->x, 0.0f);
    EXPECT_EQ(browser->getRenderParameters()->getDimension()->x, 3);

    cRenderedAngle* first = scene->getRenderedAngles()->get(0);
    browser->rotateRight();
    EXPECT_EQ(shownId(browser.get()), 2);
    EXPECT_EQ(browser->getSurfaceIdentifiableObjectImage()->getDataBuffer()->getData()[0], 2);
    EXPECT_EQ(browser->getRenderParameters()->getEye()->x, 10.0f);
    // The angle left behind is inactive and has let go of its buffers.
    EXPECT_FALSE(first->getActive()->get());
    EXPECT_EQ(first->getData(), nullptr);
    EXPECT_TRUE(scene->getRenderedAngles()->get(1)->getActive()->get());

    // The same scene again changes nothing; removing it empties the selection.
    EXPECT_FALSE(browser->setRenderedScene(scene.get()));
    EXPECT_TRUE(browser->setRenderedScene(nullptr));
    EXPECT_EQ(browser->getCurrentAngle(), -1);
    EXPECT_EQ(browser->getColorImage(), nullptr);
    // With nothing selected there is no angle to step from, so the index stays empty.
    browser->rotateLeft();
    EXPECT_EQ(browser->getCurrentAngle(), -1);
}

TEST_F(RenderedSceneBrowserTest, StateModelChangesRegenerateOncePerBatch)
{
    zebTypes::tPointer<tModel> model(allPresent());
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(sceneOf({0, 10}), model.get()));
    zebTypes::tPointer<cCounter> counter(new cCounter());
    browser->getIdentifiableObjectImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());
    browser->getSurfaceIdentifiableObjectImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(
        counter.get());

    auto* one = new cSimpleArrayList<int>(0);
    one->add(1);
    model->setObjectsAdded(one, false);
    // The counter listens to both images, so 1 and not 2 means that the surface image was left
    // alone when structure 1 was removed.
    EXPECT_EQ(counter->generations, 1);
    EXPECT_EQ(shownId(browser.get()), 100); // peeled: the structure behind shows
    // The surface image keeps the outer layer.
    EXPECT_EQ(browser->getSurfaceIdentifiableObjectImage()->getDataBuffer()->getData()[0], 1);

    // Changes between begin and end are held back. Both calls lead to a single regeneration at the
    // end, with structure 1 in front again and 100 gone.
    model->beginStateChange();
    auto* hundred = new cSimpleArrayList<int>(0);
    hundred->add(100);
    model->setObjectsAdded(hundred, false);
    model->setObjectsAdded(one, true);
    EXPECT_EQ(counter->generations, 1);
    model->endStateChange();
    EXPECT_EQ(counter->generations, 2);
    EXPECT_EQ(shownId(browser.get()), 1);
    // Highlighting changes no image.
    model->setObjectsSelected(one, true, false);
    EXPECT_EQ(counter->generations, 2);
    // Setting the same model again regenerates.
    browser->setIdentifiableObjectStateModel(model.get());
    EXPECT_EQ(counter->generations, 3);
}

TEST_F(RenderedSceneBrowserTest, DisablingDraggingAndTheRenderParametersIndex)
{
    zebTypes::tPointer<cRenderedScene> scene(sceneOf({0, 10, 20, 30}));
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(scene.get(), allPresent()));
    zebTypes::tPointer<cCounter> counter(new cCounter());
    browser->addPropertyChangeListener(counter.get());
    browser->getIdentifiableObjectImage()->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(counter.get());

    // While disabled, the browser still moves its selection and fires the event, but the images
    // wait. Enabling brings them up to date.
    browser->getEnabled()->set(false);
    browser->rotateRight();
    EXPECT_EQ(shownId(browser.get()), 1);
    EXPECT_EQ(counter->angleEvents, 1);
    browser->getEnabled()->set(true);
    EXPECT_EQ(shownId(browser.get()), 2);

    // While the list adjusts nothing reacts; the end reacts once when the index moved.
    cSelectionList<cRenderedAngle*>* list = browser->getRenderedAngleSelectionList();
    const int events = counter->angleEvents;
    list->getSelectedIndexIsAdjusting()->set(true);
    list->getSelectedIndex()->set(2);
    list->getSelectedIndex()->set(3);
    EXPECT_EQ(counter->angleEvents, events);
    list->getSelectedIndexIsAdjusting()->set(false);
    EXPECT_EQ(counter->angleEvents, events + 1);
    EXPECT_EQ(counter->lastAngle, scene->getRenderedAngles()->get(3));
    EXPECT_EQ(shownId(browser.get()), 4);
    // The index leaves 3 and is back before the adjusting ends, so nothing has moved and no event
    // is due.
    list->getSelectedIndexIsAdjusting()->set(true);
    list->getSelectedIndex()->set(0);
    list->getSelectedIndex()->set(3);
    list->getSelectedIndexIsAdjusting()->set(false);
    EXPECT_EQ(counter->angleEvents, events + 1);

    // The index number picks the render parameters only.
    zebTypes::tPointer<cNumber<int>> index(new cNumber<int>(3));
    browser->setRenderParametersIndex(index.get());
    index->set(1);
    EXPECT_EQ(browser->getRenderParameters()->getEye()->x, 10.0f);
    EXPECT_EQ(browser->getCurrentAngle(), 30);
    // The scene has four angles, so 9 picks none. What remains are the scene's own parameters,
    // with a dimension but no eye.
    index->set(9);
    EXPECT_EQ(browser->getRenderParameters()->getEye(), nullptr);
    EXPECT_EQ(browser->getRenderParameters()->getDimension()->x, 3);
}

TEST_F(RenderedSceneBrowserTest, IntegerDepthRegeneratesTheDepthImages)
{
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(sceneOf({0}), allPresent()));
    const float asFloat = browser->getDepthImage()->getDataBuffer()->getData()[0];
    EXPECT_FLOAT_EQ(asFloat, cRenderedAngleImageGenerator::depthValue(depthWord(0.25f)));
    browser->setIntegerDepth(true);
    // In integer mode the same buffer carries integer bit patterns, so four bytes are copied out
    // and compared as bits, not as a float.
    unsigned int bits;
    std::memcpy(&bits, browser->getSurfaceDepthImage()->getDataBuffer()->getData(), 4);
    EXPECT_EQ(bits, cRenderedAngleImageGenerator::integerDepthValue(depthWord(0.25f)));
}

TEST_F(RenderedSceneBrowserTest, ManualActivationKeepsOneAngleAtATime)
{
    zebTypes::tPointer<cRenderedScene> scene(sceneOf({0, 10, 20}));
    // Constructed with true, the browser keeps the current angle instead of activating it, so
    // loading runs through keep().
    zebTypes::tPointer<cRenderedSceneBrowser> browser(new cRenderedSceneBrowser(true));
    browser->setImageMask(3);
    browser->setRenderedScene(scene.get());
    browser->setIdentifiableObjectStateModel(allPresent());
    const auto angle = [&](int i) { return dynamic_cast<cTestAngle*>(scene->getRenderedAngles()->get(i)); };
    EXPECT_TRUE(angle(0)->isKept());
    EXPECT_FALSE(angle(0)->getActive()->get());
    EXPECT_EQ(shownId(browser.get()), 1);
    browser->rotateRight();
    EXPECT_FALSE(angle(0)->isKept());
    // Neither kept nor active any longer, the angle has dropped its buffers.
    EXPECT_EQ(angle(0)->getData(), nullptr);
    EXPECT_TRUE(angle(1)->isKept());
    // After a drag the angle kept before is let go as well.
    cSelectionList<cRenderedAngle*>* list = browser->getRenderedAngleSelectionList();
    list->getSelectedIndexIsAdjusting()->set(true);
    list->getSelectedIndex()->set(2);
    list->getSelectedIndexIsAdjusting()->set(false);
    EXPECT_FALSE(angle(1)->isKept());
    EXPECT_TRUE(angle(2)->isKept());
    EXPECT_EQ(shownId(browser.get()), 3);
}

TEST_F(RenderedSceneBrowserTest, AnEmptySceneSelectsNothing)
{
    zebTypes::tPointer<cRenderedSceneBrowser> browser(browserOver(sceneOf({0, 10}), allPresent()));
    zebTypes::tPointer<cCounter> counter(new cCounter());
    browser->addPropertyChangeListener(counter.get());
    browser->setRenderedScene(sceneOf({}));
    EXPECT_EQ(browser->getCurrentAngle(), -1);
    EXPECT_EQ(counter->lastAngle, nullptr);
    // lastAngle starts out null, so the check above says something only if an event really came.
    EXPECT_GE(counter->angleEvents, 1);
    browser->rotateRight();
    EXPECT_EQ(browser->getCurrentAngle(), -1);
}

} // namespace
