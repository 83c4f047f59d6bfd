/*
 * Joins one rendered-scene view to the data it shows: the constructor makes the view and its
 * helpers and connects them, and update() later hands them the images and models of the current
 * dataset. setDataset() and setRenderedSceneView() lead into the same update(), which does nothing
 * until both a dataset and a view are present. The rotation travels as one number object that the
 * browser and the view share. Store keys, the lesson development option and the view's bounds
 * events keep the text regions, the planes and the scale range up to date between those calls.
 */
#include "Pelorin/Dissection/cDissectionAreaController.h"

#include "Core/Events/cEvent.h"
#include "Datasets/Data/cDataset.h"
#include "Datasets/Data/cIdentifiableObjectImageRectangleStore.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/AreaTextRegions.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneViewFactory.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Somadex/Colors/cColorTable.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "UI/Controls/cFont.h"
#include "UI/Layout/cAlignmentType.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cNumberOperator.h"
#include "Utilities/Text/cDerivedStrings.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {

namespace dissectionControllerParts {

using tOperation = zebUtilities::cBooleanOperationType;

cOptions* options()
{
    return cOptions::getInstance();
}

// Gives null when there is no options object, so code that reads the flag or listens to it has to
// test the result first.
zebCore::cBoolean* booleanOption(const cOptionType* type)
{
    return options() != nullptr ? options()->getBooleanOption(type) : nullptr;
}

// Asks the store at each call and keeps nothing, so a manager or information set that was replaced
// is seen at the next use. The result can be null when nothing is stored under the key.
template <class T>
T* storeValue(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

} // namespace dissectionControllerParts


// --- construction ------------------------------------------------------------------------------

cDissectionAreaController::cDissectionAreaController()
    : mRotationValue(new zebCore::cNumber<int>(0))
    , mTableGestures(cFeatures::isOn(cFeatureType::TABLE_GESTURES))
{
    mView = cRenderedSceneViewFactory::createRenderedSceneView();
    // Without a view none of the helpers below is made and no listener is registered, which is why
    // the destructor tests each helper before it detaches it.
    if (!mView)
        return;
    mBrowser = new zebImaging::cRenderedSceneBrowser(false);
    mBrowser->setImageMask(187);
    // The depth format has to agree on both sides: the browser is told here whether the view packs
    // depth, and the slice synchronization gets the same flag in update().
    mBrowser->setIntegerDepth(mView->isDepthPacked());
    // The view itself is the image factory, here for the browser and below for the highlight
    // image. A change of view therefore has to set both again.
    mBrowser->setImageFactory(mView);

    mSliceSynchronization = new cSliceSynchronizationController();
    mSliceSynchronization->setImageLocation(mView->getImageLocation());
    mSliceSynchronization->setMouseEventProducer(mView, false);

    mHighlightController = new cIdentifiableObjectHighlightController();
    mHighlightController->setHighlightImageFactory(mView);
    // Highlighting starts switched off, and no method of this class switches it on.
    mHighlightController->setEnabled(new zebCore::cBoolean(false));
    // A view counts as two-dimensional when the cast to the 3D view fails. attachView() repeats
    // the test, because the new view may be of the other kind.
    mHighlightController->setTwoDimensionalView(
        new zebCore::cBoolean(dynamic_cast<cRenderedSceneView3D*>(mView.get()) == nullptr));
    // The centre and fit actions find the structures in the rendered angle's identifiers.
    mHighlightController->setRectangleStore(new zebImaging::cIdentifiableObjectImageRectangleStore());

    mPlaneManipulator = new cPlaneManipulator();
    mPlaneManipulator->setTransformMode(zebGraphics::cTransformMode::TRANSLATE.get());
    mPlaneManipulator->setAxis(zebGraphics::cAxis::Z_AXIS.get());
    mPlaneManipulator->setCamera(mView->getCamera(0));
    mPlaneManipulator->setComponent(mView);
    mPlaneManipulator->setMouseEventProducer(mView, false);
    mPlaneManipulator->setMouseMotionEventProducer(mView, false);

    mEnableOperators = new zebUtilities::cBooleanOperators();
    // The hit flag is taken negated: while the pointer hits a plane the flag is true and the
    // operators give false, so the area's tools rest and the mouse is left to the plane
    // manipulator.
    mEnableOperators->addOperation(mPlaneManipulator->getHasPlaneHit(), dissectionControllerParts::tOperation::DEFAULT_OPERATION.get(), true);
    mIdentificationSwitch = new zebUtilities::cBooleanOperators();
    // Begins with a constant true, so the switch holds until other code adds operands through
    // getIdentificationSwitch().
    mIdentificationSwitch->addOperand(new zebCore::cBoolean(true), dissectionControllerParts::tOperation::DEFAULT_OPERATION.get());

    // Has to come after the view and the identification switch are made, since both supply
    // operands, and before the store keys are handled below, since updateInformationTexts() works
    // on the region made here.
    buildIdentificationText();

    // Both callbacks hold a bare this, so the destructor has to detach the listener before the
    // object is gone.
    mViewListener = new cAreaViewListener([this](const bool& resized) { viewBoundsChanged(resized); },
                                          [this] { updateScaleRange(); });
    mViewListener->setComponent(mView);
    if (zebCore::cBoolean* development = dissectionControllerParts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED))
        development->addPropertyChangeListener(this);

