#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"

namespace zebSomadex {

class cAnatomicalStructure;

// One labelled side of an anatomical structure: the label value that the label volume
// stores for its voxels (its identifier), the id of the structure it shows and the side it
// covers. The structure itself is resolved by the database holding the object. Equality is
// identity: compare identifiers by their values.
class cAnatomicalStructureIdentifiableObject : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObject)
    static const zebCore::cProperty* ID_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_ID_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_PROPERTY;
    static const zebCore::cProperty* SIDE_PROPERTY;

    // Sides, bits of one mask. BOTH_SIDES is one object for the left and the right side;
    // ALL_SIDES is a lookup mask only.
    static constexpr int LEFT_SIDE = 1;
    static constexpr int RIGHT_SIDE = 2;
    static constexpr int BOTH_SIDES = 3;
    static constexpr int UNILATERAL_SIDE = 4;
    static constexpr int ALL_SIDES = 7;

    cAnatomicalStructureIdentifiableObject();
    cAnatomicalStructureIdentifiableObject(const int& id, const int& structureId);
    ~cAnatomicalStructureIdentifiableObject() override;

    // The structure's name with " - Left" or " - Right" for a one-sided object; without a
    // named structure the structure id, without that the class short name.
    zebCore::cStringBase toString() const override;

    zebCore::cNumber<int>* getId() const { return mId.get(); }
    bool setId(zebCore::cNumber<int>* id);
    zebCore::cNumber<int>* getAnatomicalStructureId() const { return mAnatomicalStructureId.get(); }
    bool setAnatomicalStructureId(zebCore::cNumber<int>* id);
    cAnatomicalStructure* getAnatomicalStructure() const { return mAnatomicalStructure.get(); }
    bool setAnatomicalStructure(cAnatomicalStructure* structure);
    int getSide() const { return mSide; }
    // Only 1 to 4 are sides (false otherwise, the side kept).
    bool setSide(const int& side);
    // "left", "right" and "both" in any case; every other text (and null) is unilateral.
    bool parseSide(const zebCore::cString* text);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mId;
    zebTypes::tPointer<zebCore::cNumber<int>> mAnatomicalStructureId;
    zebTypes::tPointer<cAnatomicalStructure> mAnatomicalStructure;
    int mSide = UNILATERAL_SIDE;
};

} // namespace zebSomadex
