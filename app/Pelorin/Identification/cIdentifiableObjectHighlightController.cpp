/*
 * Paints an RGBA overlay from an image of identifiers, using the selection, current structure and
 * colour table of a dataset. Selection events, changes of the current structure and the end of a
 * write to the identifier image all lead to updateHighlightImage, which first makes one colour per
 * identifier and then looks up each pixel. Three flags hold repaints back: one while a state
 * change is open, one while the identifier image is being written, and one while a repaint is
 * already running. A factory and an identifier image are needed before an overlay can be built,
 * and a dataset before it can be painted.
 */
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Core/Application/cSystem.h"
#include "Core/Events/cEvent.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Color/cPixelConversion.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Platform/RunLoop.h"

namespace Pelorin {

namespace {

// Gives null when there is no image or no data buffer, so callers can add, remove or compare the
// flag without testing the image first.
zebCore::cBoolean* busyFlagOf(const zebImaging::cImage<short>* image)
{
    return image != nullptr && image->getDataBuffer() ? image->getDataBuffer()->getUpdateFlag() : nullptr;
}

using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

// A colour-table colour as RGBA bytes of the highlight image (alpha 255 for a colour without).
bool tableColor(const zebSomadex::cColorTable* table, zebImaging::cPixelConversion::tConverter converter, int id,
                unsigned char rgba[4])
{
    // On failure rgba is left untouched, so the caller's own default colour stays in force.
    if (table == nullptr || converter == nullptr)
        return false;
    const zebSomadex::cColorTable::tColor* color = table->getColor(id);
    if (color == nullptr)
        return false;
    // At most four components are copied, and a shorter colour leaves the rest at 0. The
    // conversion then runs in place, with 255 given as the alpha for colours that carry none.
    unsigned char bytes[4] = {0, 0, 0, 0};
    std::memcpy(bytes, color->getValues(), static_cast<std::size_t>(std::min(4, color->getSize())));
    converter(bytes, bytes, 255);
    std::memcpy(rgba, bytes, 4);
    return true;
}

} // namespace

cIdentifiableObjectHighlightController::cIdentifiableObjectHighlightController()
    : mEnabled(new zebCore::cBoolean(true))
    , mTwoDimensionalView(new zebCore::cBoolean(true))
{
}

cIdentifiableObjectHighlightController::~cIdentifiableObjectHighlightController()
{
    if (zebCore::cBoolean* flag = busyFlagOf(mIdentifierImage.get()))
        flag->removePropertyChangeListener(this);
}

bool cIdentifiableObjectHighlightController::setEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    zebCore::cEventProducer::setObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
    return true;
}

bool cIdentifiableObjectHighlightController::setTwoDimensionalView(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mTwoDimensionalView = flag;
    return true;
}

bool cIdentifiableObjectHighlightController::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    // Only stores the image. The next rebuild with a factory and an identifier image replaces it.
    zebCore::cEventProducer::setObjectProperty(this, HIGHLIGHT_IMAGE_PROPERTY, mHighlightImage, image);
    return true;
}

bool cIdentifiableObjectHighlightController::setHighlightImageFactory(zebImaging::cImageFactory<unsigned char>* factory)
{
    zebCore::cEventProducer::setObjectProperty(this, HIGHLIGHT_IMAGE_FACTORY_PROPERTY, mFactory, factory);
    rebuildHighlightImage(true);
    return true;
}

bool cIdentifiableObjectHighlightController::setIdentifiableObjectImage(zebImaging::cImage<short>* image,
                                                                        const bool& update)
{
    // Keeps the old image alive after the property is replaced, because its busy flag is still
    // needed to take the listener off. Removing before adding leaves the listener registered when
    // the same image is set again.
    zebTypes::tPointer<zebImaging::cImage<short>> old(mIdentifierImage.get());
    zebCore::cEventProducer::setObjectProperty(this, IDENTIFIABLE_OBJECT_IMAGE_PROPERTY, mIdentifierImage, image);
    if (zebCore::cBoolean* flag = busyFlagOf(old.get()))
        flag->removePropertyChangeListener(this);
    if (zebCore::cBoolean* flag = busyFlagOf(image))
        flag->addPropertyChangeListener(this);
    rebuildHighlightImage(update);
    return true;
}

