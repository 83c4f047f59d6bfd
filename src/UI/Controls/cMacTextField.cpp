/*
 * Decides whether a dragged file may be dropped on a text field and delivers it to the model's
 * drag-drop options. The decision is made once, on entry, and stored; the update and prepare steps
 * only read it. The drop itself checks the conditions again and fetches the file anew.
 */
#include "UI/Controls/cMacTextField.h"

#include "IO/Locations/cUNCPath.h"
#include "Platform/Kit/KitPasteboard.h"
#include "UI/Controls/cTextField.h"

namespace zebUI {

namespace KitDragOperation = zebPlatform::KitDragOperation;

cMacTextField::cMacTextField(cTextField* field, const zebPlatform::KitRect& frame)
    : KitTextField(frame)
    , mTextField(field)
{
}

bool cMacTextField::takesFileDrops(const zebPlatform::KitDraggingInfo& info) const
{
    return info.pasteboard && info.pasteboard->hasType(zebPlatform::KitPasteboardType::FILENAMES) &&
           mTextField != nullptr && mTextField->getDragDropOptions() != nullptr;
}

zebTypes::tPointer<zebIO::cFile> cMacTextField::firstDraggedFile(const zebPlatform::KitDraggingInfo& info)
{
    if (!info.pasteboard || info.pasteboard->filenames().empty())
        return nullptr;
    std::string path = info.pasteboard->filenames().front();
    zebTypes::tPointer<zebIO::cFile> file(new zebIO::cFile(zebIO::cUNCPath(zebCore::cString(path))));
    // An existing folder "/tmp/docs" becomes "/tmp/docs/"; a path already ending in "/" or naming
    // a plain file is left alone.
    if (!path.empty() && path.back() != '/' && file->isDirectory())
        file = new zebIO::cFile(zebIO::cUNCPath(zebCore::cString(path + "/")));
    return file;
}

unsigned cMacTextField::draggingEntered(const zebPlatform::KitDraggingInfo& info)
{
    // Reset first, so a refused drag does not inherit the copy answer of an earlier one.
    mDragOperation = KitDragOperation::NONE;
    if (!takesFileDrops(info))
        return mDragOperation;
    zebCore::cArrayList<cExtensionFileFilter*>* filters = mTextField->getDragDropOptions()->getFileFilters();
    // Without filters any drag of file names is taken, and the file is not looked at here.
    if (filters == nullptr || filters->getSize()->get() <= 0) {
        mDragOperation = KitDragOperation::COPY;
        return mDragOperation;
    }
    zebTypes::tPointer<zebIO::cFile> file = firstDraggedFile(info);
    if (!file)
        return mDragOperation;
    const int count = filters->getSize()->get();
    // One accepting filter is enough, and null entries are skipped. Further dragged files are not
    // tested.
    for (int i = 0; i < count; ++i)
        if (cExtensionFileFilter* filter = filters->get(i); filter != nullptr && filter->accept(file.get())) {
            mDragOperation = KitDragOperation::COPY;
            break;
        }
    return mDragOperation;
}

unsigned cMacTextField::draggingUpdated(const zebPlatform::KitDraggingInfo&)
{
    return mDragOperation;
}

// The stored answer is left as it is, so dragOperation() still tells it after the drag.
void cMacTextField::draggingEnded(const zebPlatform::KitDraggingInfo&) {}

bool cMacTextField::prepareForDragOperation(const zebPlatform::KitDraggingInfo&)
{
    return mDragOperation != KitDragOperation::NONE;
}

bool cMacTextField::performDragOperation(const zebPlatform::KitDraggingInfo& info)
{
    // The options may have gone since the entry. The filters are not asked again, so this relies
    // on prepareForDragOperation having been honoured.
    if (!takesFileDrops(info))
        return false;
    zebTypes::tPointer<zebIO::cFile> file = firstDraggedFile(info);
    if (!file)
        return false;
    // Holds the model in case a reaction to the dropped file releases it.
    zebTypes::tPointer<cTextField> keep(mTextField);
    mTextField->getDragDropOptions()->setDroppedFile(file.get());
    return true;
}

} // namespace zebUI
