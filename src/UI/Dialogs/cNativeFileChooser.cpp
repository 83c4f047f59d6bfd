/*
 * Runs the native open, save and folder panels for a file chooser and copies the answer back into
 * it. Each show method resets the filter index, prepares a panel and blocks in runPanel; on OK,
 * accept stores the files, the working directory and the matching filter's index. With two or more
 * filters, a save panel also gets a format box: the panel's own filter choice goes through
 * pickFormat into the box's selection, whose change reaches applyFormat, which sets the required
 * file type. Filters must be offered before runPanel, which reads the allowed types from the
 * panel.
 */
#include "UI/Dialogs/cNativeFileChooser.h"

#include "Core/Application/cApplication.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cFilename.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitView.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cLabel.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cMacFileChooserDelegate.h"
#include "UI/Dialogs/cUserOptionType.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

// The application's periodic pool recycling pauses while a panel's modal run lasts.
class cEventCollectionPause
{
public:
    cEventCollectionPause() { cMacApplication::sharedApplication()->setEventCollectionAllowed(false); }
    // Runs on each way out of runPanel, an exception included, so recycling is not left off.
    ~cEventCollectionPause() { cMacApplication::sharedApplication()->setEventCollectionAllowed(true); }
    // A copy would switch recycling back on at its own end, while the run still lasts.
    cEventCollectionPause(const cEventCollectionPause&) = delete;
    cEventCollectionPause& operator=(const cEventCollectionPause&) = delete;
};

} // namespace

cNativeFileChooser::cNativeFileChooser(cFileChooser* chooser)
    : mChooser(chooser)
{
    // Lets a changed selection in the format box reach selectedIndexChanged.
    setListensToSelectedIndexChanged(true);
}

cNativeFileChooser::~cNativeFileChooser()
{
    // Stops watching the format list before this object goes.
    setSelectionList(nullptr);
}

// Finds the window a sheet can hang on: a cWindow answers through its own peer, another component
// through the window its native view sits in. Null, when there is no owner or a step is missing,
// makes runPanel show the panel without a sheet.
zebPlatform::KitWindow* cNativeFileChooser::getOwnerWindow(cComponent* owner)
{
    if (owner == nullptr)
        return nullptr;
    if (auto* window = dynamic_cast<cWindow*>(owner)) {
        auto* peer = dynamic_cast<cNativeWindow*>(window->getNativeComponent());
        return peer != nullptr ? peer->getNSWindow() : nullptr;
    }
    cNativeComponent* peer = owner->getNativeComponent();
    if (peer == nullptr || !peer->getNativeView())
        return nullptr;
    return peer->getNativeView()->window();
}

// Gives the extensions without a leading dot: ".txt" becomes "txt", while "tar.gz" stays as it is.
// Only one dot is taken off. Null entries are skipped, and a null filter gives an empty list.
std::vector<std::string> cNativeFileChooser::extensionsOf(const cExtensionFileFilter* filter)
{
    std::vector<std::string> types;
    zebCore::cList<zebCore::cString*>* extensions = filter != nullptr ? filter->getExtensions() : nullptr;
    for (int j = 0; extensions != nullptr && j < extensions->size(); ++j)
        if (const zebCore::cString* extension = extensions->get(j)) {
            const std::string text = extension->toStdString();
            types.push_back(!text.empty() && text.front() == '.' ? text.substr(1) : text);
        }
    return types;
}

// Joins the extensions of all filters in filter order and keeps duplicates: {txt, md} and {md}
// give txt, md, md.
std::vector<std::string> cNativeFileChooser::allowedFileTypes() const
{
    std::vector<std::string> types;
    zebCore::cList<cExtensionFileFilter*>* filters = mChooser->getFilters();
    for (int i = 0; i < filters->size(); ++i) {
        const std::vector<std::string> own = extensionsOf(filters->get(i));
        types.insert(types.end(), own.begin(), own.end());
    }
    return types;
}

