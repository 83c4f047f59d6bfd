#pragma once

#include "Core/Collections/cListListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/cPoint.h"
#include "Pelorin/Models/cModelState.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cLabel.h"
#include "UI/Lists/cListPane.h"
#include "Utilities/Actions/cActionEvent.h"
#include "Utilities/Controllers/cBooleanSizeController.h"

namespace Pelorin {

// The lesson authors' panel for additional models: a chooser of the loaded models with "Add
// Model", the list of placed model states with "Remove Model", and the position of the
// current state. The state chosen in the list becomes the model manager's current state. All
// model data belongs to the model manager, looked up on every press and choice; the lists shown
// are those of the manager that existed when the view was built. Main thread.
class cAuthoringView : public zebUI::cPanel,
                       public zebUI::cActionEventListener,
                       public zebCore::cPropertyChangeListener,
                       public zebCore::cListListener<zebCore::cObject*>
{
public:
    ZEB_DECLARE_CLASS(cAuthoringView)

    cAuthoringView();
    ~cAuthoringView() override;

    // "Add Model" (with the feature MODELS, a manager and a model chosen) places a new state
    // at the origin, unturned; "Remove Model" takes the first selected state out.
    void actionPerformed(const zebUI::cActionEvent* event) override;
    // The watched position changed: the label shows its text.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // The list's selection: a state picked becomes current, one let go of clears it first.
    void listAdded(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void listRemoving(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void listElementChanged(zebCore::cListEvent<zebCore::cObject*>* event) override;
    void listElementChanging(zebCore::cListEvent<zebCore::cObject*>* event) override;

    zebUI::cComboBox* getModelChooser() const { return mModelChooser.get(); }
    zebUI::cButton* getAddButton() const { return mAddButton.get(); }
    zebUI::cListPane* getStateList() const { return mStateList.get(); }
    zebUI::cButton* getRemoveButton() const { return mRemoveButton.get(); }
    zebUI::cLabel* getPositionLabel() const { return mPositionLabel.get(); }
    zebCore::cBoolean* getRemoveEnabled() const { return mRemoveEnabled.get(); }

private:
    void setSelectedModelState(cModelState* state);

    zebTypes::tPointer<zebUI::cComboBox> mModelChooser;
    zebTypes::tPointer<zebUI::cButton> mAddButton;
    zebTypes::tPointer<zebUI::cListPane> mStateList;
    zebTypes::tPointer<zebUI::cButton> mRemoveButton;
    zebTypes::tPointer<zebUI::cLabel> mPositionLabel;
    zebTypes::tPointer<zebUtilities::cBooleanSizeController<int>> mRemoveEnabled;
    // The position object watched (the current state's at the time it became current).
    zebTypes::tPointer<zebMath::cPoint3<float>> mWatchedPosition;
};

} // namespace Pelorin
