/*
 * Drives one cross-section view: a threaded browser slices the dataset, and the resulting images,
 * text regions and plane are handed to the view. setDataset leads to update, which stops the
 * browser, rewires its partners and starts it again. Later changes arrive in propertyChange, which
 * finds the handler by comparing the event's source with the watched objects. Guides tie the image
 * location to the slice ranges of other views in both directions, while shared options carry slice
 * location and scale between controllers. Writes that would echo are made with the listener
 * removed or after comparing values.
 */
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"

#include <algorithm>
#include <cmath>

#include "Core/Application/cSystem.h"
#include "Core/Events/cEvent.h"
#include "Datasets/Data/cIdentifiableObjectBoundingBoxRectangleStore.h"
#include "Somadex/Databases/cAnatomicalStructureDatabase.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/AreaTextRegions.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Somadex/Terms/cAnatomicalTermInfoObjectStringFormatter.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "UI/Controls/cFont.h"
#include "UI/Layout/cAlignmentType.h"
#include "Utilities/Operators/cBooleanOperationType.h"
#include "Utilities/Operators/cNumberOperator.h"
#include "Utilities/Operators/cTimedBoolean.h"
#include "Utilities/Text/cDerivedStrings.h"

namespace Pelorin {

namespace crossSectionControllerParts {

using tOperation = zebUtilities::cBooleanOperationType;

cOptions* options()
{
    return cOptions::getInstance();
}

// Null when there are no options, so a caller that reads the flag has to test the pointer first.
zebCore::cBoolean* booleanOption(const cOptionType* type)
{
    return options() != nullptr ? options()->getBooleanOption(type) : nullptr;
}

// Looked up afresh at each call, because managers may enter the store after a controller is built;
// callers test the result for null.
template <class T>
T* storeValue(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

// A type without a message of its own, such as oblique, gives -1, and the label then has no
// leading word.
int sliceMessage(const zebImaging::cVolumeBrowserType* type)
{
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        return 462;
    if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        return 394;
    if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        return 395;
    return -1;
}

bool isOblique(const zebImaging::cVolumeBrowserType* type)
{
    return type == zebImaging::cVolumeBrowserType::OBLIQUE.get();
}

// The room the text regions keep from the view's edges and from each other.
constexpr float TEXT_INSET = 4;

// The text of the slice label at the number of the range that takes the most digits.
zebCore::cString* widestSliceLabel(const zebImaging::cVolumeBrowserType* type, zebUtilities::cBoundedRangeModel<int>* range)
{
    // Put together from the same pieces as the live label in buildSliceLabel; if one changes, the
    // other must too, or the room measured no longer matches the text drawn.
    std::string text;
    const int message = sliceMessage(type);
    if (message >= 0)
        text = localizedText(message).toStdString();
    text += ": ";
    if (range != nullptr) {
        const std::string low = std::to_string(range->getMinimum()->get());
        const std::string high = std::to_string(range->getMaximum()->get());
        // Length is compared, not value, so that a minus sign counts. A range of 1 to 1250 gives
        // "1250", while -100 to 99 gives "-100".
        text += low.size() > high.size() ? low : high;
    }
    return new zebCore::cString(text.c_str());
}

} // namespace crossSectionControllerParts

namespace parts = crossSectionControllerParts;

// --- cCrossSectionGuide ---------------------------------------------------------------------

cCrossSectionGuide::cCrossSectionGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                                       zebMath::cColor4<float>* color)
    : mRange(range)
    , mReversed(reversed)
    , mColor(color)
{
}

cCrossSectionGuide::~cCrossSectionGuide() = default;

// The value's place along the range as a fraction from 0 to 1. In a range of 0 to 200, the value
// 50 gives 0.25, or 0.75 when reversed.
float cCrossSectionGuide::getPosition() const
{
    const int minimum = mRange->getMinimum()->get();
    const int span = mRange->getMaximum()->get() - minimum;
    // A range of a single value has no length to divide by.
    if (span <= 0)
        return 0;
    const float fraction = float(mRange->getValue()->get() - minimum) / float(span);
    return mReversed ? 1 - fraction : fraction;
}

// --- construction ------------------------------------------------------------------------------

cCrossSectionAreaController::cCrossSectionAreaController(cCrossSectionView* view,
                                                         const zebImaging::cVolumeBrowserType* type)
    : mView(view)
    , mBrowser(new zebImaging::cThreadedVolumeDatasetBrowser(true, true))
    , mContinuousLoading(new zebUtilities::cBooleanOperators())
    , mScrolling(new zebCore::cBoolean(false))
    , mTableGestures(cFeatures::isOn(cFeatureType::TABLE_GESTURES))
{
    // Slicing is continuous when the user's option is on or while a scroll gesture runs. The
    // gesture has its own flag, so it can switch this on without writing to the option.
    mContinuousLoading->addOperand(parts::booleanOption(cOptionType::CONTINUOUS_CROSS_SECTION_LOADING_ENABLED),
                                   parts::tOperation::DEFAULT_OPERATION.get());
    mContinuousLoading->addOperand(mScrolling, parts::tOperation::OR_OPERATION.get());

    mBrowser->setImageFactory(view);
    mBrowser->setEnabled(new zebCore::cBoolean(false));
    mBrowser->setBrowserType(type);
    // An oblique slice needs another orientation to take its size from. It begins as axial;
    // applySelectedCrossSection changes it later, and planeType reads it for the plane's colour.
    if (parts::isOblique(type))
        mBrowser->setObliqueSizeType(zebImaging::cVolumeBrowserType::AXIAL.get());
    mBrowser->setUpdateWhileAdjusting(mContinuousLoading);
    mBrowser->addPropertyChangeListener(this);
    // Built only after the browser has its type, which chooses the label's word. No range has been
    // watched yet, so there is no previous one to let go.
    buildSliceLabel(nullptr);

    // The axial view takes the options' own point as its image location. This has to come before
    // watchImageLocation, which would otherwise listen to the point being replaced.
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get() && parts::options() != nullptr)
        if (zebMath::cPoint2<float>* location = parts::options()->getPoint2Option(cOptionType::AXIAL_CROSS_SECTION_LOCATION))
            mView->setImageLocation(location);
    watchImageLocation(true);

    mScaleModel = new zebUtilities::cBoundedRangeModel<float>(false);
    // The bounds are the options' own number objects, but the scale's value is held apart from the
    // shared one and kept in step by propertyChange.
    if (parts::options() != nullptr) {
        if (zebCore::cNumber<float>* minimum = parts::options()->getNumberOption(cOptionType::CROSS_SECTION_MIN_SCALE))
            mScaleModel->setMinimum(minimum);
        if (zebCore::cNumber<float>* maximum = parts::options()->getNumberOption(cOptionType::CROSS_SECTION_MAX_SCALE))
            mScaleModel->setMaximum(maximum);
    }
    mScaleModel->getInterval()->set(0.01f);
    zebCore::cNumber<float>* sharedScale =
        parts::options() != nullptr ? parts::options()->getNumberOption(cOptionType::CROSS_SECTION_SCALE) : nullptr;
    // Taken over before the listeners are attached, so that this first value is not written
    // straight back to the option.
    if (sharedScale != nullptr)
        mScaleModel->getValue()->set(sharedScale->get());
    mView->setScaleModel(mScaleModel);
    mScaleModel->getValue()->addPropertyChangeListener(this);
    mScaleModel->getValueIsAdjusting()->addPropertyChangeListener(this);
    if (sharedScale != nullptr)
        sharedScale->addPropertyChangeListener(this);

