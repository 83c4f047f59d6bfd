#pragma once

#include "Math/Tuples/cDimension.h"
#include "UI/Component/cContainer.h"
#include "UI/Component/cPanel.h"
#include "UI/Layout/cBorderLayoutManager.h"

namespace Pelorin {

// The popups' rows of choices: the buttons in the centre of a border-laid row, after an inset
// of 13 points on the left.
inline void placeChoicesAfterInset(zebUI::cContainer* row, zebUI::cPanel* buttons)
{
    buttons->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    row->getComponents()->add(buttons);
    auto* spacer = new zebUI::cPanel();
    spacer->setUserMinimumSize(new zebMath::cDimension2<int>(13, 0));
    spacer->setConstraint(zebUI::cBorderLayoutLocation::WEST);
    row->getComponents()->add(spacer);
}

} // namespace Pelorin
