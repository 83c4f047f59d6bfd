/*
 * Turns command texts from the application's action store into changes to the dissection area's
 * view, scene angle and structure states. The constructor registers the object for the commands in
 * one table and the destructor removes it; in between, actionPerformed compares the text and hands
 * the work to a private method. The only field the class adds is the soft pointer to the area.
 * View, browser and dataset are fetched anew for each action, since the area can exchange its view
 * and the current dataset can change. When one of them is missing, the action ends without effect.
 */
#include "Pelorin/Dissection/cDissectionAreaActionListener.h"

#include <algorithm>
#include <cmath>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/CrossSections/cUndoGroup.h"
#include "Core/Text/cNativeLocalization.h"
#include "Datasets/Data/cDataset.h"
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"
#include "Pelorin/CrossSections/cCrossSectionImageExport.h"
#include "Pelorin/CrossSections/cSliceSynchronizationController.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Undo/cUndoManager.h"

namespace Pelorin {

namespace dissectionActionParts {

// Each text must match its comparison in actionPerformed letter for letter. A command missing here
// is not registered, and one missing there arrives but does nothing.
const char* const COMMANDS[] = {
    "Save Dissection Image As",
    "Rotate Left",
    "Rotate Left Orthogonal",
    "Rotate Right",
    "Rotate Right Orthogonal",
    "Center Current Dissection",
    "Center Visible Dissection",
    "Center Highlighted Dissection",
    "Center Whole Body Dissection",
    "Fit Current Dissection",
    "Fit Visible Dissection",
    "Fit Highlighted Dissection",
    "Fit Whole Body Dissection",
    "Dissect Current Structure Dissection",
    "Swap Current Structure Highlighting Dissection",
    "Switch Cross Section to Current Structure Dissection",
};


} // namespace dissectionActionParts


cDissectionAreaActionListener::cDissectionAreaActionListener(cDissectionArea* area)
    : mArea(area)
{
    registerCommands(true);
}

cDissectionAreaActionListener::~cDissectionAreaActionListener()
{
    registerCommands(false);
}

void cDissectionAreaActionListener::registerCommands(const bool& add)
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    // The destructor comes through here too, and without an application or a store there is
    // nothing to register with or remove from.
    if (application == nullptr)
        return;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    if (!store)
        return;
    for (const char* command : dissectionActionParts::COMMANDS) {
        if (add)
            store->addActionEventListener(zebCore::cString(command), this, false);
        else
            store->removeActionEventListener(zebCore::cString(command), this);
    }
}

cPelorinDataset* cDissectionAreaActionListener::currentDataset() const
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
}

// Steps down to the next lower multiple of 90, so an angle already on a quarter turn still moves:
// 135 gives 90, 90 gives 0. Expects degrees from 0 to 359.
int cDissectionAreaActionListener::previousQuarterTurn(const int& degrees)
{
    // Zero has no lower multiple in the range, so it wraps round to 270, the same result as for
    // 271 to 359.
    if (degrees == 0 || degrees > 270)
        return 270;
    if (degrees > 180)
        return 180;
    if (degrees > 90)
        return 90;
    return 0;
}

// The mirror of previousQuarterTurn: steps up to the next higher multiple of 90, so 45 gives 90
// and 90 gives 180. From 270 on it wraps to 0, which keeps the result below 360.
int cDissectionAreaActionListener::nextQuarterTurn(const int& degrees)
{
    if (degrees < 90)
        return 90;
    if (degrees < 180)
        return 180;
    if (degrees < 270)
        return 270;
    return 0;
}