    // The starting values go through the setters, which pass them on to the browser, the slice
    // synchronization and the plane manipulator without testing those for null. These calls must
    // therefore stay below the creation of the helpers.
    setImageScale(new zebCore::cNumber<float>(1.0f));
    setRotation(new zebCore::cNumber<int>(0), nullptr);
    mView->setSurfaceOpacity(new zebCore::cNumber<float>(0.0f));

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    for (const cObservedObjectType* key :
         {cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET.get(), cObservedObjectType::PLANE_MANAGER.get()}) {
        store->addObservablePropertyListener(key, this, false);
        // Runs the handler once by hand after registering, so a value that was stored before this
        // object existed is taken on too. The null event does no harm, as the handler reads only
        // the key and the store.
        observablePropertyChanged(key, nullptr);
    }
    if (mTableGestures)
        mView->configureGestureInput(nullptr);
}

// Takes this object off the store, the option and the dataset's current object, which can outlive
// it, and cuts the helpers off from the view's mouse events. The order of construction matters
// here as well: helpers that were never made are null and are passed over.
cDissectionAreaController::~cDissectionAreaController()
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->removeObservablePropertyListener(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET, this);
    store->removeObservablePropertyListener(cObservedObjectType::PLANE_MANAGER, this);
    if (zebCore::cBoolean* development = dissectionControllerParts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED))
        development->removePropertyChangeListener(this);
    if (mWatchedCurrentObject)
        mWatchedCurrentObject->removeVetoableChangeListener(this);
    if (mViewListener) {
        mViewListener->setComponent(nullptr);
        mViewListener->detach();
    }
    if (mPlaneManipulator) {
        mPlaneManipulator->setMouseEventProducer(nullptr, false);
        mPlaneManipulator->setMouseMotionEventProducer(nullptr, false);
    }
    if (mSliceSynchronization)
        mSliceSynchronization->setMouseEventProducer(nullptr, false);
}

bool cDissectionAreaController::isRenderedSceneView3DSupported()
{
    return cRenderedSceneViewFactory::isRenderedSceneView3DSupported();
}

zebUI::cComponent* cDissectionAreaController::getViewComponent() const
{
    return mView.get();
}

// --- the texts ---------------------------------------------------------------------------------