    // The fourth component is the line's opacity: faint at rest here, and raised to 1 by
    // setSliceRange and propertyChange while a linked range is being adjusted.
    for (zebMath::cColor4<float>* color : {mView->getXLineColor(), mView->getYLineColor()})
        if (color != nullptr)
            color->setValue(3, 0.2f);

    mHighlightController = new cIdentifiableObjectHighlightController();
    mHighlightController->setHighlightImageFactory(view);
    mHighlightController->setEnabled(new zebCore::cBoolean(false));
    mHighlightController->setTwoDimensionalView(new zebCore::cBoolean(view->isHighlightTranslucent()));

    // Must come before the store's values are applied below, since the information text is joined
    // to the region and structure made here.
    buildIdentificationText();

    // Both callbacks capture this controller, which is why the destructor detaches the listener
    // before anything else of it goes.
    mViewListener = new cAreaViewListener([this](const bool& resized) { viewBoundsChanged(resized); },
                                          [this] { viewVisibilityChanged(); });
    mViewListener->setComponent(view);

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    for (const cObservedObjectType* key : {cObservedObjectType::PLANE_MANAGER.get(), cObservedObjectType::TOOL_MANAGER.get(),
                                           cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET.get()}) {
        store->addObservablePropertyListener(key, this, false);
        // Called by hand once for each key, because a value already in the store would bring no
        // event. The handler reads the store itself and does not use the event, so null will do.
        observablePropertyChanged(key, nullptr);
    }

    // The own slice is published before the options are listened to, so that this write does not
    // come back through applySliceLocation.
    publishSliceLocation();
    for (const cOptionType* type :
         {cOptionType::CROSS_SECTION_LOCATION.get(), cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING.get()})
        if (parts::options() != nullptr)
            if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(parts::options()->getOption(type)))
                producer->addPropertyChangeListener(this);

    if (mTableGestures)
        mView->addGestureEventListener(this);
    // Only an oblique view takes its size and colour from the selected cross section, so the other
    // views do not listen to the index.
    if (parts::isOblique(type) && parts::options() != nullptr)
        if (zebCore::cNumber<int>* index = parts::options()->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX))
            index->addPropertyChangeListener(this);
}

cCrossSectionAreaController::~cCrossSectionAreaController()
{
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    store->removeObservablePropertyListener(cObservedObjectType::PLANE_MANAGER, this);
    store->removeObservablePropertyListener(cObservedObjectType::TOOL_MANAGER, this);
    store->removeObservablePropertyListener(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET, this);
    for (const zebTypes::tPointer<zebCore::cString>& text : mWatchedTexts)
        if (text)
            text->removePropertyChangeListener(this);
    // Let go first, so that no bounds or visibility change of the view can call into a controller
    // that is being taken apart.
    mViewListener->setComponent(nullptr);
    mViewListener->detach();
    // The thread slices into images the view makes: it stops before the view can go.
    mBrowser->stop();
    mBrowser->removePropertyChangeListener(this);
    if (mWatchedDragging)
        mWatchedDragging->removePropertyChangeListener(this);
}

// --- the labels ----------------------------------------------------------------------------------

void cCrossSectionAreaController::buildSliceLabel(zebUtilities::cBoundedRangeModel<int>* previous)
{
    // When the browser changes its range, the old one comes with the event and still carries four
    // registrations of this controller; they are removed before the new range is taken.
    if (previous != nullptr)
        watchRange(previous, false);
    zebUtilities::cBoundedRangeModel<int>* range = mBrowser->getRange();
    // Kept because propertyChange has to recognise events from the range's value, flag and bounds
    // by their source.
    mWatchedSliceRange = range;
    if (range != nullptr)
        watchRange(range, true);

    // The number is a property string tied to the range's value, so the label follows the slice
    // without being built again. A value of 37 ends the text with ": 37".
    auto* text = new zebUtilities::cConcatenatedString();
    const int message = parts::sliceMessage(mBrowser->getBrowserType());
    if (message >= 0)
        text->getStrings()->add(zebCore::cNativeLocalization::getLocalizedString(message));
    text->getStrings()->add(new zebCore::cString(": "));
    if (range != nullptr)
        text->getStrings()->add(new zebUtilities::cPropertyString(zebCore::cNumber<int>::VALUE_PROPERTY, range->getValue()));

    // The view lists the region itself, so the old one is taken out first; otherwise two labels
    // would be drawn in the same corner.
    if (mSliceLabelRegion)
        mView->getTextRegions()->remove(mSliceLabelRegion);
    mSliceLabelRegion =
        areaTextRegions::newTextRegion(zebUI::cHorizontalAlignmentType::LEFT.get(), zebUI::cVerticalAlignmentType::BOTTOM.get());
    mSliceLabelRegion->setText(text);
    auto* enabled = new zebUtilities::cBooleanOperators();
    // Visible when the option asks for it at all times, or through a timed boolean that follows
    // the range's adjusting flag. Without a range the option alone decides.
    enabled->addOperand(parts::booleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED),
                        parts::tOperation::DEFAULT_OPERATION.get());
    if (range != nullptr)
        enabled->addOperand(new zebUtilities::cTimedBoolean(range->getValueIsAdjusting(), 2000),
                            parts::tOperation::OR_OPERATION.get());
    mSliceLabelRegion->setEnabled(enabled);
    mView->getTextRegions()->add(mSliceLabelRegion);
    layoutTextRegions();
}

