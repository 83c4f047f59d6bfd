#pragma once

#include <string>

#include "Platform/Kit/KitColorPanel.h"

namespace zebUI {

// A colour list that can be locked against editing in the colour panel.
class cMacLockedColorList : public zebPlatform::KitColorList
{
public:
    // Editable until locked.
    explicit cMacLockedColorList(const std::string& name);
    bool isEditable() const override { return mIsEditable; }
    void setIsEditable(bool editable) { mIsEditable = editable; }

private:
    bool mIsEditable = true;
};

} // namespace zebUI
