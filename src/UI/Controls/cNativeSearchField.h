#pragma once

#include "UI/Controls/cNativeTextField.h"

namespace zebUI {

class cSearchField;

// The peer of a search field: a kit search field (no drops, no line-break mode, editable
// whatever the model's enabled state says) exactly as high as its cell and at least as wide;
// everything else is the text field peer's.
class cNativeSearchField : public cNativeTextField
{
public:
    ZEB_DECLARE_CLASS(cNativeSearchField)

    explicit cNativeSearchField(cSearchField* field);
    ~cNativeSearchField() override;

    std::shared_ptr<zebPlatform::KitView> createNativeView() override;
};

} // namespace zebUI