void cCrossSectionAreaController::buildIdentificationText()
{
    mCurrentStructure = new zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController();
    auto* text = new zebUtilities::cPropertyString(
        zebSomadex::cCurrentAnatomicalStructureIdentifiableObjectController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY,
        mCurrentStructure);
    // The formatter gets its term database only in update, once a dataset is known; the text
    // itself follows the current structure from then on.
    mFormatter = new zebSomadex::cAnatomicalStructureIdentifiableObjectStringFormatter();
    mFormatter->setSeparator(new zebCore::cString("\n"));
    text->setStringFormatter(mFormatter);

    mIdentificationRegion =
        areaTextRegions::newTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(), zebUI::cVerticalAlignmentType::TOP.get());
    mIdentificationRegion->setText(text);
    if (parts::options() != nullptr)
        if (zebUI::cFont* font = parts::options()->getFontOption(cOptionType::IDENTIFICATION_TEXT_FONT))
            mIdentificationRegion->setFont(font);

    // Shown while the pointer is in the view (or its context menu is open) and the option is
    // on, whichever tool is chosen: a student who pans keeps the names.
    auto* enabled = new zebUtilities::cBooleanOperators();
    // The operands combine in the order they are added. The option's AND comes last, so it governs
    // the whole of menu, gesture or pointer, rather than the last of them alone.
    enabled->addOperand(mView->getContextMenuDisplayed(), parts::tOperation::DEFAULT_OPERATION.get());
    enabled->addOperand(mView->getGestureActive(), parts::tOperation::OR_OPERATION.get());
    // With table gestures the pointer's place is left out, and the gesture or the open menu
    // decides.
    if (!mTableGestures)
        enabled->addOperand(mView->getMouseInside(), parts::tOperation::OR_OPERATION.get());
    enabled->addOperand(parts::booleanOption(cOptionType::IDENTIFICATION_TEXT_ENABLED), parts::tOperation::AND_OPERATION.get());
    mIdentificationRegion->setEnabled(enabled);
    mView->getTextRegions()->add(mIdentificationRegion);
}

void cCrossSectionAreaController::setInformationText(zebCore::cString* text)
{
    // The type of the text serves as the state: a separator string means that information is
    // already joined to the name, and its first entry is the name itself.
    auto* composite = dynamic_cast<zebUtilities::cSeparatorString*>(mIdentificationRegion->getText());
    if (text == nullptr) {
        if (composite != nullptr) {
            mIdentificationRegion->setText(composite->getStrings()->get(0));
            mIdentificationRegion->getMultiline()->set(false);
            layoutTextRegions();
        }
        return;
    }
    // The old information is stripped first so that the joins do not nest: name and old text go
    // back to the name, which is then joined with the new text.
    if (composite != nullptr)
        setInformationText(nullptr);
    auto* joined = new zebUtilities::cSeparatorString();
    joined->setSeparator(new zebCore::cString("\n"));
    joined->getStrings()->add(mIdentificationRegion->getText());
    joined->getStrings()->add(text);
    mIdentificationRegion->setText(joined);
    // The joined text has a line break between its two parts, so the region must be multiline; it
    // goes back to a single line when the information is removed.
    mIdentificationRegion->getMultiline()->set(true);
    layoutTextRegions();
}

void cCrossSectionAreaController::setExtendedInformationText(zebCore::cString* text)
{
    // Made on first need, so a view that never gets an extended text has no such region, and
    // layoutTextRegions leaves early for it.
    if (!mExtendedRegion) {
        mExtendedRegion =
            areaTextRegions::newTextRegion(zebUI::cHorizontalAlignmentType::CENTER.get(), zebUI::cVerticalAlignmentType::BOTTOM.get());
        if (zebUI::cFont* font = areaTextRegions::extendedInformationFont())
            mExtendedRegion->setFont(font);
        // Shares the name's visibility object, so the two texts come and go together.
        mExtendedRegion->setEnabled(mIdentificationRegion->getEnabled());
        mExtendedRegion->getMultiline()->set(true);
        mExtendedRegion->setText(new zebCore::cString());
        mView->getTextRegions()->add(mExtendedRegion);
    }
    // The whole text is kept apart from the region's, which shows only as much as fits. The layout
    // cuts it anew each time, so a larger view can show more again.
    mExtendedText = text;
    layoutTextRegions();
}

zebMath::Vector2<int> cCrossSectionAreaController::sliceLabelFrame()
{
    // A zero size tells layoutTextRegions that there is no label to make room for.
    if (!mSliceLabelRegion)
        return {};
    // Measured at its widest number and shown, so that the text beside it stays put while the
    // slice moves and the label comes and goes.
    zebTypes::tPointer<zebUI::cTextRegion> widest(new zebUI::cTextRegion(*mSliceLabelRegion));
    widest->getEnabled()->set(true);
    widest->setText(parts::widestSliceLabel(mBrowser->getBrowserType(), mWatchedSliceRange));
    // Measuring is done on a copy, whose text is swapped for the widest one; the label on show
    // keeps its live text.
    return mView->getTextRegionSize(widest);
}

zebMath::Vector2<int> cCrossSectionAreaController::wholeTextFrame(const zebUI::cTextRegion* region, const float& width,
                                                                  const zebCore::cString* text)
{
    if (region == nullptr)
        return {};
    // Measured shown and unbounded in height, so that the room does not follow the pointer's
    // comings and goings.
    zebTypes::tPointer<zebUI::cTextRegion> whole(new zebUI::cTextRegion(*region));
    whole->getEnabled()->set(true);
    // Another text can be tried at the region's font and alignment without showing it. Null
    // measures the text the region already has.
    if (text != nullptr)
        whole->setText(new zebCore::cString(*text));
    whole->getRectangle()->setBounds(0, 0, width, -1);
    // As the view draws it; the size comes in whole points, its fraction left out: a point more
    // holds it.
    const zebMath::Vector2<int> size = mView->getTextRegionSize(whole);
    // An empty measurement stays zero, so that no room is kept for nothing; otherwise 40 by 12
    // becomes 41 by 13.
    return size.y > 0 ? zebMath::Vector2<int>(size.x + 1, size.y + 1) : size;
}

zebCore::cString cCrossSectionAreaController::extendedTextWithin(const float& width, const float& height)
{
    // Returns the text unchanged if it fits the room, else as many leading words as fit with an
    // ellipsis after them, else the ellipsis alone, else nothing.
    const std::string whole = mExtendedText ? mExtendedText->toStdString() : std::string();
    const auto fits = [&](const std::string& words) {
        const zebCore::cString shown(words);
        // Width is given to the measurement as the line length, so only the height has to be
        // compared.
        return wholeTextFrame(mExtendedRegion, width, &shown).y <= height;
    };
    if (whole.empty() || fits(whole))
        return zebCore::cString(whole);
    // Where each word ends; the most of them that fit with the mark make the last line shown
    // end at a word, with the mark at its end.
    std::vector<std::size_t> ends;
    // Holds the offset just past each word's last character, ready for substr. For "left lung"
    // that is 4 and 9. Spaces and line breaks both end a word.
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (whole[i] != ' ' && whole[i] != '\n' && (i + 1 == whole.size() || whole[i + 1] == ' ' || whole[i + 1] == '\n'))
            ends.push_back(i + 1);
    const std::string mark = "\u2026";
    // A binary search over the number of words kept, which saves measuring every prefix. The first
    // low words are known to fit, or low is 0, and more than high words are known not to.
    std::size_t low = 0, high = ends.size();
    while (low < high) {
        // Rounded up on purpose. With low 0 and high 1 it gives 1; rounded down it would give 0,
        // the range would not shrink, and ends[middle - 1] would reach before the first entry.
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(whole.substr(0, ends[middle - 1]) + mark))
            low = middle;
        else
            high = middle - 1;
    }
    // low is now the greatest count found to fit, and the cut falls at the end of that word,
    // before the space that follows it.
    if (low > 0)
        return zebCore::cString(whole.substr(0, ends[low - 1]) + mark);
    return fits(mark) ? zebCore::cString(mark) : zebCore::cString();
}

