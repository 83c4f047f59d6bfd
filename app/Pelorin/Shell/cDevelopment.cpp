/*
 * Carries out the developer commands, which arrive as texts in actionPerformed and go on to one
 * method each. The two export methods share the helpers chooseFile and writeText: one turns a
 * state model into a line of identifiers, the other the shown index list into a page. Managers and
 * the current dataset are looked up through the observable property store at each use, so they may
 * be absent, and every lookup is checked before it is followed. The one state kept between
 * commands is the scene-graph window with its panel, which is built on first use and then shown
 * and hidden.
 */
#include "Pelorin/Shell/cDevelopment.h"

#include <cstdlib>
#include <fstream>

#include "Core/Application/cErrorType.h"
#include "Core/Application/cExitStatus.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Identification/cAnatomicalStructureIdentifiableObjectDatabaseView.h"
#include "Pelorin/Identification/cIndexView.h"
#include "Pelorin/Shell/ActionCommands.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cExtensionFileFilter.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cTextDialog.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"

namespace Pelorin {

// actionPerformed picks the action by position in this array, so reordering the texts without
// reordering its branches would attach commands to the wrong actions.
const char* const cDevelopment::COMMANDS[4] = {
    "Toggle Scene Graph View",
    "Output Current Alpha State",
    "Output Index",
    "Adjust Color Volume Offset",
};

namespace developmentParts {

std::string escaped(const std::string& text)
{
    // Each character is looked at once and the result goes to a separate string, so the ampersand
    // of an inserted entity is not escaped again: "A&B" becomes "A&amp;B".
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The first file of a save dialog with one filter, or null when it was not answered with a file.
zebIO::cFile* chooseFile(const char* extension, const char* description, zebUI::cComponent* owner,
                         zebTypes::tPointer<zebUI::cFileChooser>& chooser)
{
    // The chooser goes back to the caller through the reference because the returned file comes
    // out of its list: the caller has to hold the chooser for as long as it uses the file.
    chooser = new zebUI::cFileChooser();
    chooser->getFilters()->add(new zebUI::cExtensionFileFilter(zebCore::cString(extension), zebCore::cString(description)));
    if (!zebUI::cUserOptionType::isAffirmative(chooser->showSaveDialog(owner, nullptr)))
        return nullptr;
    zebCore::cArrayList<zebIO::cFile*>* files = chooser->getSelectedFiles();
    return files != nullptr && files->size() > 0 ? files->get(0) : nullptr;
}

bool writeText(const zebIO::cFile& file, const std::string& text)
{
    zebTypes::tPointer<zebIO::cFileOutputStream> out(new zebIO::cFileOutputStream(file, zebIO::cOpenMode::TRUNCATE.get()));
    // An empty text skips the write call and counts as 0 of 0 bytes, so it gives an empty file
    // rather than a failure. That is the case when no structure is selected.
    const int written = text.empty() ? 0 : out->write(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    // A short write is treated like a failed one: the output is abandoned instead of closed, so a
    // partial text is not completed as the file.
    if (written != int(text.size()) || out->hasFailed()) {
        out->abandon();
        return false;
    }
    out->close();
    // Closing can fail too, so success is decided after it and not by the byte count alone.
    return !out->hasFailed();
}

cPelorinDataset* currentDataset()
{
    // A missing manager gives null just as a manager without a current dataset may, so callers
    // need a single check.
    auto* store = zebCore::cObservablePropertyStore::getInstance();
    auto* manager = store->getValueAs<cDatasetManager>(cObservedObjectType::DATASET_MANAGER);
    return manager != nullptr ? manager->getCurrentDataset() : nullptr;
}

} // namespace developmentParts

using namespace developmentParts;

bool cDevelopment::cPelorinSceneGraphViewFilter::accept(zebCore::cObject* object) const
{
    if (object == nullptr || object->getClass() == nullptr)
        return false;
    // The namespace is compared as a whole, so a type in a namespace nested inside one of these is
    // not accepted by this test.
    const zebCore::cClass* type = object->getClass();
    const std::string space = type->getNamespace().toStdString();
    if (space == "zebGraphics" || space == "zebGeometry" || space == "Pelorin")
        return true;
    // The short name need only contain the word, so types with something before or after
    // "ComponentTransform" pass as well.
    return space == "zebMath" && type->getShortName().toStdString().find("ComponentTransform") != std::string::npos;
}

cDevelopment::cDevelopment()
{
    setErrorClass(cPelorinError::ZEB_CLASS);
    registerCommands(true);
}

cDevelopment::~cDevelopment()
{
    // Takes back the registration made in the constructor, which was given this object's pointer.
    registerCommands(false);
}

void cDevelopment::registerCommands(const bool& add)
{
    actionCommands::registerCommands(this, COMMANDS, add);
}

void cDevelopment::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    if (command.equals(zebCore::cString(COMMANDS[0])))
        toggleSceneGraphView();
    else if (command.equals(zebCore::cString(COMMANDS[1])))
        outputCurrentAlphaState();
    else if (command.equals(zebCore::cString(COMMANDS[2])))
        outputIndex();
    else if (command.equals(zebCore::cString(COMMANDS[3])))
        adjustColorVolumeOffset();
}

void cDevelopment::toggleSceneGraphView()
{
    // Window and panel are built once and kept in the members, so later calls find the same window
    // again instead of a second one.
    if (!mSceneGraphWindow) {
        mSceneGraphWindow = new zebUI::cFrame(zebCore::cString("Scene Graphs"));
        mSceneGraphWindow->getBounds()->setBounds(0, 0, 800, 800);
        const int inset[4] = {2, 2, 2, 2};
        mSceneGraphWindow->getInset()->setValues(inset, 4);
        mSceneGraphPanel = new zebDebug::cSceneGraphViewPanel();
        mSceneGraphPanel->setFilter(new cPelorinSceneGraphViewFilter());
        auto* store = zebCore::cObservablePropertyStore::getInstance();
        if (auto* manager = store->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER))
            mSceneGraphPanel->setSceneGraphViews(manager->getSceneGraphViews());
        mSceneGraphWindow->getComponents()->add(mSceneGraphPanel.get());
    }
    // The window counts as shown only when both properties are set. If either is off, the call
    // falls through and sets both, so a window that is no longer displayable comes back even if it
    // is still marked visible. Hiding clears just the visible property.
    if (mSceneGraphWindow->getDisplayable()->get() && mSceneGraphWindow->getVisible()->get()) {
        mSceneGraphWindow->getVisible()->set(false);
        return;
    }
    mSceneGraphWindow->getDisplayable()->set(true);
    mSceneGraphWindow->getVisible()->set(true);
}

std::string cDevelopment::selectedIdentifiers(const zebSomadex::cIdentifiableObjectStateModel<int>* stateModel)
{
    std::string text;
    if (stateModel == nullptr)
        return text;
    // Identifiers are the numbers from 0 up to the state count, so the loop index is the
    // identifier itself. With 3 and 7 added the text is "3 7 ", with the last blank kept.
    for (int id = 0; id < stateModel->getStateCount(); ++id)
        if (stateModel->isAdded(id))
            text += std::to_string(id) + " ";
    return text;
}

bool cDevelopment::outputCurrentAlphaState()
{
    zebTypes::tPointer<zebUI::cFileChooser> chooser;
    zebIO::cFile* file = chooseFile("txt", "Text Files", nullptr, chooser);
    if (file == nullptr)
        return false;
    // The model is checked before anything is opened for writing, so a file the user chose to
    // replace is left alone when there is no dataset.
    cPelorinDataset* dataset = currentDataset();
    cPelorinDataset::tStateModel* model = dataset != nullptr ? dataset->getIdentifiableObjectStateModel() : nullptr;
    if (model == nullptr)
        return false;
    return writeText(*file, selectedIdentifiers(model));
}

std::string cDevelopment::indexPage(const std::vector<tIndexEntry>& entries)
{
    std::string page = "<html>\n<head>\n<title>Index</title>\n</head>\n<body>\n<h1>Index</h1>\n<ul>\n";
    // Name and identifier are both escaped, since either may hold characters with a meaning in
    // HTML. An entry without an identifier ends in an empty pair of parentheses.
    for (const tIndexEntry& entry : entries)
        page += "<li>" + escaped(entry.first.toStdString()) + " (" + escaped(entry.second.toStdString()) + ")</li>\n";
    page += "</ul>\n</body>\n</html>\n";
    return page;
}

std::vector<cDevelopment::tIndexEntry> cDevelopment::indexEntries() const
{
    std::vector<tIndexEntry> entries;
    auto* manager = zebCore::cObservablePropertyStore::getInstance()->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER);
    // Each step of the chain passes null on to the next, so any missing link ends in the single
    // check of the list below and gives an empty result.
    cControlArea* control = manager != nullptr ? manager->getControlArea() : nullptr;
    cIndexView* index = control != nullptr ? control->getIndexView() : nullptr;
    cAnatomicalStructureIdentifiableObjectDatabaseView* view = index != nullptr ? index->getStructureDatabaseView() : nullptr;
    zebCore::cList<zebCore::cObject*>* shown = view != nullptr ? view->getFilteredList() : nullptr;
    if (shown == nullptr)
        return entries;
    for (int i = 0; i < shown->size(); ++i) {
        // The list holds general objects; those that are not anatomical structures are left out,
        // so there can be fewer entries than list items.
        auto* structure = dynamic_cast<zebSomadex::cAnatomicalStructureIdentifiableObject*>(shown->get(i));
        if (structure == nullptr)
            continue;
        // The view's own formatter is preferred so that the page carries the names the user sees;
        // the object's own text is used when the view has none.
        const zebCore::cString name =
            view->getStringFormatter() != nullptr ? view->getStringFormatter()->format(structure) : structure->toString();
        entries.emplace_back(name, structure->getId() != nullptr ? zebCore::cString(structure->getId()->toString())
                                                                 : zebCore::cString());
    }
    return entries;
}