void cNativeFileChooser::offerFilters(zebPlatform::KitSavePanel& panel) const
{
    const std::vector<std::string> types = allowedFileTypes();
    // Without extensions the panel's types stay unset, so names are not restricted.
    if (!types.empty()) {
        panel.setAllowedFileTypes(types);
        panel.setAllowsOtherFileTypes(false);
    }
    std::vector<zebPlatform::KitSavePanel::FileFilter> offered;
    zebCore::cList<cExtensionFileFilter*>* filters = mChooser->getFilters();
    // Each filter gets an entry, a null one too (with no name or extensions), so that an entry's
    // index is also the filter's index in the chooser. pickFormat and applyFormat depend on this.
    for (int i = 0; i < filters->size(); ++i) {
        cExtensionFileFilter* filter = filters->get(i);
        zebPlatform::KitSavePanel::FileFilter entry;
        if (filter != nullptr)
            entry.name = filter->getDescription()->toStdString();
        entry.extensions = extensionsOf(filter);
        offered.push_back(std::move(entry));
    }
    panel.setFileFilters(std::move(offered));
}

// Shows the panel and blocks until it is answered; true only for OK. With a window the panel is a
// sheet that starts with the given folder and name. Without one it runs on its own, and the
// folder, the name and openPanelDelegate have no effect.
bool cNativeFileChooser::runPanel(zebPlatform::KitSavePanel& panel, zebPlatform::KitWindow* window,
                                  const std::string& directory, const std::string& name, bool openPanelDelegate)
{
    cEventCollectionPause pause;
    long result = zebPlatform::KitPanelResponse::CANCEL;
    if (window != nullptr) {
        // Has to live until the modal run is over: the panel and both callbacks hold it by plain
        // pointer.
        auto delegate = std::make_unique<cMacFileChooserDelegate>();
        // With no allowed types the delegate would let each name through, so it is not set.
        if (openPanelDelegate && !panel.allowedFileTypes().empty())
            panel.setPanelDelegate(delegate.get());
        cMacFileChooserDelegate* endsSheet = delegate.get();
        panel.beginSheetForDirectory(directory, name, *window,
                                     [endsSheet](zebPlatform::KitSavePanel& sheet, long code) {
                                         endsSheet->savePanelDidEnd(sheet, code);
                                     });
        // Blocks here. The run hands its own stop to the delegate, and savePanelDidEnd later calls
        // it with the sheet's code, which comes back as the result.
        result = zebPlatform::KitApplication::shared().runModalForWindow(
            panel, [endsSheet](const zebPlatform::KitApplication::ModalStop& stop) { endsSheet->setRunStop(stop); });
        // The delegate is destroyed at the end of this block while the caller still holds the
        // panel, so the panel must not keep the pointer.
        panel.setPanelDelegate(nullptr);
    } else if (auto* open = dynamic_cast<zebPlatform::KitOpenPanel*>(&panel)) {
        result = open->runModalForDirectory("", "", panel.allowedFileTypes());
    } else {
        result = panel.runModalForDirectory("", "");
    }
    return result == zebPlatform::KitPanelResponse::OK;
}

// Reached only after OK: a cancelled dialog leaves the chooser's files and the working directory
// as they were, with the filter index at -1. The files replace the earlier selection and are not
// added to it.
void cNativeFileChooser::accept(const zebPlatform::KitSavePanel& panel, const std::vector<std::string>& paths,
                                const std::string& filename)
{
    zebCore::cApplication::setWorkingDirectory(zebCore::cString(panel.directory()));
    zebCore::cArrayList<zebIO::cFile*>* selected = mChooser->getSelectedFiles();
    selected->clear();
    for (const std::string& path : paths)
        selected->add(new zebIO::cFile(zebIO::cUNCPath(zebCore::cString(path))));
    mSelectedFilterIndex = filterIndexOf(filename);
}

// Finds the first filter, in the chooser's order, that lists the name's extension, and gives its
// index, or -1 when none does. Null filters and null extensions are passed over.
int cNativeFileChooser::filterIndexOf(const std::string& filename) const
{
    const zebIO::cFile file{zebIO::cUNCPath(zebCore::cString(filename))};
    const zebCore::cString fullName = file.getPath().getPath().getFilename().getFullName();
    const int dot = fullName.lastIndexOf(static_cast<unsigned short>('.'));
    // For "a.tar.gz" the last dot is at 5, so the candidate is "gz". A name without a dot, such as
    // "Makefile", is compared whole.
    const zebCore::cString candidate = dot < 0 ? fullName : fullName.substring(dot + 1);
    zebCore::cList<cExtensionFileFilter*>* filters = mChooser->getFilters();
    for (int i = 0; i < filters->size(); ++i) {
        cExtensionFileFilter* filter = filters->get(i);
        if (filter == nullptr)
            continue;
        zebCore::cList<zebCore::cString*>* extensions = filter->getExtensions();
        for (int j = 0; j < extensions->size(); ++j)
            if (const zebCore::cString* extension = extensions->get(j); extension != nullptr && extension->equals(candidate))
                return filters->indexOf(filter);
    }
    return -1;
}