void cCrossSectionAreaController::watchRegionTexts()
{
    // Slot 0 is the name's text and slot 1 the whole extended text, not the cut copy on show. The
    // order must stay fixed, since each slot is compared with what it held last time.
    zebCore::cString* const shown[] = {mIdentificationRegion ? mIdentificationRegion->getText() : nullptr,
                                       mExtendedText.get()};
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        // The same string object keeps its registration; a second one would bring its change here
        // twice.
        if (mWatchedTexts[i].get() == shown[i])
            continue;
        // The slot still holds the old string, so the listener can be taken off even after the
        // region has been given another text.
        if (mWatchedTexts[i])
            mWatchedTexts[i]->removePropertyChangeListener(this);
        mWatchedTexts[i] = shown[i];
        if (shown[i] != nullptr)
            shown[i]->addPropertyChangeListener(this);
    }
}

void cCrossSectionAreaController::layoutTextRegions()
{
    if (!mView)
        return;
    // Done at each layout because the text objects may have been replaced since the last one; a
    // change inside a watched text brings propertyChange back here.
    watchRegionTexts();
    constexpr float inset = parts::TEXT_INSET;
    const float width = static_cast<float>(mView->getBounds()->getSize()->x);
    const int height = mView->getBounds()->getSize()->y;
    // The vertical coordinate grows upwards, so the bottom inset is a small number and the top is
    // the height less the inset. The halving is done in integers: 601 gives 300.
    const float half = static_cast<float>(height / 2);
    const float top = static_cast<float>(height) - inset;
    if (mSliceLabelRegion)
        mSliceLabelRegion->getRectangle()->setBounds(inset, inset, width - 2 * inset, half - inset);
    // The slice label holds the bottom left, shown or not (it comes for a moment whenever the
    // slice moves). The extended text stands beside it, centred in the view, while that leaves
    // the text half the view's width; otherwise above it.
    const zebMath::Vector2<int> label = sliceLabelFrame();
    const float labelTop = label.y > 0 ? inset + static_cast<float>(label.y) : 0;
    const float aside = label.x > 0 ? static_cast<float>(label.x) + inset : 0;
    // The label's width is taken off on both sides to keep the text centred. A view 400 wide with
    // a label of 60 has aside 64 and leaves 264, at least half of 392, so the text stands beside
    // the label. A label of 120 leaves 144, so the text goes above it.
    const float beside = width - 2 * inset - 2 * aside;
    const bool besideLabel = beside >= (width - 2 * inset) / 2;
    const float extendedLeft = besideLabel ? inset + aside : inset;
    const float extendedWidth = besideLabel ? beside : width - 2 * inset;
    // Above the label the text starts one inset over the label's top; beside it, at the view's
    // bottom inset.
    const float base = besideLabel ? inset : labelTop + inset;
    // The name hangs from the top, the extended text (or the label) stands at the bottom: the
    // line between them is the view's middle while both fit whole on their sides of it, moved
    // as little as makes them fit otherwise; where the view is too low for both, the name is
    // whole and the extended text has the room left. Neither covers the other.
    const float nameHeight = static_cast<float>(wholeTextFrame(mIdentificationRegion, width - 2 * inset).y);
    // Measured from the whole text, not the cut one on show, or a text once cut would never claim
    // its room back.
    const float extendedHeight =
        mExtendedRegion && mExtendedText
            ? static_cast<float>(wholeTextFrame(mExtendedRegion, extendedWidth, mExtendedText.get()).y)
            : 0;
    // The line may be no higher than this if the name is to be whole, and no lower than highest if
    // the texts beneath it are. Both fit only when lowest is at least highest.
    const float lowest = top - nameHeight;
    const float highest = std::max(base + extendedHeight, labelTop) + inset;
    // In a view 600 high with a name of 40, lowest is 556. An extended text of 100 on base 4 gives
    // highest 108, so the line stays at 300; one of 400 moves it to 408. At 580 both cannot fit,
    // and the line goes to 556.
    const float line =
        std::floor(lowest >= highest ? std::clamp(half, highest, lowest) : std::max(lowest, base + inset));
    if (mIdentificationRegion)
        mIdentificationRegion->getRectangle()->setBounds(inset, line, width - 2 * inset, std::max(0.0f, top - line));
    if (!mExtendedRegion)
        return;
    // One inset separates the text from the line. With the line at 556 and base 4, the room is
    // 548; in a very low view it is held at zero.
    const float room = std::max(0.0f, line - inset - base);
    mExtendedRegion->getRectangle()->setBounds(extendedLeft, base, extendedWidth, room);
    // The text region would draw lines that fit its width whole, over the name: the text
    // shown is cut to the room.
    const zebCore::cString shown = extendedTextWithin(extendedWidth, room);
    // Replaced only when the words differ, so repeated layouts of the same size leave the region's
    // string alone.
    if (mExtendedRegion->getText() == nullptr || !mExtendedRegion->getText()->equals(shown))
        mExtendedRegion->setText(new zebCore::cString(shown));
}

// --- datasets and images -----------------------------------------------------------------------

bool cCrossSectionAreaController::setDataset(cPelorinDataset* dataset)
{
    // Setting the same dataset again still runs update, so this call also serves to refresh the
    // view.
    if (dataset != mDataset.get())
        mDataset = dataset;
    update();
    return true;
}

