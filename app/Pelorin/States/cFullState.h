/*
 * Six boolean options share one pointer array, while the font, the dataset reference and the list
 * of states each have a pointer of their own. The named boolean accessors are thin wrappers that
 * pick a fixed slot, 0 to 5, and their setters run through one private helper. Getters hand out
 * the held object itself, not a copy, so a caller that changes the object changes this holder's
 * value too.
 */
#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Datasets/Data/cDatasetReference.h"
#include "Pelorin/States/cState.h"
#include "UI/Controls/cFont.h"

namespace Pelorin {

// A holder of option values, the current dataset's reference and a list of states, which the
// generic object readers can make by name; nothing builds, applies or captures it. A plain
// value.
class cFullState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cFullState)
    static const zebCore::cProperty* IDENTIFICATION_TEXT_FONT_PROPERTY;
    static const zebCore::cProperty* IDENTIFICATION_TEXT_ENABLED_PROPERTY;
    static const zebCore::cProperty* LESSON_DEVELOPMENT_ENABLED_PROPERTY;
    static const zebCore::cProperty* LEFT_STRUCTURES_ENABLED_PROPERTY;
    static const zebCore::cProperty* RIGHT_STRUCTURES_ENABLED_PROPERTY;
    static const zebCore::cProperty* UNILATERAL_STRUCTURES_ENABLED_PROPERTY;
    static const zebCore::cProperty* CONTINUOUS_CROSS_SECTION_LOADING_ENABLED_PROPERTY;
    static const zebCore::cProperty* CURRENT_DATASET_REFERENCE_PROPERTY;
    static const zebCore::cProperty* PELORIN_STATES_PROPERTY;

    using tStates = zebCore::cList<cState*>;

    cFullState();
    ~cFullState() override;

    // Setters store the object (the one held changes nothing); true.
    zebUI::cFont* getIdentificationTextFont() const { return mIdentificationTextFont.get(); }
    bool setIdentificationTextFont(zebUI::cFont* font);
    // The slot number is the only link between an option and its place in mFlags, so a getter and
    // its setter must name the same one: here both use 0. A getter returns null when its slot
    // holds nothing.
    zebCore::cBoolean* getIdentificationTextEnabled() const { return mFlags[0].get(); }
    bool setIdentificationTextEnabled(zebCore::cBoolean* flag) { return setFlag(0, flag); }
    zebCore::cBoolean* getLessonDevelopmentEnabled() const { return mFlags[1].get(); }
    bool setLessonDevelopmentEnabled(zebCore::cBoolean* flag) { return setFlag(1, flag); }
    zebCore::cBoolean* getLeftStructuresEnabled() const { return mFlags[2].get(); }
    bool setLeftStructuresEnabled(zebCore::cBoolean* flag) { return setFlag(2, flag); }
    zebCore::cBoolean* getRightStructuresEnabled() const { return mFlags[3].get(); }
    bool setRightStructuresEnabled(zebCore::cBoolean* flag) { return setFlag(3, flag); }
    zebCore::cBoolean* getUnilateralStructuresEnabled() const { return mFlags[4].get(); }
    bool setUnilateralStructuresEnabled(zebCore::cBoolean* flag) { return setFlag(4, flag); }
    zebCore::cBoolean* getContinuousCrossSectionLoadingEnabled() const { return mFlags[5].get(); }
    bool setContinuousCrossSectionLoadingEnabled(zebCore::cBoolean* flag) { return setFlag(5, flag); }
    zebImaging::cDatasetReference* getCurrentDatasetReference() const { return mCurrentDatasetReference.get(); }
    bool setCurrentDatasetReference(zebImaging::cDatasetReference* reference);
    tStates* getPelorinStates() const { return mStates.get(); }
    bool setPelorinStates(tStates* states);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cFullState(const cFullState&) = delete;
    cFullState& operator=(const cFullState&) = delete;

    // Sizes mFlags, so valid slots are 0 to 5. A further option needs this raised, a new slot
    // number in its accessors and a property record.
    static constexpr int FLAG_COUNT = 6;
    bool setFlag(int index, zebCore::cBoolean* flag);
    // The opposite direction of flagIndex: from a slot to its record. Both must follow the slot
    // order of the accessors, where slot 3, for instance, belongs to the right structures.
    static const zebCore::cProperty* flagRecord(int index);
    // The index of a boolean record, or -1.
    static int flagIndex(const zebCore::cProperty* property);

    zebTypes::tPointer<zebUI::cFont> mIdentificationTextFont;
    zebTypes::tPointer<zebCore::cBoolean> mFlags[FLAG_COUNT];
    zebTypes::tPointer<zebImaging::cDatasetReference> mCurrentDatasetReference;
    // The list object itself is held, so entries added through getPelorinStates show up here
    // without a call to the setter.
    zebTypes::tPointer<tStates> mStates;
};

} // namespace Pelorin
