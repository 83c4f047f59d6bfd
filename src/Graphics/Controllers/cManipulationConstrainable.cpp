/*
 * Stores a manipulation constraint and tells property listeners when another one replaces it.
 */
#include "Graphics/Controllers/cManipulationConstrainable.h"

namespace zebGraphics {

cManipulationConstrainable::cManipulationConstrainable()
    : mConstraint(cManipulationConstraint::XYZ_AXIS.get())
{
}

cManipulationConstrainable::~cManipulationConstrainable() = default;

bool cManipulationConstrainable::setManipulationConstraint(const cManipulationConstraint* constraint)
{
    if (constraint == nullptr)
        return false;
    // Setting the constant already held succeeds without an event.
    if (constraint == mConstraint.get())
        return true;
    // Keeps the former constraint held until the event carrying it as the old value has been
    // fired.
    zebTypes::tPointer<const cManipulationConstraint> old(mConstraint.get());
    mConstraint = constraint;
    firePropertyChange(MANIPULATION_CONSTRAINT_PROPERTY, old.get(), constraint);
    return true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cManipulationConstrainable, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cManipulationConstrainable, MANIPULATION_CONSTRAINT_PROPERTY,
                    "manipulation constraint", zebGraphics::cManipulationConstraint, nullptr, nullptr)
