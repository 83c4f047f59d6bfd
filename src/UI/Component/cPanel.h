#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

// The plain concrete container, with a plain view as its peer.
class cPanel : public cContainer
{
public:
    ZEB_DECLARE_CLASS(cPanel)

    cPanel();
    // For subclasses that make another peer themselves: no peer here (the tag is not read).
    explicit cPanel(const int& noPeer);
    ~cPanel() override;
};

} // namespace zebUI
