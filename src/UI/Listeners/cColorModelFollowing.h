#pragma once

#include "Utilities/Models/cColorModel.h"

namespace zebUI {

// The colour model whose colour events an adaptor's change listener hears now: not retained
// (the followed pane holds it, and the subscription moves whenever it is replaced), or none.
class cColorModelFollowing
{
public:
    // Leaves the model followed so far and joins this one (null: none).
    void follow(zebUtilities::cColorModel* model, zebUtilities::cColorEventListener* listener)
    {
        if (model == mFollowed)
            return;
        if (mFollowed != nullptr)
            mFollowed->removeColorEventListener(listener);
        mFollowed = model;
        if (model != nullptr)
            model->addColorEventListener(listener);
    }

private:
    zebUtilities::cColorModel* mFollowed = nullptr;
};

} // namespace zebUI