void cCrossSectionAreaController::update()
{
    if (!mDataset)
        return;
    // The slicing thread must not run while the volume and the images are exchanged; it starts
    // again near the end, when they are in place.
    mBrowser->stop();
    // The plane belongs to the old volume. Taking it from the manager and from the view makes
    // createPlane build a new one instead of listing the old one again.
    removePlane();
    mView->setPlane(nullptr);
    zebImaging::cDataset* imaging = mDataset->getDataset();
    // A dataset without imaging data clears the browser's volume rather than leaving the previous
    // one in it.
    mBrowser->setVolumeDataset(imaging != nullptr ? imaging->getVolumeDataset() : nullptr);
    mHighlightController->setPelorinDataset(mDataset);
    mDataset->getCurrentIdentifiableObjectEventProducer()->addCrossSectionView(mHighlightController, mView,
                                                                               mView->getMouseInside());
    zebImaging::cIdentifiableObjectBoundingBoxStore* boxes =
        imaging != nullptr ? imaging->getIdentifiableObjectBoundingBoxStore() : nullptr;
    // A rectangle store of the right type is kept and only given the new boxes; another type, or
    // none, is replaced. Without boxes the store is removed, so rectangles of the previous dataset
    // do not remain.
    if (boxes != nullptr) {
        auto* store = dynamic_cast<zebImaging::cIdentifiableObjectBoundingBoxRectangleStore*>(
            mHighlightController->getRectangleStore());
        if (store == nullptr) {
            store = new zebImaging::cIdentifiableObjectBoundingBoxRectangleStore();
            mHighlightController->setRectangleStore(store);
        }
        store->setIdentifiableObjectBoundingBoxStore(boxes);
    } else {
        mHighlightController->setRectangleStore(nullptr);
    }
    // Has to come before createPlane, which gives the view's image to the new plane.
    updateImages();
    mCurrentStructure->setCurrentIdentifiableObject(mDataset->getCurrentIdentifiableObjectEventProducer());
    zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* structures =
        mDataset->getAnatomicalStructureIdentifiableObjectDatabase();
    mCurrentStructure->setAnatomicalStructureIdentifiableObjectDatabase(structures);
    if (structures != nullptr && structures->getAnatomicalStructureDatabase() != nullptr)
        mFormatter->setAnatomicalTermDatabase(structures->getAnatomicalStructureDatabase()->getAnatomicalTermDatabase());
    // A hidden view lists no plane; viewVisibilityChanged adds it when the view is shown.
    if (mView->getEffectiveVisible()->get())
        createPlane();
    mBrowser->start();
    // The range of scales can depend on the images just exchanged, so it is fitted after them.
    updateCrossSectionScaleRange();
}

void cCrossSectionAreaController::updateImages()
{
    // On the main thread alone, so that no repaint of the highlight image runs while it is
    // made anew.
    mHighlightController->setIdentifiableObjectImage(mBrowser->getIdentifiableObjectImage(), false);
    mHighlightController->rebuildHighlightImage(true);
    mView->setImage(mBrowser->getColorImage());
    mView->setHighlightImage(mHighlightController->getHighlightImage());
    // The plane shows the same image as the view, so it has to be given the new one as well.
    if (cPlane* plane = mView->getPlane())
        plane->setPlaneImage(mView->getImage());
}

void cCrossSectionAreaController::updateCrossSectionScaleRange()
{
    if (cUIManager* manager = parts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER))
        manager->fitCrossSectionScaleRange();
}

// --- the plane -------------------------------------------------------------------------------------

const zebImaging::cVolumeBrowserType* cCrossSectionAreaController::planeType() const
{
    const zebImaging::cVolumeBrowserType* type = mBrowser->getBrowserType();
    // An oblique browser answers with the orientation it takes its size from, so its plane gets
    // that orientation's colour.
    return parts::isOblique(type) ? mBrowser->getObliqueSizeType() : type;
}

void cCrossSectionAreaController::createPlane()
{
    cPlaneManager* manager = parts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
    // Nothing is lost when the manager is not there yet: its arrival in the store calls this
    // method again.
    if (manager == nullptr)
        return;
    if (cPlane* plane = mView->getPlane()) {
        // A plane the manager lists already stays listed once: its clip flag is counted once.
        if (manager->getPlane(plane->getBoundedPlane()) != plane)
            manager->addPlane(plane);
        return;
    }
    // The plane is built on the browser's own bounded plane and its range's adjusting flag.
    // removePlane relies on that, since it finds the plane through the same bounded plane.
    zebTypes::tPointer<cPlane> plane(new cPlane(mBrowser->getBrowserType(), mBrowser->getPlane(),
                                                mBrowser->getRange()->getValueIsAdjusting(), cPlane::getTypeColor(planeType()),
                                                !mTableGestures, true));
    plane->setPlaneImage(mView->getImage());
    // Applied before the manager gets the plane, so that it is never listed in the other state
    // first.
    const zebCore::cBoolean* hidden = parts::booleanOption(cOptionType::DEFAULT_PLANES_HIDDEN);
    if (hidden != nullptr && hidden->get())
        plane->setDisplayState(true, false, false, false);
    manager->addPlane(plane.get());
    mView->setPlane(plane.get());
}

void cCrossSectionAreaController::removePlane()
{
    // Only the manager's entry goes. The view keeps its plane, so createPlane can list the same
    // object again when the view is shown.
    if (cPlaneManager* manager = parts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
        manager->removePlane(mBrowser->getPlane());
}

void cCrossSectionAreaController::applySelectedCrossSection()
{
    const zebCore::cNumber<int>* index =
        parts::options() != nullptr ? parts::options()->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX) : nullptr;
    if (index == nullptr)
        return;
    const zebImaging::cVolumeBrowserType* types[3] = {zebImaging::cVolumeBrowserType::AXIAL.get(),
                                                      zebImaging::cVolumeBrowserType::CORONAL.get(),
                                                      zebImaging::cVolumeBrowserType::SAGITTAL.get()};
    // The index picks from the table above: 0 axial, 1 coronal, 2 sagittal. A value outside that
    // leaves the size type as it was.
    if (index->get() >= 0 && index->get() < 3)
        mBrowser->setObliqueSizeType(types[index->get()]);
    if (cPlane* plane = mView->getPlane()) {
        // planeType already answers with the size type set above, so the plane takes the colour of
        // the newly selected orientation.
        zebTypes::tPointer<zebMath::cColor4<float>> color(cPlane::getTypeColor(planeType()));
        plane->getColor()->assign(color.get());
        // Taken out and added again, so the manager receives the plane with its new colour; the
        // view still holds it, and createPlane reuses it.
        removePlane();
        createPlane();
    }
}

// --- links with the other slices ----------------------------------------------------------------

void cCrossSectionAreaController::watchRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& watch)
{
    // The bounds give the slice label's widest number.
    for (zebCore::cEventProducer* producer : {static_cast<zebCore::cEventProducer*>(range->getValue()),
                                              static_cast<zebCore::cEventProducer*>(range->getValueIsAdjusting()),
                                              static_cast<zebCore::cEventProducer*>(range->getMinimum()),
                                              static_cast<zebCore::cEventProducer*>(range->getMaximum())}) {
        // Adding and removing go over the same four producers, so a range that is let go keeps no
        // registration of this controller.
        if (watch)
            producer->addPropertyChangeListener(this);
        else
            producer->removePropertyChangeListener(this);
    }
}

void cCrossSectionAreaController::watchImageLocation(const bool& watch)
{
    if (watch) {
        // The point is remembered, because the view may be given another one later and the
        // listeners must come off the one they were put on.
        mWatchedLocation = mView->getImageLocation();
        mWatchedLocation->addPropertyChangeListener(this);
        // Two listeners with different tasks: modifiableChange may correct a new value, and
        // propertyChange passes the result on to the linked slices.
        mWatchedLocation->addModifiableChangeListener(this);
    } else if (mWatchedLocation) {
        mWatchedLocation->removePropertyChangeListener(this);
        mWatchedLocation->removeModifiableChangeListener(this);
    }
}

