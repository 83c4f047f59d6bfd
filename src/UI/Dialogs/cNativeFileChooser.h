#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"

namespace zebPlatform {
class KitSavePanel;
class KitWindow;
} // namespace zebPlatform

namespace zebUI {

class cComponent;
class cExtensionFileFilter;
class cFileChooser;
class cPanel;
class cUserOptionType;

// The peer of a file chooser: runs its three dialogs with the kit's open and save panels, as
// a sheet on the owner's window or application-modally, offers the model's filters, writes
// the chosen files back into the model and records which filter matches the chosen file.
// While a save dialog runs it follows the format the user picks (the first extension of that
// filter becomes the required one). Main thread only.
class cNativeFileChooser : public virtual zebCore::cObject, public zebCore::cSelectionListListener<zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cNativeFileChooser)

    // The model owns the peer; the peer refers to it without owning it.
    explicit cNativeFileChooser(cFileChooser* chooser);
    ~cNativeFileChooser() override;

    const cUserOptionType* showOpenDialog(cComponent* owner);
    const cUserOptionType* showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath);
    // The name is not used.
    const cUserOptionType* showDirectoryDialog(const zebCore::cString* name, cComponent* owner);

    // The index in the model's filters of the filter that matched the last accepted file; -1
    // when none did or no dialog was accepted since the last one started.
    int getSelectedFilterIndex() const { return mSelectedFilterIndex; }
    // The panel of the save dialog that runs, or null.
    zebPlatform::KitSavePanel* getSavePanel() const { return mSavePanel; }
    // The panel of the format choice while a save dialog with two filters or more runs.
    cPanel* getFormatAccessory() const { return mFormatAccessory.get(); }

    // The user picked another format while a save dialog runs.
    void selectedIndexChanged(zebCore::cPropertyChangeEvent* event) override;

    // The kit window of the owner: a window's own, else the window of the component's view;
    // none without owner or peer.
    static zebPlatform::KitWindow* getOwnerWindow(cComponent* owner);

private:
    // The filter's extensions in order, each without a leading "."; none for null.
    static std::vector<std::string> extensionsOf(const cExtensionFileFilter* filter);
    // The extensions of every filter in order, each without a leading ".".
    std::vector<std::string> allowedFileTypes() const;
    // The allowed types (only when there are any, and then no others) and the filters as the
    // panel offers them.
    void offerFilters(zebPlatform::KitSavePanel& panel) const;
    // Runs the panel as a sheet of the window, or application-modal without one; the event
    // collection of the application pauses meanwhile. True when the user accepted.
    bool runPanel(zebPlatform::KitSavePanel& panel, zebPlatform::KitWindow* window, const std::string& directory,
                  const std::string& name, bool openPanelDelegate);
    // After an accepted dialog: the working directory becomes the panel's folder, the paths
    // become the selected files, and the filter index is taken from the chosen file.
    void accept(const zebPlatform::KitSavePanel& panel, const std::vector<std::string>& paths,
                const std::string& filename);
    // The index of the first filter listing the file's extension exactly; -1 when none does.
    int filterIndexOf(const std::string& filename) const;
    // The label and combo box of the formats (null with fewer than two filters).
    void buildFormatAccessory();
    // The required file type of the save panel from the filter at the index.
    void applyFormat(int index);
    // The user picked the format at the index in the desktop's dialog: the format choice
    // follows (and sets the required file type).
    void pickFormat(int index);

    cFileChooser* mChooser;
    zebPlatform::KitSavePanel* mSavePanel = nullptr;
    int mSelectedFilterIndex = -1;
    zebTypes::tPointer<cPanel> mFormatAccessory;
    zebTypes::tPointer<zebCore::cSelectionList<zebCore::cObject*>> mFormats;
};

} // namespace zebUI
