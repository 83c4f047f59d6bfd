/*
 * Paints the scene back to front with 2D calls. The paint looks up the browser and the rotation
 * range and passes them to paintScene, which aims the camera, draws one pass of plane outlines,
 * the images or a thumbnail, the second outline pass, and last the text and the marker. The camera
 * is aimed again in each paint that has a scene, so what getCamera returns matches the latest such
 * paint. The thumbnail and its angle are kept between paints, and a new one is loaded when the
 * angle differs or none is held.
 */
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"

#include <cmath>

#include "Core/Events/cObservablePropertyStore.h"
#include "Datasets/Scenes/cInputStreamProducerRenderedAngle.h"
#include "Datasets/Scenes/cInputStreamProducerRenderedScene.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Graphics2D/cGraphics2D.h"

namespace Pelorin {

namespace renderedScene2DParts {

// A missing options object and a missing option both read as false, so callers need no null checks
// of their own.
bool booleanOption(const cOptionType* type)
{
    const cOptions* options = cOptions::getInstance();
    const zebCore::cBoolean* value = options != nullptr ? options->getBooleanOption(type) : nullptr;
    return value != nullptr && value->get();
}

} // namespace renderedScene2DParts

zebImaging::cRenderedSceneBrowser* dissectionSceneBrowser()
{
    cPelorin* application = cPelorin::getInstance();
    cUIManager* manager = application != nullptr ? application->getUIManager() : nullptr;
    cDissectionArea* area = manager != nullptr ? manager->getDissectionArea() : nullptr;
    return area != nullptr ? area->getRenderedSceneBrowser() : nullptr;
}

// Reaches the UI manager through the property store, while dissectionSceneBrowser goes through the
// application object. Either function can give null while the other does not, so paintScene tests
// the two separately.
zebUtilities::cBoundedRangeModel<int>* dissectionRotationRange()
{
    cUIManager* manager =
        zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    cDissectionArea* area = manager != nullptr ? manager->getDissectionArea() : nullptr;
    return area != nullptr ? area->getRotationRange() : nullptr;
}

cRenderedSceneView2D::cRenderedSceneView2D()
    : mCamera(new zebGraphics::cPerspectiveCamera())
{
    // Covers the planes that are already in the list, for which no planeAdded need come. The
    // handler does not read its event, so null will do.
    planesChanged(nullptr);
}

cRenderedSceneView2D::~cRenderedSceneView2D() = default;

void cRenderedSceneView2D::planesChanged(zebCore::cListEvent<cPlane*>* event)
{
    tPlanes* planes = getPlanes();
    for (int i = 0; i < planes->size(); ++i) {
        planes->get(i)->getFilled()->set(false);
        planes->get(i)->getAnatomy()->set(false);
    }
    repaint();
}

// Runs the base handler first, then switches off the same two displays as planesChanged, so a
// plane that joins later follows the same rule.
void cRenderedSceneView2D::planeAdded(cPlane* plane)
{
    cRenderedSceneView::planeAdded(plane);
    plane->getFilled()->set(false);
    plane->getAnatomy()->set(false);
}

// Needs the eye, target, up vector and colour image to be non-null; paintScene checks them before
// calling. The other parameters are optional, and a missing one leaves the camera's earlier value
// in place.
void cRenderedSceneView2D::aimCamera(zebImaging::cRenderParameters* parameters)
{
    mCamera->setLookAt(parameters->getEye(), parameters->getTarget(), parameters->getUp());
    if (parameters->getNearPlane() != nullptr)
        mCamera->getNearDistance()->set(parameters->getNearPlane()->get());
    if (parameters->getFarPlane() != nullptr)
        mCamera->getFarDistance()->set(parameters->getFarPlane()->get());
    const zebMath::cDimension2<int>* size = getColorImage()->getDimensions();
    // The ratio comes from the image, not from the view: 1600 by 800 gives 2.0. A height of zero
    // would divide by zero, so the old ratio stays.
    if (size != nullptr && size->y != 0)
        mCamera->getAspectRatio()->set(static_cast<float>(size->x) / static_cast<float>(size->y));
    // The parameters hold degrees and the camera takes radians: 45 becomes about 0.785.
    if (parameters->getFieldOfView() != nullptr)
        mCamera->getFieldOfView()->set(parameters->getFieldOfView()->get() * 0.017453292f);
    mCamera->setPostProjectionTransform(createImageTransform());
}

void cRenderedSceneView2D::loadThumbnail(zebImaging::cRenderedSceneBrowser* browser, const int& angle)
{
    // The old thumbnail is dropped before any test, so an early return leaves none rather than one
    // of another angle.
    mThumbnail = nullptr;
    mThumbnailAngle = angle;
    auto* scene = dynamic_cast<zebImaging::cInputStreamProducerRenderedScene*>(browser->getRenderedScene());
    if (scene == nullptr || scene->getRenderedAngles() == nullptr)
        return;
    // The entry is the nearest one to the angle, but the thumbnail is remembered under the angle
    // asked for. Two angles that share an entry therefore each cause a load.
    const int index = browser->findNearestAngleIndex(angle);
    auto* entry = dynamic_cast<zebImaging::cInputStreamProducerRenderedAngle*>(scene->getRenderedAngles()->get(index));
    if (entry == nullptr)
        return;
    // Counted before the result is known, so a load that gives null counts too.
    ++mThumbnailLoads;
    mThumbnail = entry->getThumbnail(scene->getInputStreamProducer());
    if (!mThumbnail) {
        // The next paint tries again.
        mThumbnailAngle = -1;
        return;
    }
    // A thumbnail is a reduced picture of the colour image: its scale tuple says by how much,
    // so that it covers the colour image's place.
    const zebMath::cDimension2<int>* full = getColorImage() != nullptr ? getColorImage()->getDimensions() : nullptr;
    const zebMath::cDimension2<int>* small = mThumbnail->getDimensions();
    if (full != nullptr && small != nullptr && full->x > 0 && full->y > 0 && mThumbnail->getScale() != nullptr) {
        // With a colour image of 1000 by 800 and a thumbnail of 250 by 200, both factors are 0.25.
        // The floats are needed because integer division would give 0.
        const float reduction[2] = {static_cast<float>(small->x) / static_cast<float>(full->x),
                                    static_cast<float>(small->y) / static_cast<float>(full->y)};
        mThumbnail->getScale()->setValues(reduction, 2);
    }
}

void cRenderedSceneView2D::paint(zebUI::cGraphics2D* graphics)
{
    paintScene(graphics, dissectionSceneBrowser(), dissectionRotationRange());
}

void cRenderedSceneView2D::paintScene(zebUI::cGraphics2D* graphics, zebImaging::cRenderedSceneBrowser* browser,
                                      zebUtilities::cBoundedRangeModel<int>* rotationRange)
{
    namespace parts = renderedScene2DParts;
    // The browser is null until the dissection area exists. When the scene flag below is true the
    // browser is known to be non-null, which the thumbnail branch relies on.
    zebImaging::cRenderParameters* parameters = browser != nullptr ? browser->getRenderParameters() : nullptr;
    // Before a dataset gave render parameters and a colour image there is no scene to place.
    const bool scene = parameters != nullptr && parameters->getEye() != nullptr && parameters->getTarget() != nullptr &&
                       parameters->getUp() != nullptr && getColorImage() != nullptr;
    // Comes before the outline passes, so that getCamera already answers for this paint's
    // parameters while they run.
    if (scene)
        aimCamera(parameters);

    const float clear[4] = {0, 0, 0, 0};
    graphics->getColor()->setValues(clear, 4);
    zebUI::cGraphicsView2D::paint(graphics);

    const zebMath::cPoint2<float> corner(0, 0);
    zebTypes::tPointer<zebMath::cPoint2<float>> origin(imageToView(&corner));
    // Image corner (0, 0) in view coordinates, cut towards zero to whole pixels: 10.7 becomes 10
    // and -3.2 becomes -3. All the images below share this corner and scale, so they stay in
    // register.
    const int x0 = static_cast<int>(std::trunc(origin->x));
    const int y0 = static_cast<int>(std::trunc(origin->y));

    tPlanes* planes = getPlanes();
    const zebMath::Matrix4<float> planeToWorld = getPlaneToWorldMatrix(parameters);
    if (scene)
        for (int i = 0; i < planes->size(); ++i)
            planes->get(i)->drawOutline(false, graphics, parameters, this, planeToWorld);

    const float s = getImageScale()->get();
    // While the range is being adjusted, only the thumbnail stands for the scene; the highlight
    // and surface images are left out. If no thumbnail could be had, this paint shows no scene
    // picture.
    if (scene && rotationRange != nullptr && rotationRange->getValueIsAdjusting()->get()) {
        const int angle = browser->getCurrentAngle();
        if (angle != mThumbnailAngle || !mThumbnail)
            loadThumbnail(browser, angle);
        if (mThumbnail)
            graphics->drawImage(mThumbnail, x0, y0, s, 1.0f, true);
    } else {
        // This branch also runs without render parameters, so a colour image can appear before
        // there is a scene to place planes in.
        if (zebImaging::cImage<unsigned char>* color = getColorImage())
            graphics->drawImage(color, x0, y0, s, 1.0f, true);
        if (zebImaging::cImage<unsigned char>* highlight = getHighlightImage())
            if (getHighlightOpacity()->get() > 0)
                graphics->drawImage(highlight, x0, y0, s, getHighlightOpacity()->get(), true);
        if (zebImaging::cImage<unsigned char>* surface = getSurfaceImage())
            if (getSurfaceOpacity()->get() > 0) {
                // The override only acts on a surface that is already visible: an opacity of 0.3
                // is drawn at 1, but an opacity of 0 has been skipped above.
                const float a =
                    parts::booleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED) ? 1.0f : getSurfaceOpacity()->get();
                graphics->drawImage(surface, x0, y0, s, a, true);
            }
    }

    if (scene)
        for (int i = 0; i < planes->size(); ++i)
            planes->get(i)->drawOutline(true, graphics, parameters, this, planeToWorld);

    const float white[4] = {1, 1, 1, 1};
    graphics->getColor()->setValues(white, 4);
    tTextRegions* regions = getTextRegions();
    for (int i = 0; i < regions->size(); ++i)
        graphics->drawTextRegion(regions->get(i));

    // Drawn after everything else, so the marker lies over the images and the text.
    if (parts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED)) {
        const float red[4] = {1, 0, 0, 1};
        graphics->getColor()->setValues(red, 4);
        graphics->fillCircle(5, 5, 30, 30);
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView2D, ZEB_FACTORY(Pelorin::cRenderedSceneView2D), Pelorin::cRenderedSceneView,
                 zebUI::cGraphicsView2D)