bool cCrossSectionAreaController::setSliceRange(zebTypes::tPointer<cCrossSectionGuide>& guide,
                                                zebUtilities::cBoundedRangeModel<int>* range, const bool& inverted,
                                                zebMath::cColor4<float>* color, const bool& vertical)
{
    // Holds the old guide until its range has been let go, since the caller's pointer is replaced
    // just below.
    zebTypes::tPointer<cCrossSectionGuide> old(guide.get());
    if (old && old->getRange() != nullptr)
        watchRange(old->getRange(), false);
    guide = range != nullptr ? new cCrossSectionGuide(range, inverted, color) : nullptr;
    if (range != nullptr) {
        watchRange(range, true);
        // The line takes the opacity that fits the range's present state, in case it is linked in
        // the middle of a drag.
        if (color != nullptr)
            color->setValue(3, range->getValueIsAdjusting()->get() ? 1.0f : 0.2f);
        if (vertical)
            mView->setXLineColor(color);
        else
            mView->setYLineColor(color);
    } else if (vertical) {
        mView->setXLineColor(nullptr);
    } else {
        mView->setYLineColor(nullptr);
    }
    // The image location moves to the slice at which the newly linked range already stands.
    updateImageLocation();
    return true;
}

bool cCrossSectionAreaController::setXSliceRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& inverted,
                                                 zebMath::cColor4<float>* color)
{
    return setSliceRange(mXGuide, range, inverted, color, true);
}

bool cCrossSectionAreaController::setYSliceRange(zebUtilities::cBoundedRangeModel<int>* range, const bool& inverted,
                                                 zebMath::cColor4<float>* color)
{
    return setSliceRange(mYGuide, range, inverted, color, false);
}

int cCrossSectionAreaController::imageXToSliceValue(const float& x) const
{
    // Without a guide or an image there is no slice to name, and the answer is -1.
    const zebMath::cDimension2<int>* dimensions = mView->getImageDimensions();
    if (!mXGuide || dimensions == nullptr || dimensions->x <= 0)
        return -1;
    zebUtilities::cBoundedRangeModel<int>* range = mXGuide->getRange();
    const float width = static_cast<float>(dimensions->x);
    // Centred coordinates become a fraction: in an image 200 wide, -100 gives 0, 0 gives 0.5 and
    // 100 gives 1.
    float u = (x + width * 0.5f) / width;
    if (mXGuide->isReversed())
        u = 1 - u;
    const int minimum = range->getMinimum()->get();
    const int maximum = range->getMaximum()->get();
    // Each value gets an equal band of the width, hence the added 1. In a range of 0 to 99, x = 0
    // gives 0.5 * 100, so 50. The right edge gives 100, one past the end, and is left to adjust.
    return range->adjust(static_cast<int>(std::trunc(static_cast<float>(minimum) + u * static_cast<float>(maximum + 1 - minimum))));
}

int cCrossSectionAreaController::imageYToSliceValue(const float& y) const
{
    const zebMath::cDimension2<int>* dimensions = mView->getImageDimensions();
    if (!mYGuide || dimensions == nullptr || dimensions->y <= 0)
        return -1;
    zebUtilities::cBoundedRangeModel<int>* range = mYGuide->getRange();
    const float height = static_cast<float>(dimensions->y);
    float u = (y + height * 0.5f) / height;
    if (mYGuide->isReversed())
        u = 1 - u;
    const int minimum = range->getMinimum()->get();
    const int maximum = range->getMaximum()->get();
    // Here the span is the maximum less the minimum, rounded, so the two edges fall on the end
    // values: with 0 to 99, the fraction 0 gives 0, 0.5 gives 50 and 1 gives 99.
    return range->adjust(minimum + static_cast<int>(std::round(u * static_cast<float>(maximum - minimum))));
}

namespace crossSectionControllerParts {

// The image coordinate (centred) of step index of a linked range across an image side.
float sliceIndexToImage(const cCrossSectionGuide* guide, const int& index, const int& side, const float& current)
{
    // Without a guide or an image side the coordinate stays as it is, so callers need no test of
    // their own.
    if (guide == nullptr || side <= 0)
        return current;
    zebUtilities::cBoundedRangeModel<int>* range = guide->getRange();
    const int minimum = range->getMinimum()->get();
    const int maximum = range->getMaximum()->get();
    const int count = range->getStepCount();
    // An index outside the range is held at its nearest end before it is turned into a value.
    const int i = index < 0 ? 0 : (index > count ? count : index);
    // An interval that is not positive counts as 1, so that different steps still give different
    // positions.
    const float value = static_cast<float>(minimum) + static_cast<float>(i) * static_cast<float>(range->getInterval()->get() > 0 ? range->getInterval()->get() : 1);
    float f = maximum != minimum ? (value - static_cast<float>(minimum)) / static_cast<float>(maximum - minimum) : 0.0f;
    if (guide->isReversed())
        f = 1 - f;
    // Back to centred coordinates. In a range of 0 to 100 with interval 1, index 25 on a side of
    // 200 gives 50 - 100 = -50; a reversed guide gives 150 - 100 = 50.
    return f * static_cast<float>(side) - static_cast<float>(side) * 0.5f;
}

} // namespace crossSectionControllerParts

float cCrossSectionAreaController::sliceIndexToImageX(const int& index) const
{
    const zebMath::cDimension2<int>* dimensions = mView->getImageDimensions();
    // Missing dimensions are passed as a side of 0, which makes the helper return the present
    // coordinate.
    return parts::sliceIndexToImage(mXGuide.get(), index, dimensions != nullptr ? dimensions->x : 0,
                                    mView->getImageLocation()->x);
}

float cCrossSectionAreaController::sliceIndexToImageY(const int& index) const
{
    const zebMath::cDimension2<int>* dimensions = mView->getImageDimensions();
    return parts::sliceIndexToImage(mYGuide.get(), index, dimensions != nullptr ? dimensions->y : 0,
                                    mView->getImageLocation()->y);
}

void cCrossSectionAreaController::updateImageLocation()
{
    // An axis without a guide keeps its coordinate, so linking one axis does not move the image
    // along the other.
    const float x = mXGuide ? sliceIndexToImageX(mXGuide->getRange()->getStepIndex()) : mView->getImageLocation()->x;
    const float y = mYGuide ? sliceIndexToImageY(mYGuide->getRange()->getStepIndex()) : mView->getImageLocation()->y;
    // The listeners are off during the write. Otherwise modifiableChange could correct the
    // position, and propertyChange would turn it back into slice values and write those to the
    // ranges it came from.
    watchImageLocation(false);
    const float values[2] = {x, y};
    mView->getImageLocation()->setValues(values, 2);
    // Watching again reads the view's location anew, so a point that has been exchanged in the
    // meantime is picked up here.
    watchImageLocation(true);
}

