/*
 * Turns the current selection of a scene's angle list into a set of images and keeps them up to
 * date. Turning methods only set the selected index; the list's events then lead to
 * reactToSelection, which combines the render parameters, regenerates the images and tells the
 * listeners. State model, enabled flag and depth mode changes skip that step and go straight to
 * generateImages. Images must exist before they can be filled, so createImages runs before
 * generateImages, and createImages in turn needs a dimension from updateRenderParameters. The
 * flags in mSurfaceGenerated are shared by these steps and say which surface images are already
 * done for the current angle.
 */
#include "Datasets/Scenes/cRenderedSceneBrowser.h"

#include "Core/Collections/cArrayList.h"
#include "Imaging/Color/cColorSpace.h"
#include "Datasets/Scenes/cRenderedAngleImageGenerator.h"

namespace zebImaging {

using tSetter = zebCore::cEventProducer;

namespace {

// The angle's own render parameters over the scene's; missing ones count as empty.
void combineOver(cRenderParameters* into, const cRenderParameters* primary, const cRenderParameters* secondary)
{
    const cRenderParameters empty;
    into->combine(primary != nullptr ? *primary : empty, secondary != nullptr ? *secondary : empty);
}

// Gives a new image the same scale on both axes and puts it in the member in place of the old one.
// A null image skips the scaling and leaves the member empty.
template <class T>
void makeImage(zebTypes::tPointer<cImage<T>>& member, cImage<T>* image, float scale)
{
    if (image != nullptr)
        image->setScale(new zebMath::cTuple2<float>(scale, scale));
    member = image;
}

} // namespace

cRenderedSceneBrowser::cRenderedSceneBrowser()
    : cRenderedSceneBrowser(false)
{
}

cRenderedSceneBrowser::cRenderedSceneBrowser(const bool& manualActivation)
    : mManualActivation(manualActivation)
    , mRenderParameters(new cRenderParameters())
    , mSelectionList(new zebCore::cSelectionList<cRenderedAngle*>())
{
    // The activator hears every selection change before the browser does.
    if (!mManualActivation)
        mActivator = new zebUtilities::cActivatableObjectSelectionListController<cRenderedAngle*>(mSelectionList.get());
    // Both kinds of event are needed: the first brings ordinary selection changes, the second
    // tells when a drag has ended.
    setListensToSelectedObjectChanged(true);
    setListensToSelectionAdjustingChanged(true);
    setSelectionList(mSelectionList.get());
    getEnabled()->addPropertyChangeListener(this);
}

cRenderedSceneBrowser::~cRenderedSceneBrowser()
{
    // The scene's list, the state model and the index come from outside and may live on after the
    // browser, so its registrations with them are taken back here.
    setSelectionList(nullptr);
    getEnabled()->removePropertyChangeListener(this);
    if (mStateModel)
        mStateModel->removeIdentifiableObjectStateModelEventListener(this);
    if (mRenderParametersIndex)
        mRenderParametersIndex->removePropertyChangeListener(this);
}

bool cRenderedSceneBrowser::setEnabled(zebCore::cBoolean* enabled)
{
    return setEnabledFollowedBy(enabled, this);
}

bool cRenderedSceneBrowser::setImageMask(const int& mask)
{
    mImageMask = mask;
    clearImages();
    createImages(ALL_IMAGES);
    return true;
}

bool cRenderedSceneBrowser::setIdentifiableObjectStateModel(tStateModel* model)
{
    // Holds the old model across the change, because its listener is removed only after
    // mStateModel points to the new one.
    const zebTypes::tPointer<tStateModel> old(mStateModel.get());
    tSetter::setObjectProperty(this, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY, mStateModel, model);
    if (old)
        old->removeIdentifiableObjectStateModelEventListener(this);
    if (model != nullptr)
        model->addIdentifiableObjectStateModelEventListener(this);
    // Only the four peeled images are asked for, since the surface images do not use the state
    // model. A null model also regenerates them, now without its removals.
    generateImages(STATE_MODEL_IMAGES);
    return true;
}

bool cRenderedSceneBrowser::setImageFactory(cImageFactory<unsigned char>* factory)
{
    // New images are needed because the factory makes the colour images themselves; the short and
    // float images stay as they are. createImages clears the surface colour flag, so
    // generateImages fills that image again although the angle is the same.
    mImageFactory = factory;
    createImages(COLOR_IMAGES);
    generateImages(COLOR_IMAGES);
    return true;
}

bool cRenderedSceneBrowser::setRenderedScene(cRenderedScene* scene)
{
    if (scene == mRenderedScene.get())
        return false;
    // The old list and images go first, so that setting a null scene leaves no picture of the
    // previous one behind.
    if (mRenderedScene) {
        mSelectionList->setUnderlyingList(nullptr);
        clearImages();
    }
    // The member is set before the selection list gets the new angles, because
    // updateRenderParameters does nothing without a scene.
    tSetter::setObjectProperty(this, RENDERED_SCENE_PROPERTY, mRenderedScene, scene);
    if (scene != nullptr) {
        mSelectionList->setUnderlyingList(scene->getRenderedAngles());
        // The order matters: the parameters give the dimension and scale, createImages makes
        // images of that size, and generateImages fills them.
        updateRenderParameters(mSelectionList->getSelectedObject());
        createImages(ALL_IMAGES);
        generateImages(ALL_IMAGES);
    }
    return true;
}

bool cRenderedSceneBrowser::setIntegerDepth(const bool& integerDepth)
{
    if (integerDepth == mIntegerDepth)
        return true;
    mIntegerDepth = integerDepth;
    // The surface depth image counts as done for this angle and would be skipped, so its flag is
    // cleared. The peeled depth image has no such flag and is redrawn on each generation.
    mSurfaceGenerated[3] = false;
    generateImages(DEPTH_IMAGES);
    return true;
}

bool cRenderedSceneBrowser::setRenderParametersIndex(zebCore::cNumber<int>* index)
{
    if (index == mRenderParametersIndex.get())
        return true;
    if (mRenderParametersIndex)
        mRenderParametersIndex->removePropertyChangeListener(this);
    // The value the new index already has is not applied here; propertyChange does that when the
    // number next changes.
    mRenderParametersIndex = index;
    if (index != nullptr)
        index->addPropertyChangeListener(this);
    return true;
}

int cRenderedSceneBrowser::getCurrentAngle() const
{
    const cRenderedAngle* angle = mSelectionList->getSelectedObject();
    return angle != nullptr ? angle->getAngle()->get() : -1;
}

int cRenderedSceneBrowser::getAngleAt(const int& index) const
{
    if (index < 0 || index >= mSelectionList->size())
        return -1;
    const cRenderedAngle* angle = mSelectionList->get(index);
    return angle != nullptr ? angle->getAngle()->get() : -1;
}

// Goes through the whole list and stops early only on an exact match, so the angles need not be
// sorted.
int cRenderedSceneBrowser::findNearestAngleIndex(const int& degrees) const
{
    const int size = mSelectionList->size();
    if (degrees < 0 || degrees > 359 || size == 0)
        return 0;
    int best = -1;
    int bestDistance = 360;
    for (int i = 0; i < size; ++i) {
        const int w = getAngleAt(i);
        // An exact match cannot be beaten, so the search ends here.
        if (w == degrees)
            return i;
        // On the circle: the shorter way round, across 0 in either direction.
        const int apart = std::abs(degrees - w) % 360;
        // For 350 degrees and angles 0, 90, 180 and 270, angle 0 is 350 apart, which gives
        // min(350, 10) = 10 and beats the 80 of angle 270. The strict comparison below keeps the
        // first of two equals: 45 lies 45 from both 0 and 90 and gives the index of 0.
        const int distance = std::min(apart, 360 - apart);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best < 0 ? 0 : best;
}

void cRenderedSceneBrowser::selectIndex(int index)
{
    // Sets the index and nothing more; images and parameters follow through the selection events,
    // so a turn and a selection made directly on the list take the same path.
    mSelectionList->getSelectedIndex()->set(index);
}

void cRenderedSceneBrowser::setCurrentAngle(const int& degrees)
{
    selectIndex(findNearestAngleIndex(degrees));
}

void cRenderedSceneBrowser::rotateLeft()
{
    const int selected = mSelectionList->getSelectedIndex()->get();
    // Wraps from the first angle to the last; a negative index also goes to the last.
    selectIndex(selected > 0 ? selected - 1 : mSelectionList->size() - 1);
}

void cRenderedSceneBrowser::rotateRight()
{
    const int selected = mSelectionList->getSelectedIndex()->get();
    selectIndex(selected < mSelectionList->size() - 1 ? selected + 1 : 0);
}

void cRenderedSceneBrowser::rotateLeftOrthogonal()
{
    const int a = getAngleAt(mSelectionList->getSelectedIndex()->get());
    // The next quarter turn strictly below the current angle: 200 goes to 180, 180 to 90, 45 to 0,
    // and 0 wraps to 270. The scene may have no angle at the target, so the nearest one is
    // selected.
    const int target = (a == 0 || a > 270) ? 270 : a >= 181 ? 180 : a >= 91 ? 90 : 0;
    selectIndex(findNearestAngleIndex(target));
}

void cRenderedSceneBrowser::rotateRightOrthogonal()
{
    const int a = getAngleAt(mSelectionList->getSelectedIndex()->get());
    // The next quarter turn strictly above the current angle: 45 goes to 90, 90 to 180, and 270 or
    // more wraps to 0.
    const int target = a >= 270 ? 0 : a >= 180 ? 270 : a >= 90 ? 180 : 90;
    selectIndex(findNearestAngleIndex(target));
}

void cRenderedSceneBrowser::selectedObjectChanged(zebCore::cPropertyChangeEvent*)
{
    // While the index is being dragged, the costly reaction is put off; selectionAdjustingChanged
    // makes up for it at the end.
    if (mSelectionList->getSelectedIndexIsAdjusting()->get())
        return;
    reactToSelection();
}

void cRenderedSceneBrowser::selectionAdjustingChanged(zebCore::cPropertyChangeEvent*)
{
    if (mSelectionList->getSelectedIndexIsAdjusting()->get())
        return;
    // A drag that ends where it began needs no new images, so the index is compared with the last
    // one handled.
    if (mSelectionList->getSelectedIndex()->get() != mLastProcessedIndex)
        reactToSelection();
}

void cRenderedSceneBrowser::reactToSelection()
{
    cRenderedAngle* selected = mSelectionList->getSelectedObject();
    // The test for a different angle avoids releasing and keeping the same one again. With
    // automatic activation this is left to mActivator.
    if (mManualActivation && selected != mKeptAngle.get()) {
        // The browser remembers the angle it keeps, so that the catch-up after a drag lets
        // go of it as well.
        const zebTypes::tPointer<cRenderedAngle> previous(mKeptAngle.get());
        mKeptAngle = selected;
        if (previous)
            previous->releaseKept();
        if (selected != nullptr)
            selected->keep();
    }
    updateRenderParameters(selected);
    // The surface images still show the previous angle, so all four must be made again.
    for (bool& generated : mSurfaceGenerated)
        generated = false;
    generateImages(ALL_IMAGES);
    mLastProcessedIndex = mSelectionList->getSelectedIndex()->get();
    // Comes last, so that listeners find the new parameters and images in place.
    fireCurrentRenderedAngleChanged(selected);
}

void cRenderedSceneBrowser::fireCurrentRenderedAngleChanged(cRenderedAngle* angle)
{
    // The old value is passed as null, so listeners learn only the new angle, which is null when
    // nothing is selected.
    firePropertyChange(CURRENT_RENDERED_ANGLE_PROPERTY, nullptr, angle);
}

void cRenderedSceneBrowser::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    if (mRenderParametersIndex && source == mRenderParametersIndex.get()) {
        const int index = mRenderParametersIndex->get();
        // An index outside the list gives null, which shows the scene's own parameters. The
        // selection and the images stay as they are.
        updateRenderParameters(index >= 0 && index < mSelectionList->size() ? mSelectionList->get(index) : nullptr);
    } else if (source == getEnabled()) {
        // Selections made while disabled cleared the surface flags but drew nothing, so switching
        // on catches up here; after switching off, generateImages returns at once.
        generateImages(ALL_IMAGES);
    }
}

// Selection in the state model starts no generation; only a change of presence does.
void cRenderedSceneBrowser::objectsSelected(tStateModelEvent*) {}

void cRenderedSceneBrowser::objectsDeselected(tStateModelEvent*) {}

void cRenderedSceneBrowser::objectsAdded(tStateModelEvent*)
{
    presenceChanged();
}

void cRenderedSceneBrowser::objectsRemoved(tStateModelEvent*)
{
    presenceChanged();
}

void cRenderedSceneBrowser::presenceChanged()
{
    // Within a batch the change is only noted: 40 removals between begin and end lead to one
    // generation in stateChangeEnd.
    if (mStateChange)
        mRegenerationPending = true;
    else
        generateImages(STATE_MODEL_IMAGES);
}

void cRenderedSceneBrowser::stateChangeBegin(tStateModelEvent*)
{
    mStateChange = true;
}

void cRenderedSceneBrowser::stateChangeEnd(tStateModelEvent*)
{
    mStateChange = false;
    if (mRegenerationPending) {
        mRegenerationPending = false;
        generateImages(STATE_MODEL_IMAGES);
    }
}

void cRenderedSceneBrowser::clearImages()
{
    mColorImage = nullptr;
    mIdentifiableObjectImage = nullptr;
    mSliceImage = nullptr;
    mDepthImage = nullptr;
    mSurfaceColorImage = nullptr;
    mSurfaceIdentifiableObjectImage = nullptr;
    mSurfaceSliceImage = nullptr;
    mSurfaceDepthImage = nullptr;
    // Flags are cleared with the images, or new surface images would be taken for finished ones
    // and stay empty.
    for (bool& generated : mSurfaceGenerated)
        generated = false;
}

// Replaces the images that are in both the browser's mask and the given one, and leaves the others
// alone. With mImageMask 1 and ALL_IMAGES, 255 & 1 = 1 makes just the colour image.
void cRenderedSceneBrowser::createImages(int mask)
{
    // Without a dimension no size is known; setRenderedScene calls again once a scene has supplied
    // its parameters.
    const zebMath::cDimension2<int>* dimension = mRenderParameters->getDimension();
    if (dimension == nullptr)
        return;
    const float scale = mRenderParameters->getScale()->get();
    const int effective = mImageMask & mask;
    // The factory that can be set serves the two colour images only; the short and float images
    // come from default factories.
    const zebTypes::tPointer<cImageFactory<unsigned char>> colors(
        mImageFactory ? mImageFactory.get() : new cDefaultImageFactory<unsigned char>());
    const zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
    const zebTypes::tPointer<cDefaultImageFactory<float>> floats(new cDefaultImageFactory<float>());
    const cColorSpace* rgba = cColorSpace::RGBA_COLOR_SPACE.get();
    const cColorSpace* gray = cColorSpace::G_COLOR_SPACE.get();
    const int w = dimension->x;
    const int h = dimension->y;
    if (effective & COLOR_IMAGE)
        makeImage(mColorImage, colors->createImage(rgba, w, h), scale);
    if (effective & IDENTIFIABLE_OBJECT_IMAGE)
        makeImage(mIdentifiableObjectImage, shorts->createImage(gray, dimension), scale);
    if (effective & SLICE_IMAGE)
        makeImage(mSliceImage, shorts->createImage(gray, dimension), scale);
    if (effective & DEPTH_IMAGE)
        makeImage(mDepthImage, floats->createImage(gray, dimension), scale);
    if (effective & SURFACE_COLOR_IMAGE) {
        makeImage(mSurfaceColorImage, colors->createImage(rgba, w, h), scale);
        mSurfaceGenerated[0] = false;
    }
    if (effective & SURFACE_IDENTIFIABLE_OBJECT_IMAGE) {
        makeImage(mSurfaceIdentifiableObjectImage, shorts->createImage(gray, dimension), scale);
        mSurfaceGenerated[1] = false;
    }
    if (effective & SURFACE_SLICE_IMAGE) {
        makeImage(mSurfaceSliceImage, shorts->createImage(gray, dimension), scale);
        mSurfaceGenerated[2] = false;
    }
    if (effective & SURFACE_DEPTH_IMAGE) {
        makeImage(mSurfaceDepthImage, floats->createImage(gray, dimension), scale);
        mSurfaceGenerated[3] = false;
    }
}

void cRenderedSceneBrowser::generateImages(int mask)
{
    cRenderedAngle* angle = mSelectionList->getSelectedObject();
    // An angle that is neither active nor kept is not drawn. This is why the activator must hear a
    // selection before the browser does.
    if (!getEnabled()->get() || angle == nullptr || !angle->isActiveOrKept())
        return;
    const int effective = mImageMask & mask;
    // Passes null for an image that is not wanted in this call, so one renderImages call serves
    // every mask.
    const auto pick = [effective](auto* image, int bit) { return (effective & bit) != 0 ? image : nullptr; };
    cRenderedAngleImageGenerator::renderImages(
        angle, pick(mColorImage.get(), COLOR_IMAGE), pick(mIdentifiableObjectImage.get(), IDENTIFIABLE_OBJECT_IMAGE),
        pick(mSliceImage.get(), SLICE_IMAGE), pick(mDepthImage.get(), DEPTH_IMAGE), mStateModel.get(), mIntegerDepth);

    // The surface set does not depend on the state model: each image once per angle, when
    // the angle has the buffer it is made from.
    const bool sources[4] = {angle->getData() != nullptr, angle->getData() != nullptr,
                             angle->getSliceData() != nullptr, angle->getDepthData() != nullptr};
    bool takesPart[4];
    for (int i = 0; i < 4; ++i) {
        // Shifting 16 by i gives 16, 32, 64 and 128, the surface bits in the order of the flags
        // and of sources. With STATE_MODEL_IMAGES (15) none of them matches. An image whose buffer
        // is absent keeps its flag false, so a later call can still make it.
        takesPart[i] = (effective & (SURFACE_COLOR_IMAGE << i)) != 0 && !mSurfaceGenerated[i] && sources[i];
        if (takesPart[i])
            mSurfaceGenerated[i] = true;
    }
    cRenderedAngleImageGenerator::renderLayerImages(
        angle, takesPart[0] ? mSurfaceColorImage.get() : nullptr,
        takesPart[1] ? mSurfaceIdentifiableObjectImage.get() : nullptr,
        takesPart[2] ? mSurfaceSliceImage.get() : nullptr, takesPart[3] ? mSurfaceDepthImage.get() : nullptr, 0,
        mIntegerDepth);
}

void cRenderedSceneBrowser::updateRenderParameters(cRenderedAngle* angle)
{
    if (!mRenderedScene)
        return;
    const cRenderParameters* scene = mRenderedScene->getRenderParameters();
    if (angle != nullptr) {
        // The angle's values come first and the scene's fill in behind them. The object is
        // rewritten rather than replaced, so pointers from getRenderParameters stay good.
        combineOver(mRenderParameters.get(), angle->getRenderParameters(), scene);
    } else if (scene != nullptr) {
        // With neither an angle nor scene parameters, the previous values are left standing.
        mRenderParameters->copyFrom(*scene);
    }
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cRenderedSceneBrowser, ZEB_FACTORY(zebImaging::cRenderedSceneBrowser),
                 zebUtilities::cController, zebCore::cSelectionListListener<zebImaging::cRenderedAngle*>)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedSceneBrowser, RENDERED_SCENE_PROPERTY, "rendered scene",
                    zebImaging::cRenderedScene, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedSceneBrowser, IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY,
                    "identifiable object state model", zebSomadex::cIdentifiableObjectStateModel<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedSceneBrowser, CURRENT_RENDERED_ANGLE_PROPERTY, "current rendered angle",
                    zebImaging::cRenderedAngle, nullptr, nullptr)
