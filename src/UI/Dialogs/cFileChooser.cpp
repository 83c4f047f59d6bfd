/*
 * Holds the settings and results of a file dialog and hands the dialog itself to a native peer.
 * The show methods pass their arguments to that peer and return its answer; the peer also records
 * which filter was selected, and getSelectedFilter looks that index up in the present filter list.
 */
#include "UI/Dialogs/cFileChooser.h"

#include "UI/Component/cComponent.h"
#include "UI/Dialogs/cFileChooserType.h"
#include "UI/Dialogs/cNativeFileChooser.h"
#include "UI/Dialogs/cUserOptionType.h"

namespace zebUI {

cFileChooser::cFileChooser()
    : mMultiSelectEnabled(new zebCore::cBoolean(false))
    , mFilters(new zebCore::cArrayList<cExtensionFileFilter*>())
    , mSelectedFiles(new zebCore::cArrayList<zebIO::cFile*>())
    , mNativeFileChooser(new cNativeFileChooser(this))
{
}

cFileChooser::~cFileChooser()
{
    // The peer goes first, while the accessory, files, filters and flag it was built to work with
    // still exist.
    mNativeFileChooser = nullptr;
    mAccessoryComponent = nullptr;
    mSelectedFiles = nullptr;
    mFilters = nullptr;
    mMultiSelectEnabled = nullptr;
}

bool cFileChooser::setMultiSelectEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, MULTI_SELECT_ENABLED_PROPERTY, mMultiSelectEnabled, enabled);
}

bool cFileChooser::setFilters(zebCore::cList<cExtensionFileFilter*>* filters)
{
    return setNonNullObjectProperty(this, FILTERS_PROPERTY, mFilters, filters);
}

bool cFileChooser::setAccessoryComponent(cComponent* component)
{
    // Unlike the two setters above, this one accepts null, which removes the accessory.
    return setObjectProperty(this, ACCESSORY_COMPONENT_PROPERTY, mAccessoryComponent, component);
}

cExtensionFileFilter* cFileChooser::getSelectedFilter() const
{
    const int index = mNativeFileChooser->getSelectedFilterIndex();
    // The list may have been changed since the dialog recorded the index, so it is checked again
    // here. With two filters, index 1 gives the second one, while 2 or a negative index gives
    // null.
    if (index < 0 || index >= mFilters->size())
        return nullptr;
    return mFilters->get(index);
}

const cUserOptionType* cFileChooser::showOpenDialog(cComponent* owner)
{
    return mNativeFileChooser->showOpenDialog(owner);
}

const cUserOptionType* cFileChooser::showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath)
{
    return mNativeFileChooser->showSaveDialog(owner, initialPath);
}

const cUserOptionType* cFileChooser::showDirectoryDialog(const zebCore::cString* name, cComponent* owner)
{
    return mNativeFileChooser->showDirectoryDialog(name, owner);
}

const cUserOptionType* cFileChooser::showDialog(const cFileChooserType* type, const zebCore::cString* name,
                                                cComponent* owner)
{
    // Types are compared by identity with the registered constants. The calls go to virtual
    // methods, so a subclass that overrides them changes this method too.
    if (type == cFileChooserType::OPEN.get())
        return showOpenDialog(owner);
    if (type == cFileChooserType::SAVE_AS.get())
        return showSaveDialog(owner, nullptr);
    // Reached by any type that is neither OPEN nor SAVE_AS, so DIRECTORY and a null type both end
    // in the folder dialog.
    return showDirectoryDialog(name, owner);
}

const cUserOptionType* cFileChooser::showDialog(const cFileChooserType* type, cComponent* owner)
{
    // This string lives on the stack, so the pointer to it is good only until the call returns.
    const zebCore::cString empty;
    return showDialog(type, &empty, owner);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFileChooser, ZEB_FACTORY(zebUI::cFileChooser), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebUI::cFileChooser, MULTI_SELECT_ENABLED_PROPERTY, "multi select enabled", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFileChooser, FILTERS_PROPERTY, "filters", zebCore::cList<zebUI::cExtensionFileFilter*>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cFileChooser, ACCESSORY_COMPONENT_PROPERTY, "accessory component", zebUI::cComponent,
                    nullptr, nullptr)