bool cCrossSectionAreaController::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    auto* location = dynamic_cast<zebMath::cPoint2<float>*>(event->getModifiedValue());
    const zebMath::cDimension2<int>* dimensions = mView->getImageDimensions();
    if (location == nullptr || dimensions == nullptr || dimensions->x == 0 || dimensions->y == 0)
        return false;
    const float halfWidth = static_cast<float>(dimensions->x) * 0.5f;
    const float halfHeight = static_cast<float>(dimensions->y) * 0.5f;
    // The location stays within the image: with a width of 200, x is held between -100 and 100.
    float x = std::clamp(location->x, -halfWidth, halfWidth);
    float y = std::clamp(location->y, -halfHeight, halfHeight);
    const cPlaneManager* manager = parts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
    // With at least two planes the location snaps to whole slices, by going from coordinate to
    // value to index and back. For 0 to 100 over a width of 200, x = -49 falls in value 25 and
    // becomes -50.
    if (manager != nullptr && manager->getPlanes()->size() >= 2) {
        if (mXGuide)
            x = sliceIndexToImageX(mXGuide->getRange()->indexOfValue(imageXToSliceValue(x)));
        if (mYGuide)
            y = sliceIndexToImageY(mYGuide->getRange()->indexOfValue(imageYToSliceValue(y)));
    }
    // False says that the value was left alone; true is returned only after a corrected one has
    // been written into it.
    if (x == location->x && y == location->y)
        return false;
    const float values[2] = {x, y};
    location->setValues(values, 2);
    return true;
}

// --- the shared slice location -------------------------------------------------------------------

void cCrossSectionAreaController::publishSliceLocation()
{
    const int axis = mBrowser->getBrowserType()->getAxis();
    // An orientation without an axis has no component of its own in the shared point, so it
    // neither publishes here nor follows in applySliceLocation.
    if (axis < 0 || parts::options() == nullptr)
        return;
    zebMath::cPoint3<int>* location = parts::options()->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION);
    zebCore::cBoolean* adjusting = parts::booleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING);
    const bool sliding = getSliceRange()->getValueIsAdjusting()->get();
    // The shared flag goes up before the location is written, so that the other controllers
    // already see it and hold back while a slide is under way.
    if (adjusting != nullptr && sliding && !adjusting->get())
        adjusting->set(true);
    if (location != nullptr)
        location->setValue(axis, getSliceRange()->getValue()->get());
    // Lowered only after the last location is in place, because this change is what makes the
    // others read it.
    if (adjusting != nullptr && !sliding && adjusting->get())
        adjusting->set(false);
}

void cCrossSectionAreaController::applySliceLocation()
{
    const int axis = mBrowser->getBrowserType()->getAxis();
    if (axis < 0 || parts::options() == nullptr)
        return;
    const zebCore::cBoolean* adjusting = parts::booleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING);
    const zebMath::cPoint3<int>* location = parts::options()->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION);
    // While a slide is under way nothing is taken over; the flag's return to false calls this
    // method again with the final location.
    if ((adjusting != nullptr && adjusting->get()) || location == nullptr)
        return;
    const int wanted = location->getValues()[axis];
    // The comparison ends the circle: a controller that hears its own published slice finds it
    // equal and does nothing.
    if (wanted != getSliceRange()->getValue()->get())
        getSliceRange()->setAdjustedValue(wanted);
}

// --- events ------------------------------------------------------------------------------------------

void cCrossSectionAreaController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // The tests below run in order and the first match returns, so an object watched in more than
    // one role is handled by the earliest of them.
    const zebCore::cEventProducer* source = event->getSource();
    zebCore::cNumber<float>* sharedScale =
        parts::options() != nullptr ? parts::options()->getNumberOption(cOptionType::CROSS_SECTION_SCALE) : nullptr;
    cToolManager* tools = parts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
    // The move tool's dragging flag is heard by each controller, so the tool's component is
    // compared to find the view in which the drag takes place.
    if (tools != nullptr && tools->getMoveTool() != nullptr && source == tools->getMoveTool()->getDragging() &&
        tools->getMoveTool()->getComponent() == static_cast<zebUI::cComponent*>(mView.get())) {
        const bool dragging = tools->getMoveTool()->getDragging()->get();
        // A drag of the image moves the linked slices, so their ranges are marked as adjusting for
        // as long as it lasts.
        for (const auto& guide : {mXGuide, mYGuide})
            if (guide)
                guide->getRange()->getValueIsAdjusting()->set(dragging);
        return;
    }
    for (const zebTypes::tPointer<zebCore::cString>& text : mWatchedTexts)
        if (text && source == static_cast<zebCore::cEventProducer*>(text.get())) {
            layoutTextRegions();
            return;
        }
    if (mWatchedLocation && source == mWatchedLocation.get()) {
        if (mXGuide) {
            zebCore::cNumber<int>* value = mXGuide->getRange()->getValue();
            // The listener is off this value while it is written. Otherwise the new slice would
            // come back through updateImageLocation and pull the image to the slice's exact
            // position during the move.
            value->removePropertyChangeListener(this);
            value->set(imageXToSliceValue(mWatchedLocation->x));
            value->addPropertyChangeListener(this);
        }
        if (mYGuide) {
            zebCore::cNumber<int>* value = mYGuide->getRange()->getValue();
            value->removePropertyChangeListener(this);
            value->set(imageYToSliceValue(mWatchedLocation->y));
            value->addPropertyChangeListener(this);
        }
        return;
    }
    // The scale is linked both ways: a change in the view goes to the shared option here, and a
    // change of the option by another view comes back in further down.
    if (source == mScaleModel->getValue()) {
        if (sharedScale != nullptr)
            sharedScale->set(mScaleModel->getValue()->get());
        return;
    }
    if (source == mScaleModel->getValueIsAdjusting()) {
        if (zebCore::cBoolean* adjusting = parts::booleanOption(cOptionType::CROSS_SECTION_SCALE_IS_ADJUSTING))
            adjusting->set(mScaleModel->getValueIsAdjusting()->get());
        return;
    }
    if (sharedScale != nullptr && source == sharedScale) {
        mScaleModel->getValue()->set(sharedScale->get());
        return;
    }
    for (const zebTypes::tPointer<cCrossSectionGuide>* guide : {&mXGuide, &mYGuide}) {
        if (!*guide)
            continue;
        zebUtilities::cBoundedRangeModel<int>* range = (*guide)->getRange();
        if (source == range->getValue()) {
            // The linked slice was moved elsewhere, so the image location follows it;
            // updateImageLocation does this without writing to the ranges again.
            updateImageLocation();
            return;
        }
        if (source == range->getValueIsAdjusting()) {
            if (zebMath::cColor4<float>* color = (*guide)->getColor())
                color->setValue(3, range->getValueIsAdjusting()->get() ? 1.0f : 0.2f);
            return;
        }
    }
    if (source == static_cast<zebCore::cEventProducer*>(mBrowser.get())) {
        // The event's old value is the range being replaced, which buildSliceLabel needs in order
        // to take its listeners off.
        if (event->getProperty() == zebImaging::cThreadedVolumeDatasetBrowser::RANGE_PROPERTY)
            buildSliceLabel(dynamic_cast<zebUtilities::cBoundedRangeModel<int>*>(event->getOldValue()));
        return;
    }
    if (mWatchedSliceRange &&
        (source == mWatchedSliceRange->getValue() || source == mWatchedSliceRange->getValueIsAdjusting())) {
        // Value and flag go the same way, because publishing depends on both: the value is
        // written, and the flag's end releases the other views.
        publishSliceLocation();
        return;
    }
    if (mWatchedSliceRange &&
        (source == mWatchedSliceRange->getMinimum() || source == mWatchedSliceRange->getMaximum())) {
        // New bounds can change the label's widest number, from 99 to 100 for instance, and with
        // it the room left beside the label.
        layoutTextRegions();
        return;
    }
    if (parts::options() != nullptr) {
        if (source == dynamic_cast<zebCore::cEventProducer*>(parts::options()->getOption(cOptionType::CROSS_SECTION_LOCATION)) ||
            source == parts::booleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING)) {
            // A change of the location and the end of its adjusting are treated alike; the method
            // itself decides whether it is time to follow.
            applySliceLocation();
            return;
        }
        if (source == parts::options()->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX)) {
            applySelectedCrossSection();
            return;
        }
    }
    // Sources matched by none of the tests above end in a fresh layout.
    layoutTextRegions();
}

