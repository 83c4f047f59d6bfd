/*
 * Connects a separator's property events to the callbacks of cSeparatorListener by means of a
 * constant table. The inner change listener receives the events, and the table's rows tell the
 * adaptor which callback and which enabling bit belong to each.
 */
#include "UI/Controls/cSeparatorListener.h"

#include "UI/Controls/cSeparator.h"

namespace zebUI {

// The modifiable route goes with the modifiable entry in the colour row; the orientation row needs
// no extra route.
class cSeparatorListener::cSeparatorListenerChangeListener final
    : public cListenerAdaptorChangeListener<cSeparatorListener, cSeparator>,
      public cModifiableRoute<cSeparatorListener::cSeparatorListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cSeparatorListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace separatorListenerFile {
namespace {

using tRow = cSeparatorListener::Adaptor::tRow;

// Rows hold the address of each property pointer, not its value, so the array can be a
// compile-time constant although the properties are defined in another source file.
constexpr tRow ROWS[] = {
    tRow::value<&cSeparator::getColor>(&cSeparator::COLOR_PROPERTY)
        .changed(cSeparatorListener::COLOR, &cSeparatorListener::colorChanged)
        .modifiable(cSeparatorListener::COLOR_MODIFIABLE, &cSeparatorListener::colorModifiableChange),
    tRow::plain(&cSeparator::ORIENTATION_PROPERTY)
        .changed(cSeparatorListener::ORIENTATION, &cSeparatorListener::orientationChanged),
};

} // namespace
} // namespace separatorListenerFile

constinit const cSeparatorListener::Adaptor::tTable cSeparatorListener::TABLE{.rows = separatorListenerFile::ROWS};

cSeparatorListener::cSeparatorListener()
    : Adaptor(TABLE, new cSeparatorListenerChangeListener(this))
{
}

cSeparatorListener::~cSeparatorListener()
{
    // Detaches while the callbacks of this class can still be called on a complete object.
    setSeparator(nullptr);
}

void cSeparatorListener::setSeparator(cSeparator* separator)
{
    Adaptor::retarget(separator);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSeparatorListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cSeparatorListener::cSeparatorListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