void cDissectionAreaController::buildIdentificationText()
{
    // Made anew on each call, and attachView() calls this for each new view. The fresh controller
    // knows no current object and no structures until update() has run.
    mCurrentStructure = new zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController();
    if (mTableGestures)
        mCurrentStructure->setTimeout(new zebCore::cNumber<long long>(5000));
    // The region gets no fixed text: this string is bound to the controller's property and passes
    // its value through the formatter, so the names change with the structure and nobody has to
    // set the text again.
    auto* text = new zebUtilities::cPropertyString(
        zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY,
        mCurrentStructure);
    // Kept as a member because the term database is known only once a dataset is there; update()
    // supplies it.
    mFormatter = new zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter();
    mFormatter->setSeparator(new zebCore::cString("\n"));
    text->setStringFormatter(mFormatter);

    mIdentificationRegion = areaTextRegions::newTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(), zebUI::cVerticalAlignmentType::TOP.get());
    mIdentificationRegion->setText(text);
    if (dissectionControllerParts::options() != nullptr)
        if (zebUI::cFont* font = dissectionControllerParts::options()->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT))
            mIdentificationRegion->setFont(font);

    // Shown while the pointer is in the view (or its context menu is open, or a gesture
    // runs), the option is on and the switch holds, whichever tool is chosen: a student who
    // turns or pans the body keeps the names.
    auto* enabled = new zebUtilities::cBooleanOperators();
    // The OR operands come first and the AND operands last, so the result is (menu or gesture or
    // pointer inside) and option and switch. With the pointer inside but the option off this is
    // (false or false or true) and false, which hides the text. An OR added after the ANDs could
    // show the text in spite of the option.
    enabled->addOperand(mView->getContextMenuDisplayed(), dissectionControllerParts::tOperation::DEFAULT_OPERATION.get());
    enabled->addOperand(mView->getGestureActive(), dissectionControllerParts::tOperation::OR_OPERATION.get());
    // With table gestures the pointer's place does not count, so only an open context menu or a
    // running gesture can bring the text up.
    if (!mTableGestures)
        enabled->addOperand(mView->getMouseInside(), dissectionControllerParts::tOperation::OR_OPERATION.get());
    enabled->addOperand(dissectionControllerParts::booleanOption(cOptionType::IDENTIFICATION_TEXT_ENABLED),
                        dissectionControllerParts::tOperation::AND_OPERATION.get());
    enabled->addOperand(mIdentificationSwitch, dissectionControllerParts::tOperation::AND_OPERATION.get());
    mIdentificationRegion->setEnabled(enabled);
    mView->getTextRegions()->add(mIdentificationRegion);
}

void cDissectionAreaController::showExtendedText(zebCore::cString* text)
{
    // The old region goes in either case, so at most one extended region made here is on the view
    // at a time. A null text stops after the removal.
    if (mExtendedRegion)
        mView->getTextRegions()->remove(mExtendedRegion);
    mExtendedRegion = nullptr;
    if (text == nullptr)
        return;
    mExtendedRegion = areaTextRegions::newTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(), zebUI::cVerticalAlignmentType::BOTTOM.get());
    mExtendedRegion->setText(text);
    mExtendedRegion->getMultiline()->set(true);
    // Shares the very operators object of the identification text, so both texts appear and vanish
    // together.
    mExtendedRegion->setEnabled(mIdentificationRegion->getEnabled());
    if (zebUI::cFont* font = areaTextRegions::extendedInformationFont())
        mExtendedRegion->setFont(font);
    mView->getTextRegions()->add(mExtendedRegion);
    // The new region has no place yet, and no bounds event need follow to give it one.
    layoutTextRegions();
}

void cDissectionAreaController::updateInformationTexts()
{
    const auto* set = dissectionControllerParts::storeValue<zebSomadex::cAnatomicalTermInfoSet>(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
    // The texts are tied to the structure controller held at this moment. When
    // buildIdentificationText() replaces that controller, this method has to run again, as
    // setRenderedSceneView() makes sure.
    auto textOf = [this](zebSomadex::cAnatomicalTermInfoDatabase* database) {
        return areaTextRegions::termInfoText(database, mCurrentStructure);
    };
    // A separator string already in place is undone first.
    if (auto* joined = dynamic_cast<zebUtilities::cSeparatorString*>(mIdentificationRegion->getText())) {
        // Element 0 is the plain name text that was added first below. Without this step a second
        // run would wrap the joined string once more and show the name, the old information and
        // the new information.
        mIdentificationRegion->setText(joined->getStrings()->get(0));
        mIdentificationRegion->getMultiline()->set(false);
    }
    if (set != nullptr && set->getAnatomicalTermInfoDatabase() != nullptr) {
        // The name and its information become two strings with a line break between them, so the
        // region also has to be set to multiline; the branch above takes both back when the set is
        // gone.
        auto* joined = new zebUtilities::cSeparatorString();
        joined->setSeparator(new zebCore::cString("\n"));
        joined->getStrings()->add(mIdentificationRegion->getText());
        joined->getStrings()->add(textOf(set->getAnatomicalTermInfoDatabase()));
        mIdentificationRegion->setText(joined);
        mIdentificationRegion->getMultiline()->set(true);
    }
    if (set != nullptr && set->getExtendedAnatomicalTermInfoDatabase() != nullptr) {
        showExtendedText(textOf(set->getExtendedAnatomicalTermInfoDatabase()));
    } else {
        if (mExtendedRegion)
            mExtendedRegion->setText(new zebCore::cString());
        showExtendedText(nullptr);
    }
}

void cDissectionAreaController::layoutTextRegions()
{
    if (!mView)
        return;
    const int width = mView->getBounds()->getSize()->x;
    const int height = mView->getBounds()->getSize()->y;
    // For a view of 800 by 600 this gives x 4, y 300, width 792 and height 296, so the region
    // spans half the height and ends 4 short of the view's edges at 796 and 596. The halves are
    // whole numbers: a height of 601 also gives 300 and 296.
    if (mIdentificationRegion)
        mIdentificationRegion->getRectangle()->setBounds(4, static_cast<float>(height / 2), static_cast<float>(width - 8),
                                                         static_cast<float>(height / 2 - 4));
    if (mExtendedRegion) {
        const zebCore::cBoolean* development = dissectionControllerParts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED);
        // A missing option counts as development switched off. At a width of 800 the wide form
        // starts at 4 and is 792 wide, the narrow one starts at 44 and is 752 wide; both end at
        // 796, so only the left side gives way.
        const bool wide = development == nullptr || !development->get();
        mExtendedRegion->getRectangle()->setBounds(wide ? 4.0f : 44.0f, 4, static_cast<float>(width - (wide ? 8 : 48)),
                                                   -1);
    }
}

