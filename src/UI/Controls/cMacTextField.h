#pragma once

#include "Core/Objects/tPointer.h"
#include "IO/Files/cFile.h"
#include "Platform/Kit/KitTextField.h"

namespace zebUI {

class cTextField;

// The view of a text field. As a drop destination it takes only file names, and only while
// its model has drag-drop options: with filters, the first dragged file must pass one. A drop
// hands the first file (a folder's path ending in "/") to the options as their dropped file;
// the field's text stays as it is.
class cMacTextField : public zebPlatform::KitTextField
{
public:
    cMacTextField(cTextField* field, const zebPlatform::KitRect& frame);

    cTextField* getTextField() const { return mTextField; }
    // What the drag that entered last was told (copy or none).
    unsigned dragOperation() const { return mDragOperation; }

    unsigned draggingEntered(const zebPlatform::KitDraggingInfo& info) override;
    unsigned draggingUpdated(const zebPlatform::KitDraggingInfo& info) override;
    void draggingEnded(const zebPlatform::KitDraggingInfo& info) override;
    bool prepareForDragOperation(const zebPlatform::KitDraggingInfo& info) override;
    bool performDragOperation(const zebPlatform::KitDraggingInfo& info) override;

    // The first file of a drag of file names, or null: a path naming an existing folder gets
    // a trailing "/".
    static zebTypes::tPointer<zebIO::cFile> firstDraggedFile(const zebPlatform::KitDraggingInfo& info);

private:
    bool takesFileDrops(const zebPlatform::KitDraggingInfo& info) const;

    cTextField* mTextField;
    unsigned mDragOperation = zebPlatform::KitDragOperation::NONE;
};

} // namespace zebUI
