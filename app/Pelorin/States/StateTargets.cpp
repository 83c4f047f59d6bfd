/*
 * Finds the objects that saved states work on, and offers two helpers: one fires a named action,
 * the other rescales a stored view. The manager lookups ask the property store again on every
 * call, so no result is kept here and callers must test for null.
 */
#include "Pelorin/States/StateTargets.h"

#include <algorithm>

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Identification/cDatabaseManager.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin::stateTargets {

cUIManager* uiManager()
{
    return published<cUIManager>(cObservedObjectType::UI_MANAGER);
}

cPlaneManager* planeManager()
{
    return published<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
}

cDatasetManager* datasetManager()
{
    return published<cDatasetManager>(cObservedObjectType::DATASET_MANAGER);
}

cDatabaseManager* databaseManager()
{
    return published<cDatabaseManager>(cObservedObjectType::DATABASE_MANAGER);
}

cPelorinDataset* currentDataset()
{
    return published<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
}

zebSomadex::cAnatomicalStructureDatabase* structureDatabase()
{
    cDatabaseManager* manager = databaseManager();
    return manager != nullptr ? manager->getStructureDatabase() : nullptr;
}

bool fireAction(const char* command)
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    if (application == nullptr)
        return false;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    // The store arrives through the out parameter and may be empty, so it is tested before the
    // lookup.
    zebUI::cActionEventProducer* producer =
        store ? store->getActionEventProducer(zebCore::cString(command), 0, false) : nullptr;
    if (producer == nullptr)
        return false;
    producer->fireActionPerformed();
    return true;
}

bool fittedScale(const float& scale, const zebMath::cDimension2<int>* stored, const float& width,
                 const float& height, float& fitted)
{
    // On false the out value is left untouched, so the caller needs its own fallback.
    if (stored == nullptr || stored->x <= 0 || stored->y <= 0)
        return false;
    // Dividing a stored side by its scale gives the extent at scale 1. A stored 500 x 400 view at
    // scale 2 covers 250 x 200, so a 1000 x 600 view gives factors 4 and 3, and fitted becomes 3.
    const float fx = width / (static_cast<float>(stored->x) / scale);
    const float fy = height / (static_cast<float>(stored->y) / scale);
    fitted = std::min(fx, fy);
    return true;
}

} // namespace Pelorin::stateTargets
