#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "UI/Tools/cMouseController.h"

namespace Pelorin {

// Turns left clicks on a structure into dissection, restoration and highlighting through the
// structure state model: with single-click dissection a click removes a drawn structure's
// group (and every highlighted structure) or brings a removed one back, shift toggles or
// restores the highlight; without it a click highlights the group alone and a second click
// removes the highlighted ones. A click beside the body clears the highlight (not with shift).
// Alt-clicks are left to others. Made by name only. Main thread only.
class cMouseDissectionController : public zebUI::cMouseController
{
public:
    ZEB_DECLARE_CLASS(cMouseDissectionController)
    static const zebCore::cProperty* CURRENT_IDENTIFIABLE_OBJECT_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_STATE_MODEL_PROPERTY;
    static const zebCore::cProperty* SINGLE_CLICK_DISSECTION_PROPERTY;
    static const zebCore::cProperty* STRUCTURE_GROUP_CONTROLLER_PROPERTY;
    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

    cMouseDissectionController();
    ~cMouseDissectionController() override;

    zebCore::cNumber<int>* getCurrentIdentifiableObject() const { return mCurrent.get(); }
    bool setCurrentIdentifiableObject(zebCore::cNumber<int>* current);
    tStateModel* getIdentifiableObjectStateModel() const { return mStateModel.get(); }
    bool setIdentifiableObjectStateModel(tStateModel* model);
    zebCore::cBoolean* getSingleClickDissection() const { return mSingleClick.get(); }
    bool setSingleClickDissection(zebCore::cBoolean* singleClick);
    zebSomadex::cAnatomicalStructureGroupController* getStructureGroupController() const { return mGroups.get(); }
    bool setStructureGroupController(zebSomadex::cAnatomicalStructureGroupController* groups);

    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override {}
    // A click (or double click) with shift held or not.
    void mouseClicked(const bool& shift);

private:
    zebCore::cSimpleArrayList<int>* groupOf(const int& id) const;

    zebTypes::tPointer<zebCore::cNumber<int>> mCurrent;
    zebTypes::tPointer<tStateModel> mStateModel;
    zebTypes::tPointer<zebCore::cBoolean> mSingleClick;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureGroupController> mGroups;
};

} // namespace Pelorin
