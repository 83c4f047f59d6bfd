#include "Pelorin/Identification/cIndexView.h"

namespace Pelorin {

cIndexView::cIndexView() = default;

cIndexView::~cIndexView() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIndexView, ZEB_FACTORY(Pelorin::cIndexView), zebUI::cPanel)
