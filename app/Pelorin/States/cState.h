#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace Pelorin {

class cPelorinDataset;

// A saved view of the body with a name and a description. The parts it records and applies
// (dataset, areas, structure states, planes, view) come with the saved states' own work; until
// then a state is its name, description and identifier, and apply and capture record nothing.
class cState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cState)
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* DESCRIPTION_PROPERTY;

    // A new identifier (a UUID), no name, an empty description.
    cState();
    // The same identifier and the same member objects.
    cState(const cState& other);
    ~cState() override;

    zebCore::cString getIdentifier() const { return mIdentifier; }
    zebCore::cString* getName() const { return mName.get(); }
    // Sets the text into the name held (its listeners may veto), else holds the new name.
    bool setName(zebCore::cString* name);
    zebCore::cString* getDescription() const { return mDescription.get(); }
    bool setDescription(zebCore::cString* description);

    // The mask of the parts applied: 1 dissection area, 2 cross-section areas, 4 structure
    // states, 8 planes.
    virtual int apply();
    // Records the running application's current view.
    virtual bool capture();
    // A new state of the dataset's default view; null for no dataset.
    static cState* createDefaultState(cPelorinDataset* dataset);

    // The name, or the class's text without one.
    zebCore::cStringBase toString() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cState& operator=(const cState&) = delete;

    zebCore::cString mIdentifier;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cString> mDescription;
};

} // namespace Pelorin