bool cIdentifiableObjectHighlightController::setRectangleStore(zebImaging::cIdentifiableObjectRectangleStore* store)
{
    mRectangleStore = store;
    return true;
}

bool cIdentifiableObjectHighlightController::setPelorinDataset(cPelorinDataset* dataset)
{
    // Held for the same reason as the old image above: its state model must still be reachable
    // once mDataset points elsewhere.
    zebTypes::tPointer<cPelorinDataset> old(mDataset.get());
    zebCore::cEventProducer::setObjectProperty(this, PELORIN_DATASET_PROPERTY, mDataset, dataset);
    if (old && old->getIdentifiableObjectStateModel() != nullptr)
        old->getIdentifiableObjectStateModel()->removeIdentifiableObjectStateModelEventListener(this);
    if (mDataset && mDataset->getIdentifiableObjectStateModel() != nullptr)
        mDataset->getIdentifiableObjectStateModel()->addIdentifiableObjectStateModelEventListener(this);
    return true;
}

bool cIdentifiableObjectHighlightController::setLinkedController(cIdentifiableObjectHighlightController* controller)
{
    mLinkedController = controller;
    return true;
}

void cIdentifiableObjectHighlightController::rebuildHighlightImage(const bool& update)
{
    // Without these parts the present highlight image is kept as it is.
    if (!mFactory || !mIdentifierImage || !mIdentifierImage->getSampleModel())
        return;
    mHighlightImage = mFactory->createImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(),
                                           mIdentifierImage->getSampleModel()->getDimensions());
    // The old image has already been given up here, so a factory that returns null leaves no
    // highlight image, and repaints return early until a rebuild succeeds.
    if (!mHighlightImage)
        return;
    // The scale is copied into a tuple of its own, so the two images do not share one object.
    if (const zebMath::cTuple2<float>* scale = mIdentifierImage->getScale())
        mHighlightImage->setScale(new zebMath::cTuple2<float>(*scale));
    if (update)
        updateHighlightImage();
}