void cDissectionAreaController::viewBoundsChanged(const bool& resized)
{
    // While the bounds are still changing nothing is done, and the work waits for a call that
    // finds the flag down. A view without such a flag counts as settled.
    const zebCore::cBoolean* adjusting = mView->getBounds()->getChanging();
    if (adjusting != nullptr && adjusting->get())
        return;
    layoutTextRegions();
    // A mere move leaves the size as it was, so the scale range still fits.
    if (resized)
        updateScaleRange();
}

void cDissectionAreaController::updateScaleRange()
{
    // The UI manager does the fitting. As long as none is in the store, the call has no effect.
    if (cUIManager* manager = dissectionControllerParts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER))
        manager->fitDissectionScaleRange();
}

// --- setters -----------------------------------------------------------------------------------

bool cDissectionAreaController::setDataset(cPelorinDataset* dataset)
{
    // The listener moves only when the dataset really differs, so setting the same one twice does
    // not register it twice. update() runs in both cases, which lets a caller refresh the view by
    // setting the current dataset again.
    if (dataset != mDataset.get()) {
        if (mWatchedCurrentObject)
            mWatchedCurrentObject->removeVetoableChangeListener(this);
        mDataset = dataset;
        // The watched object has a pointer of its own, so the later removal reaches exactly the
        // object that was listened to.
        mWatchedCurrentObject = dataset != nullptr ? dataset->getCurrentIdentifiableObjectEventProducer() : nullptr;
        if (mWatchedCurrentObject)
            mWatchedCurrentObject->addVetoableChangeListener(this);
    }
    update();
    return true;
}

bool cDissectionAreaController::setImageScale(zebCore::cNumber<float>* scale)
{
    // The view decides first: if it refuses the scale, the helpers keep the one they have. After
    // that they are given the scale the view holds, not the argument, so the three cannot drift
    // apart.
    if (!mView || !mView->setImageScale(scale))
        return false;
    mSliceSynchronization->setImageScale(mView->getImageScale());
    mPlaneManipulator->setImageScale(mView->getImageScale());
    return true;
}

bool cDissectionAreaController::setSurfaceOpacity(zebCore::cNumber<float>* opacity)
{
    return mView && mView->setSurfaceOpacity(opacity);
}

bool cDissectionAreaController::setRotation(zebCore::cNumber<int>* value, zebCore::cBoolean* adjusting)
{
    if (value == nullptr || !mView)
        return false;
    // The caller's number object is kept and handed on as it is. With a value of 3 the browser's
    // index and the view's rotation are both 3, so picture and angle go together.
    if (value != mRotationValue.get())
        mRotationValue = value;
    if (adjusting != mRotationAdjusting.get())
        mRotationAdjusting = adjusting;
    mBrowser->setRenderParametersIndex(mRotationValue);
    mView->setRotationValue(mRotationValue);
    return true;
}

