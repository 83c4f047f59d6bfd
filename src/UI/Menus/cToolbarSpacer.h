#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Menus/cToolbarItem.h"
#include "UI/Menus/cToolbarSpacerType.h"

namespace zebUI {

// An empty toolbar entry of a fixed kind: a fixed space, a flexible space or a separator.
class cToolbarSpacer : public cToolbarItem
{
public:
    ZEB_DECLARE_CLASS(cToolbarSpacer)

    explicit cToolbarSpacer(const cToolbarSpacerType* type);
    ~cToolbarSpacer() override;

    const cToolbarSpacerType* getType() const { return mType.get(); }

private:
    zebTypes::tPointer<const cToolbarSpacerType> mType;
};

} // namespace zebUI
