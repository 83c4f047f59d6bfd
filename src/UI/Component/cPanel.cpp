/*
 * The default constructor attaches a cNativePanel as peer, while the tagged one leaves the panel
 * without a peer.
 */
#include "UI/Component/cPanel.h"

#include "UI/Component/cNativeContainer.h"

namespace zebUI {

cPanel::cPanel()
    : cContainer(false)
{
    setNativeComponent(new cNativePanel(this));
}

cPanel::cPanel(const int&)
    : cContainer(false)
{
}

cPanel::~cPanel() = default;

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cPanel, ZEB_FACTORY(zebUI::cPanel), zebUI::cContainer)