void cDissectionAreaController::markRowsFromTheBottom()
{
    // A rendered angle's rows run from the bottom of the picture up, and the highlight image
    // follows the identifier image row by row: the drawing, the textures and the readers of
    // pixels under the pointer go by the flag.
    auto mark = [](auto* image) {
        // Null images and images without a sample model are passed over. The lambda is generic
        // because the images differ in their element types.
        if (image != nullptr && image->getSampleModel() != nullptr)
            image->getSampleModel()->getBottomUp()->set(true);
    };
    mark(mBrowser->getColorImage());
    mark(mBrowser->getIdentifiableObjectImage());
    mark(mBrowser->getDepthImage());
    mark(mBrowser->getSurfaceColorImage());
    mark(mBrowser->getSurfaceIdentifiableObjectImage());
    mark(mBrowser->getSurfaceDepthImage());
    mark(mHighlightController->getHighlightImage());
}

bool cDissectionAreaController::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    if (image == nullptr || !mView)
        return false;
    // Set here too, because this method is public and may get an image that
    // markRowsFromTheBottom() has not seen.
    if (image->getSampleModel() != nullptr)
        image->getSampleModel()->getBottomUp()->set(true);
    if (image != mHighlightImage.get())
        mHighlightImage = image;
    return mView->setHighlightImage(image);
}