void cIdentifiableObjectHighlightController::updateHighlightImage()
{
    // Leaving early keeps the pixels of the last repaint. Setting a null dataset, for example,
    // does not clear the overlay.
    if (!mHighlightImage || !mIdentifierImage || !mDataset || !mHighlightImage->getDataBuffer() ||
        !mIdentifierImage->getDataBuffer() || !mHighlightImage->getSampleModel())
        return;
    tStateModel* model = mDataset->getIdentifiableObjectStateModel();
    // A chain of linked controllers that links back is painted once.
    if (model == nullptr || mUpdating)
        return;
    // Stays set until the linked controller has been painted too. If A links to B and B links back
    // to A, the second call on A returns at the test above.
    mUpdating = true;

    // Narrowed to 16 bits so that it compares equal to the labels, which are stored as shorts:
    // 40000 becomes -25536, and the loop over positive identifiers then never meets it.
    const int current = static_cast<std::int16_t>(mDataset->getCurrentIdentifiableObjectEventProducer()->get());
    const bool enabled = mEnabled->get();
    const bool twoDimensional = mTwoDimensionalView->get();
    const zebSomadex::cColorTable* table = mDataset->getColorTable();
    zebImaging::cPixelConversion::tConverter converter =
        table != nullptr ? zebImaging::cPixelConversion::getConverter(mHighlightImage->getSampleModel()->getColorSpace(),
                                                                      table->getColorSpace())
                         : nullptr;

    // Opaque white is used for a current structure that has no usable table colour; the alpha is
    // lowered only when the colour was found. A table alpha of 255 gives 155 in a 2D view, and one
    // of 80 gives 0.
    unsigned char currentColor[4] = {255, 255, 255, 255};
    const bool currentIsObject = model->isRegistered(current);
    if (currentIsObject && tableColor(table, converter, current, currentColor)) {
        // Lighter than a highlight: the table's alpha less 100 (never below 0) on a 2D view.
        currentColor[3] = twoDimensional ? static_cast<unsigned char>(std::max(0, currentColor[3] - 100)) : 150;
    }
    // While this is false the current structure gets no special tint, but it is still painted as a
    // highlight if it is selected.
    const bool paintCurrent = enabled && currentIsObject;

    // Every pixel of the pass by identifier, made once: transparent, the current structure's
    // tint or a highlight colour. Identifiers read as negative and those beyond the model are
    // transparent.
    const int known = std::min(model->getStateCount(), 32768);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(known, 1)), 0);
    for (int id = 1; id < known; ++id) {
        // Opaque grey for a selected structure without a table colour. It keeps alpha 255 in both
        // kinds of view, since the alpha of 100 is set only after a successful lookup.
        unsigned char rgba[4] = {190, 190, 190, 255};
        // Tested before the selection, so a structure that is both current and selected shows the
        // tint.
        if (paintCurrent && id == current) {
            std::memcpy(rgba, currentColor, 4);
        } else if (model->isSelected(id)) {
            if (tableColor(table, converter, id, rgba) && !twoDimensional)
                rgba[3] = 100;
        } else {
            continue;
        }
        // Copying the bytes keeps the order red, green, blue, alpha in memory whatever the byte
        // order of the machine. The pixel loop copies them out the same way.
        std::memcpy(&pixels[static_cast<std::size_t>(id)], rgba, 4);
    }

    zebCore::cBoolean* busy = mHighlightImage->getDataBuffer()->getUpdateFlag();
    // Raised before the first byte changes and lowered after the last, so listeners of the flag
    // can tell a finished image from one being painted.
    busy->set(true);
    ++mUpdateCount;
    const int width = mHighlightImage->getDimensions()->x;
    const int height = mHighlightImage->getDimensions()->y;
    const int rowStride = mHighlightImage->getRowStride();
    unsigned char* out = mHighlightImage->getBytes();
    const std::size_t outBytes = static_cast<std::size_t>(mHighlightImage->getDataBuffer()->getCount());
    const short* labels = mIdentifierImage->getDataBuffer()->getData();
    const std::size_t labelCount = static_cast<std::size_t>(mIdentifierImage->getDataBuffer()->getCount());
    const zebMath::cDimension2<int>* labelSize = mIdentifierImage->getDimensions();
    const int labelWidth = labelSize != nullptr ? labelSize->x : 0;
    // The images may differ in width. With 512 output columns and 500 label columns, 500 are
    // looked up and the remaining 12 are cleared as 48 bytes.
    const int columns = std::min(width, labelWidth);
    for (int y = 0; y < height && out != nullptr && labels != nullptr; ++y) {
        const std::size_t outStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(rowStride);
        // Label rows are taken as packed, one short per pixel, whereas the output rows follow the
        // image's own row stride.
        const std::size_t labelStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(labelWidth);
        // A row that would start, or end, outside either buffer is skipped.
        if (outStart + static_cast<std::size_t>(width) * 4 > outBytes ||
            labelStart + static_cast<std::size_t>(columns) > labelCount)
            continue;
        unsigned char* pixel = out + outStart;
        const short* row = labels + labelStart;
        for (int x = 0; x < columns; ++x, pixel += 4) {
            const int id = row[x];
            // The range test comes before the lookup, because a label can be negative or larger
            // than the table made from the model.
            const std::uint32_t value = id > 0 && id < known ? pixels[static_cast<std::size_t>(id)] : 0;
            std::memcpy(pixel, &value, 4);
        }
        if (columns < width)
            std::memset(pixel, 0, static_cast<std::size_t>(width - columns) * 4);
    }
    busy->set(false);
    // Runs after the busy flag is lowered, so this image is complete before the linked one is
    // started.
    if (mLinkedController && mLinkedController.get() != this)
        mLinkedController->updateHighlightImage();
    mUpdating = false;
}

void cIdentifiableObjectHighlightController::identifierImageWritten(const zebCore::cBoolean* flag, const bool& busy)
{
    // A change posted from another thread can arrive after the image was replaced. Its flag no
    // longer matches and the change is dropped.
    if (flag != busyFlagOf(mIdentifierImage.get()))
        return;
    if (busy) {
        // From here until the write ends, changes of the current structure do not repaint; the
        // repaint at the end reads the latest one.
        mWaitingForIdentifierImage = true;
        return;
    }
    // An end whose beginning was not seen causes no repaint.
    if (!mWaitingForIdentifierImage)
        return;
    // Painted before the waiting flag is cleared, so a change of the current structure reported
    // during the repaint does not ask for another.
    updateHighlightImage();
    mInStateChange = false;
    mWaitingForIdentifierImage = false;
}

