#pragma once

#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Models/cColorModel.h"

namespace zebSomadex {

class cAnatomicalStructureStateModel;

// Colours the rows of structure lists by whether their objects are shown: identifiable
// objects by their identifier's state (or, without one, their structure's side), anatomical
// objects by the disabled structures below them. Adding and removing fire one colour change
// each, or one per bracket of compound changes; selection never changes a colour.
class cAnatomicalStructureIdentifiableObjectColorModel : public zebUtilities::cColorModel,
                                                         public cIdentifiableObjectStateModelEventListener<int>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalStructureIdentifiableObjectColorModel)
    static const zebCore::cProperty* ANATOMICAL_STRUCTURE_STATE_MODEL_PROPERTY;

    cAnatomicalStructureIdentifiableObjectColorModel();
    ~cAnatomicalStructureIdentifiableObjectColorModel() override;

    cAnatomicalStructureStateModel* getAnatomicalStructureStateModel() const { return mStateModel.get(); }
    // Follows the identifiable-object state model that the model holds now (also when the
    // same model is set again) and fires a colour change. True.
    bool setAnatomicalStructureStateModel(cAnatomicalStructureStateModel* model);

    // The shown or the hidden colour.
    zebMath::cColor4<float> getColor(const zebCore::cObject* object) override;

    void objectsSelected(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsDeselected(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsAdded(cIdentifiableObjectStateModelEvent<int>* event) override;
    void objectsRemoved(cIdentifiableObjectStateModelEvent<int>* event) override;
    void stateChangeBegin(cIdentifiableObjectStateModelEvent<int>* event) override;
    void stateChangeEnd(cIdentifiableObjectStateModelEvent<int>* event) override;

    static const zebMath::cColor4<float>& getShownColor();
    static const zebMath::cColor4<float>& getHiddenColor();

private:
    bool isShown(const zebCore::cObject* object) const;

    zebTypes::tPointer<cAnatomicalStructureStateModel> mStateModel;
    bool mInStateChange = false;
};

} // namespace zebSomadex