bool cDissectionAreaController::setRenderedSceneView(cRenderedSceneView* view)
{
    if (view == nullptr)
        return false;
    // Holds the old view through the change: the assignment to mView lets go of it, yet its
    // planes, text regions and state are still needed below.
    zebTypes::tPointer<cRenderedSceneView> old(mView.get());
    if (view == old.get())
        return true;
    mView = view;
    if (old) {
        if (cPlaneManager* manager = dissectionControllerParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
            manager->removePlaneView(old.get());
        old->getTextRegions()->clear();
    }
    if (mTableGestures)
        view->configureGestureInput(nullptr);
    // Depth format and factory are set before update() asks the browser for its images.
    mBrowser->setIntegerDepth(view->isDepthPacked());
    mBrowser->setImageFactory(view);
    if (old)
        view->copyFrom(old.get());
    attachView(view);
    // attachView() has put in a fresh text region and structure controller, so the information
    // texts are built on these first; update() then fills the controller and hands the images to
    // the new view.
    updateInformationTexts();
    update();
    return true;
}

// Repeats for a later view the connections the constructor made for the first one. A helper that
// the constructor ties to the view needs a line here as well, or it stays with the old view.
void cDissectionAreaController::attachView(cRenderedSceneView* view)
{
    mSliceSynchronization->setMouseEventProducer(view, false);
    mSliceSynchronization->setImageLocation(view->getImageLocation());
    mHighlightController->setHighlightImageFactory(view);
    mHighlightController->setTwoDimensionalView(
        new zebCore::cBoolean(dynamic_cast<cRenderedSceneView3D*>(view) == nullptr));
    mPlaneManipulator->setCamera(view->getCamera(0));
    mPlaneManipulator->setComponent(view);
    mPlaneManipulator->setMouseEventProducer(view, false);
    mPlaneManipulator->setMouseMotionEventProducer(view, false);
    mPlaneManipulator->setView(view);
    mViewListener->setComponent(view);
    // The identification text is made anew on the new view.
    view->getTextRegions()->remove(mIdentificationRegion);
    if (mExtendedRegion)
        view->getTextRegions()->remove(mExtendedRegion);
    // Dropped so that updateInformationTexts() makes a new extended region, which takes its enable
    // operators from the new identification region and thereby listens to the new view.
    mExtendedRegion = nullptr;
    buildIdentificationText();
}

void cDissectionAreaController::update()
{
    // Either setter may come first. With a null dataset the method also stops here, and the view
    // keeps what it was given last.
    if (!mDataset || !mView)
        return;
    zebImaging::cDataset* imaging = mDataset->getDataset();
    // The browser comes first, as the images and render parameters read further down are its own
    // for this scene. Without an imaging dataset it is given a null scene.
    mBrowser->setRenderedScene(imaging != nullptr ? imaging->getRenderedScene() : nullptr);
    mBrowser->setIdentifiableObjectStateModel(mDataset->getIdentifiableObjectStateModel());

    mHighlightController->setPelorinDataset(mDataset);
    mHighlightController->setIdentifiableObjectImage(mBrowser->getIdentifiableObjectImage(), false);
    // The current structure is told to the view under the pointer first.
    mDataset->getCurrentIdentifiableObjectEventProducer()->addDissectionView(mHighlightController, mView,
                                                                             mView->getMouseInside());
    if (auto* rectangles =
            dynamic_cast<zebImaging::cIdentifiableObjectImageRectangleStore*>(mHighlightController->getRectangleStore()))
        rectangles->setImage(mBrowser->getIdentifiableObjectImage());
    zebSomadex::cColorTable* table = mDataset->getColorTable();
    zebImaging::cImage<unsigned char>* highlight = mHighlightController->getHighlightImage();
    // The colors of the table are written into the highlight image, so the table takes over that
    // image's color space before the rebuild below.
    if (table != nullptr && highlight != nullptr && highlight->getSampleModel() != nullptr)
        table->setColorSpace(highlight->getSampleModel()->getColorSpace());
    // Comes after the dataset, the identifier image and the color space are set, so that the
    // highlight is built from the new ones.
    mHighlightController->rebuildHighlightImage(true);

    mSliceSynchronization->setRenderParameters(mBrowser->getRenderParameters());
    mSliceSynchronization->setDepthImage(mBrowser->getDepthImage(), mView->isDepthPacked());

    mCurrentStructure->setCurrentIdentifiableObject(mDataset->getCurrentIdentifiableObjectEventProducer());
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* structures =
        mDataset->getAnatomicalStructureIdentifiableObjectDatabase();
    mCurrentStructure->setAnatomicalStructureIdentifiableObjectDatabase(structures);

    // The row flag has to be on the images before the view gets them, since the drawing goes by
    // it.
    markRowsFromTheBottom();
    mView->setColorImage(mBrowser->getColorImage());
    mView->setSurfaceImage(mBrowser->getSurfaceColorImage());
    if (mHighlightController->getHighlightImage() != nullptr)
        setHighlightImage(mHighlightController->getHighlightImage());
    if (mView->usesDepthImages()) {
        mView->setDepthImage(mBrowser->getDepthImage());
        mView->setSurfaceDepthImage(mBrowser->getSurfaceDepthImage());
    }
    mPlaneManipulator->setDepthImage(mBrowser->getDepthImage());
    mPlaneManipulator->setView(mView);
    mPlaneManipulator->setRenderParameters(mBrowser->getRenderParameters());
    // The section planes stand at slice numbers times the voxel size: the view places them by it.
    const zebImaging::cVolumeDataset* volumes = imaging != nullptr ? imaging->getVolumeDataset() : nullptr;
    zebImaging::cVolume* volume = volumes != nullptr ? volumes->getGeometryVolume() : nullptr;
    // With a voxel size of 0.5 along an axis, slice 20 stands at 10. Without a volume the view is
    // told null, so it does not keep the size of the former dataset.
    mView->setVoxelSize(volume != nullptr ? volume->getScale() : nullptr);

    if (structures != nullptr && structures->getAnatomicalStructureDatabase() != nullptr)
        mFormatter->setAnatomicalTermDatabase(structures->getAnatomicalStructureDatabase()->getAnatomicalTermDatabase());

    // Only the 3D view takes models. Null models are not passed on, so the view then keeps those
    // it has.
    if (auto* view3D = dynamic_cast<cRenderedSceneView3D*>(mView.get())) {
        if (mDataset->getRotationModels() != nullptr)
            view3D->setRotationModels(mDataset->getRotationModels());
        if (mDataset->getSkinModels() != nullptr)
            view3D->setSkinModels(mDataset->getSkinModels());
    }
    // Fitted last, when the view has its new images and voxel size.
    updateScaleRange();
}

// --- events ------------------------------------------------------------------------------------

void cDissectionAreaController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // The cast brings the option to the type of the event's source, so the two pointers can be
    // compared.
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(dissectionControllerParts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED)))
        layoutTextRegions();
}

void cDissectionAreaController::observablePropertyChanged(const zebCore::cObject* key,
                                                          zebCore::cPropertyChangeEvent* event)
{
    if (key == cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET.get()) {
        updateInformationTexts();
    } else if (key == cObservedObjectType::PLANE_MANAGER.get()) {
        // Another manager brings its own planes, so the manipulator needs the new list. When the
        // manager is taken out of the store, the manipulator keeps the planes it has.
        if (cPlaneManager* manager = dissectionControllerParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
            mPlaneManipulator->setBoundedPlanes(manager->getBoundedPlanes());
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaController, ZEB_FACTORY(Pelorin::cDissectionAreaController), zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebCore::cObservablePropertyListener)
