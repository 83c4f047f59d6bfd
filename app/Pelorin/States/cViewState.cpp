#include "Pelorin/States/cViewState.h"

namespace Pelorin {

cViewState::cViewState()
    : cViewState(cViewTemplateType::FULL_VIEW)
{
}

cViewState::cViewState(const cViewTemplateType* view)
    : mView(view)
{
}

cViewState::~cViewState() = default;

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cViewState, ZEB_FACTORY(Pelorin::cViewState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, VIEW_PROPERTY, "view", Pelorin::cViewTemplateType, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, CROSS_SECTION_VIEW_PROPERTY, "cross section view", Pelorin::cViewType,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, TOUCH_VIEW_PROPERTY, "touch view", Pelorin::cTouchViewTemplateType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cViewState, TOUCH_EXPANDED_VIEW_PROPERTY, "touch expanded view", Pelorin::cViewType,
                    nullptr, nullptr)
