#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Somadex/IdentifiableObjects/cAnatomicalStructureIdentifiableObjectDatabase.h"
#include "Somadex/Objects/cAnatomicalObject.h"
#include "Somadex/States/cAnatomicalStructureStateModel.h"

namespace Pelorin {

// The five structure actions of the structure lists and views, carried out on the structures of
// the chosen objects and everything below them in the current dataset's structure state model,
// enabled structures only. The state model's events do the rest (views, highlight images,
// lists, undo).
class cRenderingAction : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderingAction)

    // The action types; any other value changes nothing.
    static constexpr int ADD = 1;
    static constexpr int REMOVE = 2;
    static constexpr int HIGHLIGHT = 3;
    static constexpr int DE_HIGHLIGHT = 4;
    static constexpr int ADD_AND_HIGHLIGHT = 5;

    // The type of a command name ("Add", "Remove", "Highlight", "De-Highlight", "Add & Highlight",
    // compared exactly); 0 for any other text.
    static int typeOfCommand(const zebCore::cString* command);

    // Chosen identifiable objects: each one's side says which sides of its structure change (a
    // unilateral one all sides). All of it is one state change.
    static void performIdentifiableObjectRenderingAction(const int& type, const zebCore::cList<zebCore::cObject*>* objects,
                                                         zebSomadex::cAnatomicalStructureIdentifiableObjectDatabase* database,
                                                         zebSomadex::cAnatomicalStructureStateModel* stateModel);
    // Chosen anatomical objects on the sides switched on (none: all sides).
    static void performAnatomicalObjectRenderingAction(const int& type,
                                                       const zebCore::cList<zebSomadex::cAnatomicalObject*>* objects,
                                                       zebSomadex::cAnatomicalStructureStateModel* stateModel,
                                                       const bool& left, const bool& right, const bool& unilateral);
};

} // namespace Pelorin
