#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Datasets/Data/cDatasetReference.h"
#include "Pelorin/States/cCrossSectionAreaState.h"
#include "Pelorin/States/cDissectionAreaState.h"
#include "Pelorin/States/cPlanesState.h"
#include "Pelorin/States/cViewState.h"
#include "Somadex/States/cAnatomicalStructureStateModelState.h"

namespace Pelorin {

class cPelorinDataset;

// A saved view of the body: which dataset, how the dissection and cross-section areas show it,
// which structures are shown, hidden or highlighted, which planes exist and which view template
// is on screen. Captured from what the application shows (favourites, shared states), applied
// back (state links, favourites, a dataset's default view), or built for a dataset that brings
// none. It sequences its parts; each part captures and applies itself. Every object it works
// on is found anew through the observable property store; it keeps no reference to them. A
// plain value: setting it notifies nobody. Main thread.
class cState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cState)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* DESCRIPTION_PROPERTY;
    static const zebCore::cProperty* DATASET_REFERENCE_PROPERTY;
    static const zebCore::cProperty* PELORIN_DISSECTION_AREA_STATE_PROPERTY;
    static const zebCore::cProperty* PELORIN_CROSS_SECTION_AREA_STATE_PROPERTY;
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_STATE_MODEL_STATE_PROPERTY;
    static const zebCore::cProperty* PLANES_STATE_PROPERTY;
    static const zebCore::cProperty* VIEW_STATE_PROPERTY;

    // The bits of apply's result.
    static constexpr int DISSECTION_AREA_APPLIED = 1;
    static constexpr int CROSS_SECTION_AREA_APPLIED = 2;
    static constexpr int STRUCTURE_STATES_APPLIED = 4;
    static constexpr int PLANES_APPLIED = 8;

    // A new identifier, an empty description, the full view; nothing else.
    cState();
    // The same identifier and the very same part objects.
    cState(const cState& other);
    ~cState() override;

    zebCore::cString getIdentifier() const { return mIdentifier; }

    // Setters store the object (the one held changes nothing); true.
    zebCore::cString* getName() const { return mName.get(); }
    bool setName(zebCore::cString* name);
    zebCore::cString* getDescription() const { return mDescription.get(); }
    bool setDescription(zebCore::cString* description);
    zebImaging::cDatasetReference* getDatasetReference() const { return mDatasetReference.get(); }
    bool setDatasetReference(zebImaging::cDatasetReference* reference);
    cDissectionAreaState* getDissectionAreaState() const { return mDissectionAreaState.get(); }
    bool setDissectionAreaState(cDissectionAreaState* state);
    cCrossSectionAreaState* getCrossSectionAreaState() const { return mCrossSectionAreaState.get(); }
    bool setCrossSectionAreaState(cCrossSectionAreaState* state);
    zebSomadex::cAnatomicalStructureStateModelState* getAnatomicalStructureStateModelState() const
    {
        return mStructureStates.get();
    }
    // Unbinds the previous states from their structure database and binds the new ones to the
    // database manager's (when one is published), also for the object held already.
    bool setAnatomicalStructureStateModelState(zebSomadex::cAnatomicalStructureStateModelState* states);
    cPlanesState* getPlanesState() const { return mPlanesState.get(); }
    bool setPlanesState(cPlanesState* state);
    cViewState* getViewState() const { return mViewState.get(); }
    // Refuses null (false).
    bool setViewState(cViewState* state);

    // Selects the state's dataset, then applies its parts inside one update batch of the UI
    // manager; the mask of the parts applied (the bits above).
    virtual int apply();
    // Replaces the parts by new ones taken from the application (the clipping plane left out);
    // true.
    virtual bool capture();
    // The default view of a dataset; null for null.
    static cState* createDefaultState(cPelorinDataset* dataset);

    // The name, else the class's text.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cState& operator=(const cState&) = delete;

    zebCore::cString mIdentifier;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mDescription;
    zebTypes::tPointer<zebImaging::cDatasetReference> mDatasetReference;
    zebTypes::tPointer<cDissectionAreaState> mDissectionAreaState;
    zebTypes::tPointer<cCrossSectionAreaState> mCrossSectionAreaState;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureStateModelState> mStructureStates;
    zebTypes::tPointer<cPlanesState> mPlanesState;
    zebTypes::tPointer<cViewState> mViewState;
};

} // namespace Pelorin
