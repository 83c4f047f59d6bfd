#pragma once

// Pointing at a view headless, as its peer reports the pointer: a place over a structure found
// as a user finds it, and the structure named there with no tool chosen and with each tool a
// user chooses.

#include <gtest/gtest.h>

#include <initializer_list>

#include "Core/Values/cNumber.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Overlay/cTextRegion.h"

namespace pointingTest {

// The pointer over a view: at (x, y) of the view, y down, a move or enter with no button,
// anything else with the left one; a move, enter or drag goes to the view's motion listeners,
// a press or release to its mouse listeners.
inline void pointer(zebUI::cComponent* view, const zebUI::cMouseEventType* type, int x, int y)
{
    using tType = zebUI::cMouseEventType;
    const bool motion = type == tType::MOVED.get() || type == tType::ENTERED.get() || type == tType::DRAGGED.get();
    const bool buttoned = type != tType::MOVED.get() && type != tType::ENTERED.get();
    zebTypes::tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
        view, new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(x, y), view->getBounds(), type,
        buttoned ? zebUI::cMouseButtonType::LEFT.get() : nullptr, false, false, false, false, false));
    if (motion)
        view->fireMouseMotionEvent(event);
    else
        view->fireMouseEvent(event);
}

// The first place of a walk over the view on a grid of the step, row by row, where the current
// structure is one; false when the walk meets none.
inline bool placeOverAStructure(zebUI::cComponent* view, const zebCore::cNumber<int>* current, int step, int& x, int& y)
{
    const int w = view->getBounds()->getSize()->x, h = view->getBounds()->getSize()->y;
    for (y = step; y < h; y += step)
        for (x = step; x < w; x += step) {
            pointer(view, zebUI::cMouseEventType::MOVED.get(), x, y);
            if (current->get() > 0)
                return true;
        }
    return false;
}

// With no tool chosen (as at start: the manager must have none yet), then with each tool that a
// user chooses by its key or button, in turn: the pointer moved off the body (to the view's
// corner) and back to (x, y) of the view publishes the structure there, and each region reads
// as shown.
inline void expectNamedUnderEachTool(Pelorin::cToolManager* tools, zebUI::cComponent* view,
                                     const zebCore::cNumber<int>* current, int x, int y, int structure,
                                     std::initializer_list<zebUI::cTextRegion*> regions)
{
    struct sCase
    {
        const char* tool;
        zebUI::cTool* chosen;
    };
    const sCase cases[] = {
        {"no tool", nullptr},
        {"Dissect", tools->getDissectTool()},
        {"Highlight", tools->getHighlightTool()},
        {"Move", tools->getMoveTool()},
        {"Rotate", tools->getRotateTool()},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.tool);
        // A tool chosen stays chosen: the case without one comes first.
        if (c.chosen == nullptr)
            ASSERT_EQ(tools->getSelectedTool(), nullptr);
        else
            ASSERT_TRUE(tools->selectTool(c.chosen));
        pointer(view, zebUI::cMouseEventType::MOVED.get(), 1, 1);
        EXPECT_EQ(current->get(), 0) << "off the body";
        pointer(view, zebUI::cMouseEventType::MOVED.get(), x, y);
        EXPECT_EQ(current->get(), structure) << "the structure under the pointer";
        for (const zebUI::cTextRegion* region : regions)
            EXPECT_TRUE(region->getEnabled()->get())
                << "the text \"" << (region->getText() != nullptr ? region->getText()->toStdString() : "") << "\" is shown";
    }
}

} // namespace pointingTest