void cIdentifiableObjectHighlightController::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    if (mDataset && event->getSource() ==
                        static_cast<zebCore::cEventProducer*>(mDataset->getCurrentIdentifiableObjectEventProducer())) {
        // While disabled, a change of the current structure alters no pixel, so the repaint is
        // spared.
        if (mEnabled->get() && !mWaitingForIdentifierImage) {
            updateHighlightImage();
            mInStateChange = false;
        }
        return;
    }
    auto* flag = dynamic_cast<zebCore::cBoolean*>(event->getSource());
    if (flag == nullptr)
        return;
    // The value this change gave the flag, which may have changed again since the event was
    // made (a boolean's event carries the boolean itself as new value, its old value as a
    // constant): the opposite of the old value.
    const auto* old = dynamic_cast<const zebCore::cBoolean*>(event->getOldValue());
    // If a writer sets the flag to true and quickly back to false, the first event has the old
    // value false and still gives busy as true, even when the flag itself already reads false.
    const bool busy = old != nullptr ? !old->get() : flag->get();
    if (zebCore::cSystem::isMainThread()) {
        identifierImageWritten(flag, busy);
        return;
    }
    // A writer that tells its flag on its own thread: the change is taken on the main thread,
    // where the image is rebuilt and repainted.
    zebTypes::tPointer<cIdentifiableObjectHighlightController> self(this);
    // Both pointers are captured by the posted task, so the controller and the flag still exist
    // when the main thread runs it.
    zebTypes::tPointer<zebCore::cBoolean> held(flag);
    zebPlatform::RunLoop::main().post([self, held, busy] { self->identifierImageWritten(held.get(), busy); });
}

void cIdentifiableObjectHighlightController::selectionChanged()
{
    // Noted even when the repaint is put off, because stateChangeEnd looks at it. Ten selections
    // inside one bracket give a single repaint.
    mSelectionChanged = true;
    if (!mInStateChange)
        updateHighlightImage();
}

void cIdentifiableObjectHighlightController::objectsSelected(tEvent*)
{
    selectionChanged();
}

void cIdentifiableObjectHighlightController::objectsDeselected(tEvent*)
{
    selectionChanged();
}

// Painting does not ask whether a structure is added, so adding or removing alone needs no
// repaint.
void cIdentifiableObjectHighlightController::objectsAdded(tEvent*)
{
}

void cIdentifiableObjectHighlightController::objectsRemoved(tEvent*)
{
}

void cIdentifiableObjectHighlightController::stateChangeBegin(tEvent*)
{
    mInStateChange = true;
    // Forgets selections made before the bracket, which were already painted, so a bracket that
    // only adds or removes structures ends without a repaint.
    mSelectionChanged = false;
}

void cIdentifiableObjectHighlightController::stateChangeEnd(tEvent*)
{
    mInStateChange = false;
    if (mSelectionChanged)
        updateHighlightImage();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIdentifiableObjectHighlightController,
                 ZEB_FACTORY(Pelorin::cIdentifiableObjectHighlightController), zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebSomadex::cIdentifiableObjectStateModelEventListener<int>)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectHighlightController, ENABLED_PROPERTY, "enabled", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectHighlightController, HIGHLIGHT_IMAGE_PROPERTY, "highlight image",
                    zebImaging::cImage<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectHighlightController, HIGHLIGHT_IMAGE_FACTORY_PROPERTY,
                    "highlight image factory", zebImaging::cImageFactory<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectHighlightController, IDENTIFIABLE_OBJECT_IMAGE_PROPERTY,
                    "identifiable object image", zebImaging::cImage<short>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cIdentifiableObjectHighlightController, PELORIN_DATASET_PROPERTY, "pelorin dataset",
                    Pelorin::cPelorinDataset, nullptr, nullptr)
