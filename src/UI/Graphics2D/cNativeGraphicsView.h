#pragma once

#include "UI/Component/cNativeComponent.h"

namespace zebUI {

class cGraphicsView;

// The common base of the peers of graphics views: their pointer events are counted from the
// view's lower-left corner; repaints behave as every peer's (requests from other threads go
// to the main thread).
class cNativeGraphicsView : public cNativeComponent
{
public:
    ZEB_DECLARE_CLASS(cNativeGraphicsView)

    explicit cNativeGraphicsView(cGraphicsView* view);
    ~cNativeGraphicsView() override;
};

} // namespace zebUI
