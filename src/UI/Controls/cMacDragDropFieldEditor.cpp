/*
 * Forwards the steps of a file drag over the field editor to the text field being edited, so the
 * field alone decides. The field is held weakly: once it is gone, drags are refused.
 */
#include "UI/Controls/cMacDragDropFieldEditor.h"

#include "Platform/Kit/KitPasteboard.h"
#include "UI/Controls/cMacTextField.h"

namespace zebUI {

cMacDragDropFieldEditor::cMacDragDropFieldEditor()
{
    registerForDraggedTypes({zebPlatform::KitPasteboardType::FILENAMES});
}

cMacTextField* cMacDragDropFieldEditor::getMacTextField() const
{
    // The unchecked cast relies on setMacTextField being the one place that fills the pointer. The
    // result does not keep the field alive.
    return static_cast<cMacTextField*>(mMacTextField.lock().get());
}

void cMacDragDropFieldEditor::setMacTextField(cMacTextField* field)
{
    // shared_from_this needs a field already owned by a shared pointer, so this cannot be called
    // from the field's constructor.
    if (field == nullptr)
        mMacTextField.reset();
    else
        mMacTextField = field->shared_from_this();
}

unsigned cMacDragDropFieldEditor::draggingEntered(const zebPlatform::KitDraggingInfo& info)
{
    // The locked pointer keeps the field alive until the call returns.
    const auto field = mMacTextField.lock();
    return field ? field->draggingEntered(info) : zebPlatform::KitDragOperation::NONE;
}

unsigned cMacDragDropFieldEditor::draggingUpdated(const zebPlatform::KitDraggingInfo& info)
{
    const auto field = mMacTextField.lock();
    return field ? field->draggingUpdated(info) : zebPlatform::KitDragOperation::NONE;
}

bool cMacDragDropFieldEditor::prepareForDragOperation(const zebPlatform::KitDraggingInfo& info)
{
    const auto field = mMacTextField.lock();
    return field && field->prepareForDragOperation(info);
}

bool cMacDragDropFieldEditor::performDragOperation(const zebPlatform::KitDraggingInfo& info)
{
    const auto field = mMacTextField.lock();
    return field && field->performDragOperation(info);
}

} // namespace zebUI
