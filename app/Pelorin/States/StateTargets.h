#pragma once

// What the saved states read and set, found anew at each capture and apply: the managers the
// application publishes in the observable property store, the options, and the named actions.
// Every lookup answers null when the object is not there.

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Pelorin/Shell/cOptions.h"

namespace zebSomadex {
class cAnatomicalStructureDatabase;
}

namespace Pelorin {

class cDatabaseManager;
class cDatasetManager;
class cPelorinDataset;
class cPlaneManager;
class cUIManager;

namespace stateTargets {

template <class T>
T* published(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

cUIManager* uiManager();
cPlaneManager* planeManager();
cDatasetManager* datasetManager();
cDatabaseManager* databaseManager();
cPelorinDataset* currentDataset();
// The database manager's structure database.
zebSomadex::cAnatomicalStructureDatabase* structureDatabase();

inline zebCore::cNumber<float>* numberOption(const cOptionType* type)
{
    return cOptions::getInstance() != nullptr ? cOptions::getInstance()->getNumberOption(type) : nullptr;
}
inline zebMath::cPoint2<float>* point2Option(const cOptionType* type)
{
    return cOptions::getInstance() != nullptr ? cOptions::getInstance()->getPoint2Option(type) : nullptr;
}
inline zebCore::cBoolean* booleanOption(const cOptionType* type)
{
    return cOptions::getInstance() != nullptr ? cOptions::getInstance()->getBooleanOption(type) : nullptr;
}

// Fires the first action registered for the command (exact match); false when there is none.
bool fireAction(const char* command);

// The scale at which what filled a stored view of the stored size at the stored scale fills a
// view of the current size: the smaller of the two sides' factors. Sizes with a side of 0 or
// less count as absent (false), so no document can make an unbounded zoom.
bool fittedScale(const float& scale, const zebMath::cDimension2<int>* stored, const float& width,
                 const float& height, float& fitted);

// Generic access to the values both view-component states hold (scale, location, size) by
// their records; false (nothing found) for another record.
template <class T>
bool getViewValue(T* state, const zebCore::cProperty* property, zebCore::cObject*& value)
{
    if (property == T::IMAGE_SCALE_PROPERTY)
        value = state->getImageScale();
    else if (property == T::IMAGE_LOCATION_PROPERTY)
        value = state->getImageLocation();
    else if (property == T::COMPONENT_SIZE_PROPERTY)
        value = state->getComponentSize();
    else
        return false;
    return true;
}
// A value of another class clears the value.
template <class T>
bool setViewValue(T* state, const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == T::IMAGE_SCALE_PROPERTY)
        return state->setImageScale(dynamic_cast<zebCore::cNumber<float>*>(value));
    if (property == T::IMAGE_LOCATION_PROPERTY)
        return state->setImageLocation(dynamic_cast<zebMath::cPoint2<int>*>(value));
    if (property == T::COMPONENT_SIZE_PROPERTY)
        return state->setComponentSize(dynamic_cast<zebMath::cDimension2<int>*>(value));
    return false;
}

} // namespace stateTargets
} // namespace Pelorin