bool cDevelopment::outputIndex()
{
    auto* store = zebCore::cObservablePropertyStore::getInstance();
    // indexEntries returns an empty list both when the manager is missing and when nothing is
    // listed. The manager is therefore checked here first, so that the first case is reported as
    // an error and the second as mere information.
    if (store->getValueAs<cUIManager>(cObservedObjectType::UI_MANAGER) == nullptr) {
        fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR.get(), zebCore::cString("Cannot access index"),
                                    zebCore::cString()),
                  false);
        return false;
    }
    // The entries are gathered before the dialog opens, so the user is not asked for a file when
    // there is nothing to put in it.
    const std::vector<tIndexEntry> entries = indexEntries();
    if (entries.empty()) {
        fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_INFORMATION.get(),
                                    zebCore::cString("No structures to output"), zebCore::cString()),
                  false);
        return false;
    }
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    zebTypes::tPointer<zebUI::cFileChooser> chooser;
    zebIO::cFile* file = chooseFile("html", "HTML Files", application != nullptr ? application->getMainWindow() : nullptr,
                                    chooser);
    return file != nullptr && writeText(*file, indexPage(entries));
}

void cDevelopment::parseOffset(const zebCore::cString& text, int& x, int& y, int& z)
{
    int* values[3] = {&x, &y, &z};
    const std::string input = text.toStdString();
    std::size_t at = 0;
    int index = 0;
    // All three start at 0, so numbers the text does not supply stay 0: "5" gives 5, 0, 0.
    x = y = z = 0;
    // The text is cut at opening parentheses and commas. "( 1, -2, 3 )" gives an empty piece, then
    // " 1", " -2" and " 3 )", thus 1, -2 and 3. A separator at the very end puts the position at
    // the size of the text, where substr still returns an empty piece.
    while (index < 3 && at <= input.size()) {
        const std::size_t end = input.find_first_of("(,", at);
        const std::string token = input.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // A blank piece uses up no coordinate; otherwise the empty one before the parenthesis
        // would become x.
        if (token.find_first_not_of(" \t") != std::string::npos) {
            char* stop = nullptr;
            // strtol skips leading blanks and stops at the first character that is no digit, so "
            // 3 )" reads as 3. If it has read nothing, the piece still takes its place as 0: "a,
            // 5, 6" gives 0, 5, 6.
            const long value = std::strtol(token.c_str(), &stop, 10);
            *values[index++] = stop != token.c_str() ? int(value) : 0;
        }
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
}

void cDevelopment::adjustColorVolumeOffset()
{
    cPelorinDataset* dataset = currentDataset();
    zebImaging::cDataset* data = dataset != nullptr ? dataset->getDataset() : nullptr;
    zebImaging::cVolumeDataset* volumes = data != nullptr ? data->getVolumeDataset() : nullptr;
    zebImaging::cVolume* volume = volumes != nullptr ? volumes->getColorVolume() : nullptr;
    if (volume == nullptr)
        return;
    // A reference to the volume's own offset, so the assignments at the end of the method change
    // the volume directly.
    zebMath::cPoint3<int>& offset = volume->getOffset();
    zebTypes::tPointer<zebUI::cTextDialog> dialog(new zebUI::cTextDialog(zebCore::cString("Enter Offsets ( x, y, z )")));
    // The current offset is offered in the form parseOffset reads, so confirming it unchanged
    // gives the same three numbers back.
    dialog->setText(new zebCore::cString("( " + std::to_string(offset.x) + ", " + std::to_string(offset.y) + ", " +
                                         std::to_string(offset.z) + " )"));
    dialog->getCentered()->set(true);
    dialog->getDisplayable()->set(true);
    // Any other way of ending the dialog leaves the offset as it was.
    if (dialog->runModal() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get())
        return;
    int x = 0, y = 0, z = 0;
    parseOffset(*dialog->getText(), x, y, z);
    // The volume is drawn from where the dialog says.
    offset.x = x;
    offset.y = y;
    offset.z = z;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDevelopment, ZEB_FACTORY(Pelorin::cDevelopment), zebUI::cActionEventListener,
                 zebCore::cErrorProducer)
ZEB_DEFINE_CLASS(Pelorin::cDevelopment::cPelorinSceneGraphViewFilter,
                 ZEB_FACTORY(Pelorin::cDevelopment::cPelorinSceneGraphViewFilter), zebUtilities::cFilter<zebCore::cObject*>)