void cDissectionAreaActionListener::actionPerformed(const zebUI::cActionEvent* event)
{
    if (!mArea || event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    auto is = [&](const char* text) { return command.equals(zebCore::cString(text)); };
    // May be null, which is why the two single-step rotations test it in their conditions; the
    // other branches look up what they need themselves.
    zebImaging::cRenderedSceneBrowser* browser = mArea->getRenderedSceneBrowser();
    if (is("Save Dissection Image As"))
        saveImage();
    else if (is("Rotate Left") && browser != nullptr)
        browser->rotateLeft();
    else if (is("Rotate Left Orthogonal"))
        turnOrthogonal(false);
    else if (is("Rotate Right") && browser != nullptr)
        browser->rotateRight();
    else if (is("Rotate Right Orthogonal"))
        turnOrthogonal(true);
    else if (is("Center Current Dissection"))
        centerOrFit(0, false, 142, 181);
    else if (is("Center Visible Dissection"))
        centerOrFit(1, false, 143, 182);
    else if (is("Center Highlighted Dissection"))
        centerOrFit(2, false, 144, 183);
    else if (is("Center Whole Body Dissection"))
        centerWholeBody();
    else if (is("Fit Current Dissection"))
        centerOrFit(0, true, 146, 185);
    else if (is("Fit Visible Dissection"))
        centerOrFit(1, true, 147, 186);
    else if (is("Fit Highlighted Dissection"))
        centerOrFit(2, true, 148, 187);
    else if (is("Fit Whole Body Dissection"))
        fitWholeBody();
    else if (is("Dissect Current Structure Dissection"))
        dissectCurrent();
    else if (is("Swap Current Structure Highlighting Dissection"))
        swapHighlighting();
    else if (is("Switch Cross Section to Current Structure Dissection"))
        if (cSliceSynchronizationController* synchronization = mArea->getSliceSynchronizationController())
            if (currentDataset() != nullptr)
                synchronization->resynchronize();
}

// Jumps straight to a quarter turn, whereas the plain rotate commands leave the step to the
// browser. A negative current angle counts as no angle, and the scene is then left alone.
void cDissectionAreaActionListener::turnOrthogonal(const bool& right)
{
    zebImaging::cRenderedSceneBrowser* browser = mArea->getRenderedSceneBrowser();
    if (browser == nullptr || browser->getCurrentAngle() < 0)
        return;
    const int angle = browser->getCurrentAngle();
    browser->setCurrentAngle(right ? nextQuarterTurn(angle) : previousQuarterTurn(angle));
}

// Returns a new list that the caller must release. It is empty rather than null when there is no
// dataset, or when added or selected structures are asked for and there is no state model.
zebCore::cSimpleArrayList<int>* cDissectionAreaActionListener::collect(const int& which) const
{
    cPelorinDataset* dataset = currentDataset();
    cPelorinDataset::tStateModel* model = dataset != nullptr ? dataset->getIdentifiableObjectStateModel() : nullptr;
    auto* ids = new zebCore::cSimpleArrayList<int>();
    if (dataset == nullptr)
        return ids;
    if (which == 0) {
        // The current identifier goes in whatever its added or selected state, so this case needs
        // no model.
        ids->add(dataset->getCurrentIdentifiableObjectEventProducer()->get());
        return ids;
    }
    if (model == nullptr)
        return ids;
    for (int id = 0; id < model->getStateCount(); ++id)
        if (which == 1 ? model->isAdded(id) : model->isSelected(id))
            ids->add(id);
    return ids;
}

// Centres the view on the rectangle around the collected structures and, with fit set, first
// scales that rectangle to the view. The checks that find nothing to show come before the undo
// group is opened.
void cDissectionAreaActionListener::centerOrFit(const int& which, const bool& fit, const int& undo, const int& redo)
{
    zebImaging::cIdentifiableObjectRectangleStore* store = mArea->getRectangleStore();
    cRenderedSceneView* view = mArea->getRenderedSceneView();
    if (store == nullptr || view == nullptr)
        return;
    zebTypes::tPointer<zebCore::cSimpleArrayList<int>> ids(collect(which));
    zebMath::cRectangle<float> rectangle;
    if (!store->getRectangle(rectangle, ids.get()))
        return;
    const float rw = rectangle.getSize()->x;
    const float rh = rectangle.getSize()->y;
    // Both sizes are divisors in the fit below, so an empty rectangle must stop here.
    if (rw <= 0 || rh <= 0)
        return;
    // Stays open until the method returns, so that the scale and the location change fall within
    // one group.
    cUndoGroup group(undo, redo);
    if (fit) {
        const float vw = static_cast<float>(view->getBounds()->getSize()->x);
        const float vh = static_cast<float>(view->getBounds()->getSize()->y);
        // The smaller ratio lets the whole rectangle fit: a view of 800 by 600 and a rectangle of
        // 200 by 300 give min(4, 2) = 2.
        view->getImageScale()->set(std::min(vw / rw, vh / rh));
    }
    const zebMath::cDimension2<int>* size = view->getColorImage() != nullptr ? view->getColorImage()->getDimensions() : nullptr;
    if (size == nullptr)
        return;
    const float cx = rectangle.getLocation()->x + rw * 0.5f;
    const float cy = rectangle.getLocation()->y + rh * 0.5f;
    // The location is an offset from the image's middle, with y subtracted the opposite way from
    // x. For an image of 1000 by 800 and a centre at (650, 125) it is 650 - 500 = 150 and 400 -
    // 125 = 275. Truncating each term keeps the offsets whole.
    const float location[2] = {std::trunc(cx) - std::trunc(static_cast<float>(size->x) * 0.5f),
                               std::trunc(static_cast<float>(size->y) * 0.5f) - std::trunc(cy)};
    view->getImageLocation()->setValues(location, 2);
}

void cDissectionAreaActionListener::centerWholeBody()
{
    cRenderedSceneView* view = mArea->getRenderedSceneView();
    if (view == nullptr)
        return;
    cUndoGroup group(145, 184);
    const float origin[2] = {0, 0};
    view->getImageLocation()->setValues(origin, 2);
}

// Takes the size from the scene's render parameters, not from structure rectangles, so it needs no
// colour image. Only the scale changes; the image location stays as it is.
void cDissectionAreaActionListener::fitWholeBody()
{
    cRenderedSceneView* view = mArea->getRenderedSceneView();
    cPelorinDataset* dataset = currentDataset();
    zebImaging::cDataset* imaging = dataset != nullptr ? dataset->getDataset() : nullptr;
    zebImaging::cRenderedScene* scene = imaging != nullptr ? imaging->getRenderedScene() : nullptr;
    zebImaging::cRenderParameters* parameters = scene != nullptr ? scene->getRenderParameters() : nullptr;
    const zebMath::cDimension2<int>* size = parameters != nullptr ? parameters->getDimension() : nullptr;
    if (view == nullptr || size == nullptr || size->x <= 0 || size->y <= 0)
        return;
    cUndoGroup group(149, 188);
    const float vw = static_cast<float>(view->getBounds()->getSize()->x);
    const float vh = static_cast<float>(view->getBounds()->getSize()->y);
    view->getImageScale()->set(std::min(vw / static_cast<float>(size->x), vh / static_cast<float>(size->y)));
}

void cDissectionAreaActionListener::dissectCurrent()
{
    cPelorinDataset* dataset = currentDataset();
    cPelorinDataset::tStateModel* model = dataset != nullptr ? dataset->getIdentifiableObjectStateModel() : nullptr;
    if (model == nullptr)
        return;
    const int id = dataset->getCurrentIdentifiableObjectEventProducer()->get();
    // With a group controller present the action covers the identifiers createGroupIdentifiers
    // yields for the current structure, otherwise that structure alone.
    if (dataset->getAnatomicalStructureGroupController() != nullptr) {
        zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(dataset->createGroupIdentifiers(id));
        model->setObjectsAdded(group.get(), false);
    } else {
        model->setObjectAdded(id, false);
    }
}

void cDissectionAreaActionListener::swapHighlighting()
{
    cPelorinDataset* dataset = currentDataset();
    cPelorinDataset::tStateModel* model = dataset != nullptr ? dataset->getIdentifiableObjectStateModel() : nullptr;
    if (model == nullptr)
        return;
    const int id = dataset->getCurrentIdentifiableObjectEventProducer()->get();
    // The current structure alone decides the new state, which then goes to its whole group. If it
    // is highlighted, the entire group loses its highlight, even where members differed before.
    const bool select = !model->isSelected(id);
    if (dataset->getAnatomicalStructureGroupController() != nullptr) {
        zebTypes::tPointer<zebCore::cSimpleArrayList<int>> group(dataset->createGroupIdentifiers(id));
        model->setObjectsSelected(group.get(), select, false);
    } else {
        model->setObjectSelected(id, select, false);
    }
}

// Owns the composed image only for the duration of the write, and passes itself along as the error
// producer.
bool cDissectionAreaActionListener::exportImage(const zebCore::cString& path)
{
    if (!mArea)
        return false;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(mArea->createExportImage());
    if (!image)
        return false;
    return cCrossSectionImageExport::write(image.get(), path, this);
}

void cDissectionAreaActionListener::saveImage()
{
    const zebCore::cString path = cCrossSectionImageExport::chooseFile();
    // An empty path means there is no file to write, so no image is composed.
    if (!path.isEmpty())
        exportImage(path);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaActionListener, ZEB_NO_FACTORY, zebUI::cActionEventListener,
                 zebCore::cErrorProducer)
