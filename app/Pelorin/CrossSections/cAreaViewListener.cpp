/*
 * Turns component events on a view into two plain callbacks, one for bounds and one for
 * visibility. Either callback may be empty, and each handler tests its own before calling it.
 */
#include "Pelorin/CrossSections/cAreaViewListener.h"

namespace Pelorin {

cAreaViewListener::cAreaViewListener(tBoundsChanged boundsChanged, tVisibilityChanged visibilityChanged)
    : mBoundsChanged(std::move(boundsChanged))
    , mVisibilityChanged(std::move(visibilityChanged))
{
    setLocationListenerEnabled(true);
    setSizeListenerEnabled(true);
    setBoundsAdjustingListenerEnabled(true);
    setEffectiveVisibleListenerEnabled(true);
}

cAreaViewListener::~cAreaViewListener() = default;

void cAreaViewListener::locationChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mBoundsChanged)
        mBoundsChanged(false);
}

void cAreaViewListener::sizeChanged(zebCore::cPropertyChangeEvent* event)
{
    // Only this handler passes true; a move or a change of the adjusting flag reports false, as
    // the size stayed the same.
    if (mBoundsChanged && !isFontEvent(event))
        mBoundsChanged(true);
}

void cAreaViewListener::boundsAdjustingChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mBoundsChanged)
        mBoundsChanged(false);
}

void cAreaViewListener::effectiveVisibleChanged(zebCore::cPropertyChangeEvent* event)
{
    if (mVisibilityChanged)
        mVisibilityChanged();
}

// Emptying the functions also destroys whatever they captured; events that still arrive then find
// them empty and do nothing.
void cAreaViewListener::detach()
{
    mBoundsChanged = nullptr;
    mVisibilityChanged = nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cAreaViewListener, ZEB_NO_FACTORY, zebUI::cComponentListener)
