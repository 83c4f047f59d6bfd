/*
 * Holds a set of optional settings, a dataset reference and a list of saved states, reachable by
 * property record. The boolean settings share one array: flagRecord maps an index to its record,
 * flagIndex searches the other way, and the generic getter and setter use the index found. Every
 * setter passes its record and member to the event producer. Records that match nothing here go on
 * to the base class.
 */
#include "Pelorin/States/cFullState.h"

#include "Core/Events/cEventProducer.h"

namespace Pelorin {

cFullState::cFullState() = default;

cFullState::~cFullState() = default;

bool cFullState::setIdentificationTextFont(zebUI::cFont* font)
{
    return zebCore::cEventProducer::setObjectProperty(this, IDENTIFICATION_TEXT_FONT_PROPERTY, mIdentificationTextFont,
                                                      font);
}

// The position in this table ties a record to its slot in mFlags.
// RIGHT_STRUCTURES_ENABLED_PROPERTY is fourth, so index 3 stands for it and its value lives in
// mFlags[3]. Reordering the table alone would attach values to the wrong records.
const zebCore::cProperty* cFullState::flagRecord(int index)
{
    // In the order of the flag members.
    const zebCore::cProperty* const records[FLAG_COUNT] = {
        IDENTIFICATION_TEXT_ENABLED_PROPERTY,   LESSON_DEVELOPMENT_ENABLED_PROPERTY,
        LEFT_STRUCTURES_ENABLED_PROPERTY,       RIGHT_STRUCTURES_ENABLED_PROPERTY,
        UNILATERAL_STRUCTURES_ENABLED_PROPERTY, CONTINUOUS_CROSS_SECTION_LOADING_ENABLED_PROPERTY};
    // The index is not checked, so it must lie from 0 to FLAG_COUNT - 1; flagIndex yields such an
    // index or -1.
    return records[index];
}

bool cFullState::setFlag(int index, zebCore::cBoolean* flag)
{
    // Record and slot come from the same index, so the property reported is the one whose value is
    // replaced.
    return zebCore::cEventProducer::setObjectProperty(this, flagRecord(index), mFlags[index], flag);
}

int cFullState::flagIndex(const zebCore::cProperty* property)
{
    // Compares record pointers, not names, and goes through flagRecord so that the order is
    // written down in one place.
    for (int i = 0; i < FLAG_COUNT; ++i)
        if (flagRecord(i) == property)
            return i;
    // No flag has a negative index, so callers can test for index >= 0 and otherwise go on to the
    // remaining properties.
    return -1;
}

bool cFullState::setCurrentDatasetReference(zebImaging::cDatasetReference* reference)
{
    return zebCore::cEventProducer::setObjectProperty(this, CURRENT_DATASET_REFERENCE_PROPERTY,
                                                      mCurrentDatasetReference, reference);
}

bool cFullState::setPelorinStates(tStates* states)
{
    return zebCore::cEventProducer::setObjectProperty(this, PELORIN_STATES_PROPERTY, mStates, states);
}

zebCore::cObject* cFullState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == IDENTIFICATION_TEXT_FONT_PROPERTY)
        return mIdentificationTextFont.get();
    // The index exists only within this if, and a flag that was never set is returned as null,
    // which differs from a cBoolean holding false.
    if (const int index = flagIndex(property); index >= 0)
        return mFlags[index].get();
    if (property == CURRENT_DATASET_REFERENCE_PROPERTY)
        return mCurrentDatasetReference.get();
    if (property == PELORIN_STATES_PROPERTY)
        return mStates.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cFullState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == IDENTIFICATION_TEXT_FONT_PROPERTY)
        return setIdentificationTextFont(dynamic_cast<zebUI::cFont*>(value));
    // A value that is not a cBoolean reaches setFlag as null.
    if (const int index = flagIndex(property); index >= 0)
        return setFlag(index, dynamic_cast<zebCore::cBoolean*>(value));
    if (property == CURRENT_DATASET_REFERENCE_PROPERTY)
        return setCurrentDatasetReference(dynamic_cast<zebImaging::cDatasetReference*>(value));
    if (property == PELORIN_STATES_PROPERTY)
        return setPelorinStates(dynamic_cast<tStates*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// The class named for each record has to agree with the cast in setPropertyValue, or its values
// would arrive there as null. A new flag needs a record here, an entry in flagRecord and room in
// FLAG_COUNT.
ZEB_DEFINE_CLASS(Pelorin::cFullState, ZEB_FACTORY(Pelorin::cFullState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, IDENTIFICATION_TEXT_FONT_PROPERTY, "identification text font", zebUI::cFont,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, IDENTIFICATION_TEXT_ENABLED_PROPERTY, "identification text enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, LESSON_DEVELOPMENT_ENABLED_PROPERTY, "lesson development enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, LEFT_STRUCTURES_ENABLED_PROPERTY, "left structures enabled", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, RIGHT_STRUCTURES_ENABLED_PROPERTY, "right structures enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, UNILATERAL_STRUCTURES_ENABLED_PROPERTY, "unilateral structures enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, CONTINUOUS_CROSS_SECTION_LOADING_ENABLED_PROPERTY,
                    "continuous cross section loading enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, CURRENT_DATASET_REFERENCE_PROPERTY, "current dataset reference",
                    zebImaging::cDatasetReference, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cFullState, PELORIN_STATES_PROPERTY, "pelorin states", zebCore::cList<Pelorin::cState*>,
                    &typeid(zebCore::cArrayList<Pelorin::cState*>), nullptr)