const cUserOptionType* cNativeFileChooser::showOpenDialog(cComponent* owner)
{
    mSelectedFilterIndex = -1;
    std::shared_ptr<zebPlatform::KitOpenPanel> panel = zebPlatform::KitOpenPanel::openPanel();
    panel->setAllowsMultipleSelection(mChooser->getMultiSelectEnabled()->get());
    // Also fills the allowed types that the panel's name delegate checks against.
    offerFilters(*panel);
    if (!runPanel(*panel, getOwnerWindow(owner), "", "", true))
        return cUserOptionType::CANCEL.get();
    accept(*panel, panel->filenames(), panel->filename());
    return cUserOptionType::OK.get();
}

const cUserOptionType* cNativeFileChooser::showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath)
{
    mSelectedFilterIndex = -1;
    std::shared_ptr<zebPlatform::KitSavePanel> panel = zebPlatform::KitSavePanel::savePanel();
    // A plain pointer through which applyFormat reaches the panel. It is good only while the local
    // shared pointer holds the panel, hence the reset after the run.
    mSavePanel = panel.get();
    panel->setCanSelectHiddenExtension(true);
    panel->setCanCreateDirectories(true);
    buildFormatAccessory();
    // Null with fewer than two filters: there is no format to choose, and the panel gets no
    // accessory.
    if (mFormatAccessory)
        panel->setAccessoryView(mFormatAccessory->getNativeComponent()->getNativeView());
    offerFilters(*panel);
    // The index counts the entries that offerFilters has just set. The handler captures this
    // object, which must therefore exist for as long as the panel can call it.
    panel->setFileFilterHandler([this](int index) { pickFormat(index); });
    // Proposed folder and name, for the sheet only.
    std::string directory;
    std::string name;
    // A directory is proposed as the folder itself, another path through its parent. A path of a
    // single component, such as "a.txt", proposes a name but no folder.
    if (initialPath != nullptr) {
        const zebIO::cFilename filename = initialPath->getPath().getFilename();
        if (!filename.getName().isEmpty())
            name = filename.getFullName().toStdString();
        if (initialPath->isDirectory())
            directory = initialPath->toString().toStdString();
        else if (initialPath->getPath().getComponentCount() >= 2)
            directory = initialPath->getParent(1).toString().toStdString();
    }
    const bool accepted = runPanel(*panel, getOwnerWindow(owner), directory, name, false);
    if (accepted)
        accept(*panel, {panel->filename()}, panel->filename());
    mSavePanel = nullptr;
    // Ends the watching before the list and the panel that shows it are let go. This happens after
    // a cancel too, so the next dialog starts without an old format box.
    setSelectionList(nullptr);
    mFormats = nullptr;
    mFormatAccessory = nullptr;
    return accepted ? cUserOptionType::OK.get() : cUserOptionType::CANCEL.get();
}

const cUserOptionType* cNativeFileChooser::showDirectoryDialog(const zebCore::cString*, cComponent* owner)
{
    mSelectedFilterIndex = -1;
    std::shared_ptr<zebPlatform::KitOpenPanel> panel = zebPlatform::KitOpenPanel::openPanel();
    panel->setAllowsMultipleSelection(mChooser->getMultiSelectEnabled()->get());
    // Turns the open panel into a folder chooser. No filters are offered, so its allowed types are
    // not set here either.
    panel->setCanChooseFiles(false);
    panel->setCanChooseDirectories(true);
    panel->setCanCreateDirectories(true);
    if (cComponent* accessory = mChooser->getAccessoryComponent()) {
        accessory->getDisplayable()->set(true);
        if (cNativeComponent* peer = accessory->getNativeComponent())
            panel->setAccessoryView(peer->getNativeView());
    }
    if (!runPanel(*panel, getOwnerWindow(owner), "", "", false))
        return cUserOptionType::CANCEL.get();
    std::vector<std::string> folders;
    // The added slash spells each path as a folder: "/tmp/a" becomes "/tmp/a/".
    for (const std::string& path : panel->filenames())
        folders.push_back(path + "/");
    accept(*panel, folders, panel->filename());
    return cUserOptionType::OK.get();
}

