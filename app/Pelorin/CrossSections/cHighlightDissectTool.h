#pragma once

#include <cstdint>

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "UI/Tools/cInputTool.h"

namespace Pelorin {

// Changes the state of the structure under the pointer (the current dataset's current
// structure, which the identify tool keeps) and of its whole group: in dissect mode (1) a
// click hides a shown structure and shows a hidden one, in highlight mode (2) a click
// highlights a shown structure or takes its highlight, brings a hidden one back highlighted,
// and over nothing takes every highlight. The cursor tells what a click would do. Acts only
// while the boolean registered with the current view is true. Main thread only.
class cHighlightDissectTool : public zebUI::cInputTool, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cHighlightDissectTool)
    static constexpr int DISSECT_MODE = 1;
    static constexpr int HIGHLIGHT_MODE = 2;

    explicit cHighlightDissectTool(const int& mode);
    ~cHighlightDissectTool() override;

    int getMode() const { return mMode; }
    zebCore::cBoolean* getEnableFlag() const { return mEnableFlag.get(); }

    // The click of the mode on the current structure.
    void click();

    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void componentObjectChanged(zebCore::cObject* object) override;
    void updateMouseCursor() override;

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // The changes of a click, shared with the swap actions of the cross sections: dissect
    // hides a shown group and shows a hidden one; highlight takes the highlight of a highlighted
    // group, highlights a shown one and shows and highlights a hidden one in one batch.
    static void swapDissection(zebSomadex::cIdentifiableObjectStateModel<int>* model,
                               const zebSomadex::cAnatomicalStructureGroupController* groups, const int& id);
    static void swapHighlighting(zebSomadex::cIdentifiableObjectStateModel<int>* model,
                                 const zebSomadex::cAnatomicalStructureGroupController* groups, const int& id);

private:
    void setEnableFlag(zebCore::cBoolean* flag);

    int mMode;
    zebTypes::tPointer<zebCore::cBoolean> mEnableFlag;
    std::int64_t mLastGestureValue = 0;
    zebTypes::tPointer<zebCore::cNumber<int>> mCurrentId;
    zebTypes::tPointer<zebSomadex::cIdentifiableObjectStateModel<int>> mStateModel;
    zebTypes::tPointer<zebSomadex::cAnatomicalStructureGroupController> mGroupController;
};

} // namespace Pelorin
