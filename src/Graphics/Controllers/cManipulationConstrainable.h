/*
 * Gives derived classes a manipulation constraint they can read without a null check, since the
 * constructor sets one and the setter is the only way to change it.
 */
#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Controllers/cManipulationConstraint.h"

namespace zebGraphics {

// Holds one manipulation constraint (XYZ_AXIS at first, never null).
class cManipulationConstrainable : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cManipulationConstrainable)
    static const zebCore::cProperty* MANIPULATION_CONSTRAINT_PROPERTY;

    ~cManipulationConstrainable() override;

    const cManipulationConstraint* getManipulationConstraint() const { return mConstraint.get(); }
    // Refuses null; fires MANIPULATION_CONSTRAINT_PROPERTY for another constant.
    bool setManipulationConstraint(const cManipulationConstraint* constraint);

protected:
    // Protected, so the class is created only as the base of another.
    cManipulationConstrainable();

private:
    // With these deleted, a derived class gets no implicit copying either.
    cManipulationConstrainable(const cManipulationConstrainable&) = delete;
    cManipulationConstrainable& operator=(const cManipulationConstrainable&) = delete;

    zebTypes::tPointer<const cManipulationConstraint> mConstraint;
};

} // namespace zebGraphics