void cCrossSectionAreaController::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    if (key == cObservedObjectType::PLANE_MANAGER.get()) {
        createPlane();
    } else if (key == cObservedObjectType::TOOL_MANAGER.get()) {
        cToolManager* tools = parts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
        // The tool manager may be announced more than once. Registering only for a different flag
        // keeps one drag from being heard twice.
        if (tools != nullptr && tools->getMoveTool() != nullptr && tools->getMoveTool()->getDragging() != mWatchedDragging.get()) {
            if (mWatchedDragging)
                mWatchedDragging->removePropertyChangeListener(this);
            // Kept so that the listener can be removed from this very flag later, here or in the
            // destructor, whatever the tool manager holds by then.
            mWatchedDragging = tools->getMoveTool()->getDragging();
            mWatchedDragging->addPropertyChangeListener(this);
        }
    } else if (key == cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET.get()) {
        const auto* set =
            parts::storeValue<zebSomadex::cAnatomicalTermInfoSet>(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET);
        // The text is made from the controller's current structure, so it does not belong to one
        // structure, and this handler runs again only when the set of information changes.
        auto textOf = [this](zebSomadex::cAnatomicalTermInfoDatabase* database) {
            return areaTextRegions::termInfoText(database, mCurrentStructure);
        };
        // Without a set, or without its database, null takes the information off and leaves the
        // name alone.
        if (set != nullptr && set->getAnatomicalTermInfoDatabase() != nullptr)
            setInformationText(textOf(set->getAnatomicalTermInfoDatabase()));
        else
            setInformationText(nullptr);
        // Clearing is done only when the region exists, since setExtendedInformationText would
        // otherwise create one just to show nothing.
        if (set != nullptr && set->getExtendedAnatomicalTermInfoDatabase() != nullptr)
            setExtendedInformationText(textOf(set->getExtendedAnatomicalTermInfoDatabase()));
        else if (mExtendedRegion)
            setExtendedInformationText(nullptr);
    }
}

bool cCrossSectionAreaController::boundsAdjusting() const
{
    const zebCore::cBoolean* adjusting = mView->getBounds()->getChanging();
    return adjusting != nullptr && adjusting->get();
}

void cCrossSectionAreaController::viewBoundsChanged(const bool& resized)
{
    // While the bounds are flagged as changing, neither the texts nor the scale range are worked
    // out again.
    if (boundsAdjusting())
        return;
    layoutTextRegions();
    // A view that only moves keeps its size, and the range of scales stays as it was.
    if (resized)
        updateCrossSectionScaleRange();
}

void cCrossSectionAreaController::viewVisibilityChanged()
{
    // The manager lists planes for visible views only. createPlane copes with a view that already
    // has its plane, so being told twice that it is visible adds nothing.
    if (mView->getEffectiveVisible()->get())
        createPlane();
    else
        removePlane();
    updateCrossSectionScaleRange();
}

unsigned cCrossSectionAreaController::gestureEventOccurred(const zebUI::cGestureEvent* event)
{
    const zebUI::cGestureEventType* type = event->getType();
    auto tellManager = [this] {
        // The view is repainted at once instead of waiting for a later repaint, so the picture
        // keeps up with the fingers; then the manager is asked about the views.
        mView->repaintImmediately();
        if (cUIManager* manager = parts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER))
            manager->repaintViews(mView);
    };
    if (type == zebUI::cGestureEventType::MAGNIFY.get()) {
        const float magnification = event->getScale();
        // Half of the gesture's change is applied: a magnification of 1.2 scales by 1.1, and one
        // of 0.8 scales by 0.9.
        mScaleModel->getValue()->set(mScaleModel->getValue()->get() * (magnification + (magnification - 1) * -0.5f));
        tellManager();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (type == zebUI::cGestureEventType::SCROLL.get()) {
        if (event->isInitial()) {
            // Refused at the first event, before any flag is raised, so a scroll with two touches
            // leaves nothing to undo.
            if (event->getTouchCount() == 2)
                return zebUI::cGestureEventListener::RESULT_INPUT_UNAVAILABLE;
            // The browser slices continuously while the finger scrolls; the user's own option
            // is left as it was.
            mScrolling->set(true);
            // Marks the slide for publishSliceLocation, so the other views wait until the END
            // event lowers the flag.
            getSliceRange()->getValueIsAdjusting()->set(true);
        }
        const zebMath::cVector2<float>* amounts = event->getVector1();
        const float dx = amounts != nullptr ? amounts->x : 0.0f;
        const float dy = amounts != nullptr ? amounts->y : 0.0f;
        // Only a mainly vertical movement changes the slice. A sideways or exactly diagonal one is
        // still reported as handled, and the slice stays.
        if (dy == 0 || std::fabs(dy) <= std::fabs(dx))
            return zebUI::cGestureEventListener::RESULT_HANDLED;
        // The movement is cut to whole slices towards zero: 2.7 moves by 2, -2.7 by -2 and 0.6 not
        // at all.
        getSliceRange()->setAdjustedValue(getSliceRange()->getValue()->get() + static_cast<int>(std::trunc(dy)));
        tellManager();
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (type == zebUI::cGestureEventType::END.get()) {
        // Both flags raised at the start of the scroll are lowered here; the second change also
        // publishes the final slice to the other views.
        mScrolling->set(false);
        getSliceRange()->getValueIsAdjusting()->set(false);
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    return zebUI::cGestureEventListener::RESULT_NONE;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaController, ZEB_NO_FACTORY, zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener, zebUI::cGestureEventListener)
