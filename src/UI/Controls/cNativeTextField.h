#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cTextFieldListener.h"
#include "UI/Menus/cClipboard.h"

namespace zebPlatform {
class KitFieldEditor;
class KitTextField;
}

namespace zebUI {

class cTextField;

// The peer of a text field: a cMacTextField 22 points high that shows the model's text and
// placeholder, takes dropped file names while the model has drag-drop options, breaks lines
// as the model says, and is editable exactly while the model is enabled. Its delegate writes
// each edit into the model. As the component's clipboard it sends cut, copy, paste and select
// all to the view's field editor, which does nothing while the field is not edited.
class cNativeTextField : public cNativeComponent, public cClipboard, public cTextFieldListener
{
public:
    ZEB_DECLARE_CLASS(cNativeTextField)

    explicit cNativeTextField(cTextField* field);
    ~cNativeTextField() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
    void enabledChanged(zebCore::cPropertyChangeEvent* event) override;

    void cut() override;
    void copy() override;
    void paste() override;
    void selectAll() override;
    void deleteSelection() override {}
    // The clipboard's enabled flags are not kept up: every one stays false.

    void textChanged(zebCore::cPropertyChangeEvent* event) override;
    void placeHolderTextChanged(zebCore::cPropertyChangeEvent* event) override;
    void dragDropOptionsChanged(zebCore::cPropertyChangeEvent* event) override;
    void lineBreakModeChanged(zebCore::cPropertyChangeEvent* event) override;

protected:
    // The view as a kit text field, or null.
    zebPlatform::KitTextField* textFieldView() const;
    // The view's field editor while the field is edited, else null.
    zebPlatform::KitFieldEditor* currentEditor() const;
    // Registers the view for dropped file names while the model has drag-drop options.
    void updateDraggedTypes(zebPlatform::KitView* view);
};

} // namespace zebUI
