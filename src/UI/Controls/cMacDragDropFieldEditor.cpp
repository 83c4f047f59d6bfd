#include "UI/Controls/cMacDragDropFieldEditor.h"

#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitWindow.h"
#include "UI/Controls/cMacTextField.h"
#include "UI/Controls/cTextField.h"

namespace zebUI {

cMacDragDropFieldEditor::cMacDragDropFieldEditor()
{
    registerForDraggedTypes({zebPlatform::KitPasteboardType::FILENAMES});
}

cMacTextField* cMacDragDropFieldEditor::getMacTextField() const
{
    return static_cast<cMacTextField*>(mMacTextField.lock().get());
}

void cMacDragDropFieldEditor::setMacTextField(cMacTextField* field)
{
    if (field == nullptr)
        mMacTextField.reset();
    else
        mMacTextField = field->shared_from_this();
}

unsigned cMacDragDropFieldEditor::draggingEntered(const zebPlatform::KitDraggingInfo& info)
{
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

void cMacDragDropFieldEditor::attachTo(zebPlatform::KitWindow& window)
{
    if (window.hasFieldEditorProvider())
        return;
    auto editor = std::make_shared<cMacDragDropFieldEditor>();
    window.setFieldEditorProvider(
        [editor](zebPlatform::KitWindow&, zebPlatform::KitView* object) -> std::shared_ptr<zebPlatform::KitFieldEditor> {
            auto* field = dynamic_cast<cMacTextField*>(object);
            if (field == nullptr || field->getTextField() == nullptr ||
                field->getTextField()->getDragDropOptions() == nullptr)
                return nullptr;
            editor->setMacTextField(field);
            return editor;
        });
}

} // namespace zebUI
