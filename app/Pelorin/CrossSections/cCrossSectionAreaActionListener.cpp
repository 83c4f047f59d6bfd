/*
 * Turns named menu actions into operations on one area's controller, view and dataset. The
 * constructor registers this object with the application's action store and the destructor takes
 * the same names back through the same helper. actionPerformed then picks a private method by the
 * command's text. Saving runs from saveImage, which asks for a path, to exportImage, which builds
 * the picture and has it written. The listeners share one piece of state, the last swap event.
 */
#include "Pelorin/CrossSections/cCrossSectionAreaActionListener.h"

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/CrossSections/cUndoGroup.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Undo/cUndoManager.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {

namespace areaActionParts {

// Registration and removal both walk this table, and actionPerformed compares the same spellings,
// so a name changed here must change there too.
const char* const SHARED_COMMANDS[] = {
    "Step 10 Superior",
    "Step Superior",
    "Step Inferior",
    "Step 10 Inferior",
    "Center Current Cross Section",
    "Center Visible Cross Section",
    "Center Highlighted Cross Section",
    "Center Whole Body Cross Section",
    "Fit Current Cross Section",
    "Fit Visible Cross Section",
    "Fit Highlighted Cross Section",
    "Fit Whole Body Cross Section",
    "Swap Current Structure Dissection Cross Section",
    "Swap Current Structure Highlighting Cross Section",
};

// The caller's holder keeps the reference, so the raw pointer returned may be used only while that
// holder lives. Without an application the holder stays empty and the result is null.
zebUI::cActionEventProducerStore* actionStore(zebTypes::tPointer<zebUI::cActionEventProducerStore>& holder)
{
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(holder);
    return holder.get();
}


// The swap command last carried out: every area's listener hears one choice.
zebTypes::tSoftPointer<const zebCore::cObject>& lastSwap()
{
    static zebTypes::tSoftPointer<const zebCore::cObject> event;
    return event;
}

} // namespace areaActionParts

cCrossSectionAreaActionListener::cCrossSectionAreaActionListener(cCrossSectionArea* area)
    : mArea(area)
{
    // The orientation picks a single save command. A type outside these three, such as an oblique
    // one, leaves mSaveCommand null, and registerCommands then skips it.
    const zebImaging::cVolumeBrowserType* type = area->getBrowserType();
    if (type == zebImaging::cVolumeBrowserType::AXIAL.get())
        mSaveCommand = "Save Cross Section Image As Axial";
    else if (type == zebImaging::cVolumeBrowserType::CORONAL.get())
        mSaveCommand = "Save Cross Section Image As Coronal";
    else if (type == zebImaging::cVolumeBrowserType::SAGITTAL.get())
        mSaveCommand = "Save Cross Section Image As Sagittal";
    registerCommands(true);
}

cCrossSectionAreaActionListener::~cCrossSectionAreaActionListener()
{
    registerCommands(false);
}

void cCrossSectionAreaActionListener::registerCommands(const bool& add)
{
    zebTypes::tPointer<zebUI::cActionEventProducerStore> holder;
    zebUI::cActionEventProducerStore* store = areaActionParts::actionStore(holder);
    if (store == nullptr)
        return;
    // One lambda serves both directions, so a listener added under a name is removed under that
    // same name.
    auto one = [&](const char* command) {
        if (add)
            store->addActionEventListener(zebCore::cString(command), this, false);
        else
            store->removeActionEventListener(zebCore::cString(command), this);
    };
    if (mSaveCommand != nullptr)
        one(mSaveCommand);
    for (const char* command : areaActionParts::SHARED_COMMANDS)
        one(command);
}

void cCrossSectionAreaActionListener::actionPerformed(const zebUI::cActionEvent* event)
{
    if (!mArea || event == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    // The prefix is enough, because this listener registers for its own orientation's save command
    // and no other.
    if (command.startsWith(zebCore::cString("Save Cross Section Image As")))
        saveImage();
    else if (command.equals(zebCore::cString("Step 10 Superior")) || command.equals(zebCore::cString("Step Superior")) ||
             command.equals(zebCore::cString("Step Inferior")) || command.equals(zebCore::cString("Step 10 Inferior")))
        step(command);
    else if (command.equals(zebCore::cString("Center Whole Body Cross Section")))
        center();
    else if (command.equals(zebCore::cString("Fit Whole Body Cross Section")))
        fit();
    else if (command.equals(zebCore::cString("Swap Current Structure Dissection Cross Section")))
        swap(true, event);
    else if (command.equals(zebCore::cString("Swap Current Structure Highlighting Cross Section")))
        swap(false, event);
}

void cCrossSectionAreaActionListener::step(const zebCore::cString& command)
{
    zebTypes::tPointer<zebCore::cBoolean> enabled(mArea->getArrowKeysEnabled());
    if (!enabled->get())
        return;
    // Direction and distance are read from the command's words: "Step 10 Superior" gives superior
    // and 10, "Step Inferior" gives inferior and 1.
    const bool superior = command.indexOf(zebCore::cString("Superior")) >= 0;
    const int count = command.indexOf(zebCore::cString("10")) >= 0 ? 10 : 1;
    zebUtilities::cBoundedRangeModel<int>* range = mArea->getController()->getSliceRange();
    // The flag brackets the change: the area controller publishes the new slice while the flag is
    // on, and the other views wait until it goes off before they follow.
    range->getValueIsAdjusting()->set(true);
    const int index = range->getStepIndex();
    const int values = range->getValueCount();
    // Superior lowers the step index. From index 4, ten steps superior give -6, held at 0; from 95
    // of 100 values, ten steps inferior give 105, held at 99.
    int next = superior ? index - count : index + count;
    if (next < 0)
        next = 0;
    if (next >= values)
        next = values - 1;
    range->setStepIndex(next);
    range->getValueIsAdjusting()->set(false);
}

void cCrossSectionAreaActionListener::center()
{
    cUndoGroup group(153, 192);
    // Image coordinates are centred, so zero is the middle of the image. With two or more planes
    // the controller's modifiableChange may still move it to a linked slice's position.
    const float origin[2] = {0, 0};
    mArea->getView()->getImageLocation()->setValues(origin, 2);
}

void cCrossSectionAreaActionListener::fit()
{
    cCrossSectionView* view = mArea->getView();
    if (mArea->getCurrentDataset() == nullptr || view->getImage() == nullptr)
        return;
    // The sides are divisors below, so an image without a positive size is left unfitted.
    const zebMath::cDimension2<int>* image = view->getImage()->getDimensions();
    if (image == nullptr || image->x <= 0 || image->y <= 0)
        return;
    cUndoGroup group(157, 196);
    const float origin[2] = {0, 0};
    view->getImageLocation()->setValues(origin, 2);
    const float width = static_cast<float>(view->getBounds()->getSize()->x);
    const float height = static_cast<float>(view->getBounds()->getSize()->y);
    // The smaller ratio lets the whole image show: a view of 800 by 600 and an image of 400 by 400
    // give min(2, 1.5), a scale of 1.5.
    view->getImageScale()->set(std::min(width / static_cast<float>(image->x), height / static_cast<float>(image->y)));
}

void cCrossSectionAreaActionListener::swap(const bool& dissection, const zebUI::cActionEvent* event)
{
    // One choice reaches the listener of every area: it swaps once.
    if (areaActionParts::lastSwap().get() == event)
        return;
    // Remembered before the dataset is looked up, so an event that finds no dataset is used up as
    // well. The test above compares the event's identity, not its command text.
    areaActionParts::lastSwap() = event;
    const cDatasetManager* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cDatasetManager>(
        cObservedObjectType::DATASET_MANAGER);
    cPelorinDataset* dataset = manager != nullptr ? manager->getCurrentDataset() : nullptr;
    if (dataset == nullptr || dataset->getIdentifiableObjectStateModel() == nullptr)
        return;
    cPelorinDataset::tStateModel* model = dataset->getIdentifiableObjectStateModel();
    const int id = dataset->getCurrentIdentifiableObjectEventProducer()->get();
    const zebSomadex::cAnatomicalStructureGroupController* groups = dataset->getAnatomicalStructureGroupController();
    // Highlighting is handed the group controller even when it is null; dissection without groups
    // falls back to toggling the single structure.
    if (!dissection)
        cHighlightDissectTool::swapHighlighting(model, groups, id);
    else if (groups != nullptr)
        cHighlightDissectTool::swapDissection(model, groups, id);
    else
        model->setObjectAdded(id, !model->isAdded(id));
}

bool cCrossSectionAreaActionListener::exportImage(const zebCore::cString& path)
{
    zebImaging::cThreadedVolumeDatasetBrowser* browser = mArea->getController()->getVolumeDatasetBrowser();
    zebImaging::cImage<unsigned char>* slice = browser->getColorImage();
    zebImaging::cImage<short>* labels = browser->getIdentifiableObjectImage();
    if (slice == nullptr || labels == nullptr)
        return false;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(slice);
    if (zebImaging::cImage<unsigned char>* highlight = mArea->getController()->getHighlightController()->getHighlightImage())
        image = cCrossSectionImageExport::composite(highlight, slice, 100.0f / 255.0f, labels);
    // The file shows the slice's rows as the view does; the browser's own slice is left as it is.
    const bool bottomUp = mArea->getView()->showsRowsBottomUp();
    // Only the row-order flag is written here. A composite is already a separate image, while a
    // plain slice is still the browser's and is copied first.
    if (image && image->isBottomUp() != bottomUp) {
        if (image.get() == slice)
            image = new zebImaging::cImage<unsigned char>(*slice);
        image->getSampleModel()->getBottomUp()->set(bottomUp);
    }
    zebImaging::cVolumeDataset* volumes = browser->getVolumeDataset();
    // The factors stay at 1 for pixels that need no stretching, and the resampling is then
    // skipped.
    float sx = 1, sy = 1;
    cCrossSectionImageExport::pixelAspect(volumes != nullptr ? volumes->getColorVolume() : nullptr,
                                          browser->getBrowserType(), sx, sy);
    if (image && (sx != 1 || sy != 1))
        image = cCrossSectionImageExport::resample(image.get(), sx, sy);
    if (!image)
        return false;
    return cCrossSectionImageExport::write(image.get(), path, this);
}

void cCrossSectionAreaActionListener::saveImage()
{
    zebImaging::cThreadedVolumeDatasetBrowser* browser = mArea->getController()->getVolumeDatasetBrowser();
    // Tested before the file is chosen, so that no path is asked for when there is no picture to
    // write; exportImage tests again for callers that come to it directly.
    if (browser->getColorImage() == nullptr || browser->getIdentifiableObjectImage() == nullptr)
        return;
    const zebCore::cString path = cCrossSectionImageExport::chooseFile();
    if (!path.isEmpty())
        exportImage(path);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaActionListener, ZEB_NO_FACTORY, zebUI::cActionEventListener,
                 zebCore::cErrorProducer)
