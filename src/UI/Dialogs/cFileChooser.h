#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cUNCPath.h"
#include "UI/Application/cExtensionFileFilter.h"

namespace zebUI {

class cComponent;
class cFileChooserType;
class cNativeFileChooser;
class cUserOptionType;

// Asks the user for files: existing ones to open, a name to save to, or folders, over an
// owner component (as a sheet on its window) or application-modal. Filters list the
// extensions offered; after an "ok" answer the chosen files and the filter that matches the
// chosen file are read from the chooser. Reusable; the files of the last accepted dialog stay
// until the next one is accepted. Main thread only: worker threads use cThreadedFileChooser.
class cFileChooser : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cFileChooser)
    static const zebCore::cProperty* MULTI_SELECT_ENABLED_PROPERTY;
    static const zebCore::cProperty* FILTERS_PROPERTY;
    static const zebCore::cProperty* ACCESSORY_COMPONENT_PROPERTY;

    // One file at a time, no filter, no accessory; with its peer.
    cFileChooser();
    ~cFileChooser() override;

    // Setters: the object held already changes nothing (true); another replaces it and fires
    // the property change. Null is refused (false) but for the accessory.
    zebCore::cBoolean* getMultiSelectEnabled() const { return mMultiSelectEnabled.get(); }
    bool setMultiSelectEnabled(zebCore::cBoolean* enabled);
    // Filters are added to the list this answers.
    zebCore::cList<cExtensionFileFilter*>* getFilters() const { return mFilters.get(); }
    bool setFilters(zebCore::cList<cExtensionFileFilter*>* filters);
    // Shown under a folder dialog.
    cComponent* getAccessoryComponent() const { return mAccessoryComponent.get(); }
    bool setAccessoryComponent(cComponent* component);

    // The files chosen in the last accepted dialog (owned by the chooser).
    zebCore::cArrayList<zebIO::cFile*>* getSelectedFiles() const { return mSelectedFiles.get(); }
    // The filter of the current list at the index the last dialog recorded; null when it
    // recorded none or the index lies outside the list.
    cExtensionFileFilter* getSelectedFilter() const;
    cNativeFileChooser* getNativeFileChooser() const { return mNativeFileChooser.get(); }

    // Each answers "ok" or "cancel". The owner (may be null) is the component over whose
    // window the dialog is a sheet; the initial path (may be null) proposes a folder and name.
    virtual const cUserOptionType* showOpenDialog(cComponent* owner);
    virtual const cUserOptionType* showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath);
    // The name is not used by the dialog.
    virtual const cUserOptionType* showDirectoryDialog(const zebCore::cString* name, cComponent* owner);
    // By type: open, save (without initial path; the name is not used), else the folder
    // dialog with the name.
    const cUserOptionType* showDialog(const cFileChooserType* type, const zebCore::cString* name, cComponent* owner);
    const cUserOptionType* showDialog(const cFileChooserType* type, cComponent* owner);

private:
    zebTypes::tPointer<zebCore::cBoolean> mMultiSelectEnabled;
    zebTypes::tPointer<zebCore::cList<cExtensionFileFilter*>> mFilters;
    zebTypes::tPointer<cComponent> mAccessoryComponent;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cFile*>> mSelectedFiles;
    zebTypes::tPointer<cNativeFileChooser> mNativeFileChooser;
};

} // namespace zebUI
