#pragma once

#include <memory>

#include "Platform/Kit/KitFieldEditor.h"

namespace zebUI {

class cMacTextField;

// The field editor a window lends to text fields that take dropped files: it hands a drag
// over it to the field it edits, so that a file dropped on a field being edited is taken as
// on a field that is not. The window's delegate lends it.
class cMacDragDropFieldEditor : public zebPlatform::KitFieldEditor
{
public:
    cMacDragDropFieldEditor();

    cMacTextField* getMacTextField() const;
    void setMacTextField(cMacTextField* field);

    unsigned draggingEntered(const zebPlatform::KitDraggingInfo& info) override;
    unsigned draggingUpdated(const zebPlatform::KitDraggingInfo& info) override;
    bool prepareForDragOperation(const zebPlatform::KitDraggingInfo& info) override;
    bool performDragOperation(const zebPlatform::KitDraggingInfo& info) override;
    void draggingEnded(const zebPlatform::KitDraggingInfo& info) override {}

private:
    std::weak_ptr<zebPlatform::KitView> mMacTextField;
};

} // namespace zebUI