// Builds the label and the combo box from which the user picks a save format. With fewer than two
// filters both members stay null, which showSaveDialog and pickFormat take as no choice to offer.
void cNativeFileChooser::buildFormatAccessory()
{
    mFormatAccessory = nullptr;
    mFormats = nullptr;
    zebCore::cList<cExtensionFileFilter*>* filters = mChooser->getFilters();
    if (filters == nullptr || filters->size() < 2)
        return;
    mFormatAccessory = new cPanel();
    const int preferred[2] = {200, 100};
    mFormatAccessory->getBounds()->getPreferredSize()->setValues(preferred, 2);
    mFormatAccessory->setLayoutManager(new cRowLayoutManager(0));
    zebTypes::tPointer<cLabel> label(new cLabel(zebCore::cString("Format:    ")));
    label->setHorizontalTextAlignment(cHorizontalAlignmentType::RIGHT.get());
    label->setVerticalTextAlignment(cVerticalAlignmentType::CENTER.get());
    zebTypes::tPointer<cFont> font(new cFont());
    font->getSize()->set(16);
    label->setFont(font.get());
    label->getTransparentBackgroundEnabled()->set(true);
    mFormatAccessory->getComponents()->add(label.get());
    zebTypes::tPointer<cComboBox> formats(new cComboBox());
    auto* descriptions = new zebCore::cArrayList<zebCore::cObject*>();
    // Row i describes filter i. A null filter gets an empty row, as leaving it out would shift the
    // index of each later one.
    for (int i = 0; i < filters->size(); ++i) {
        cExtensionFileFilter* filter = filters->get(i);
        descriptions->add(filter != nullptr ? static_cast<zebCore::cObject*>(new zebCore::cString(*filter->getDescription()))
                                            : static_cast<zebCore::cObject*>(new zebCore::cString()));
    }
    mFormats = formats->getSelectionList();
    mFormats->setUnderlyingList(descriptions);
    mFormatAccessory->getComponents()->add(formats.get());
    // Watched once its first entry is selected, so that this selection sets nothing.
    setSelectionList(mFormats.get());
    mFormatAccessory->getDisplayable()->set(true);
}

// Goes through the box's selection and not straight to applyFormat, so the box and the panel show
// the same format. Without a format box there is no list, and the choice changes nothing here.
void cNativeFileChooser::pickFormat(int index)
{
    if (zebCore::cSelectionList<zebCore::cObject*>* list = getSelectionList())
        list->getSelectedIndex()->set(index);
}

// Reads the index from the list itself, so the event is not needed. A choice made in the box and
// one passed on by pickFormat both arrive here.
void cNativeFileChooser::selectedIndexChanged(zebCore::cPropertyChangeEvent*)
{
    zebCore::cSelectionList<zebCore::cObject*>* list = getSelectionList();
    if (list != nullptr)
        applyFormat(list->getSelectedIndex()->get());
}

// Makes the chosen filter's first extension the one the saved name requires: {jpg, jpeg} requires
// jpg. Nothing happens outside a save dialog or for an index out of range: with three filters, 0
// to 2 count, while -1 and 3 are ignored.
void cNativeFileChooser::applyFormat(int index)
{
    zebCore::cList<cExtensionFileFilter*>* filters = mChooser->getFilters();
    if (mSavePanel == nullptr || filters == nullptr || index < 0 || index >= filters->size())
        return;
    cExtensionFileFilter* filter = filters->get(index);
    // A format without extension requires none.
    zebCore::cList<zebCore::cString*>* extensions = filter != nullptr ? filter->getExtensions() : nullptr;
    const zebCore::cString* first = extensions != nullptr && extensions->size() > 0 ? extensions->get(0) : nullptr;
    mSavePanel->setRequiredFileType(first != nullptr ? first->toStdString() : std::string());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeFileChooser, ZEB_NO_FACTORY, zebCore::cObject,
                 zebCore::cSelectionListListener<zebCore::cObject*>)
