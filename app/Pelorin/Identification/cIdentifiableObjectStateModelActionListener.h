#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Somadex/States/cIdentifiableObjectStateModel.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// The commands that change every structure of the current dataset at once: "Clear" removes
// all, "Reset" adds all and removes every highlight, "Invert" adds the removed and removes the
// added ones (the last two as one state change). The application keeps one and hands it each
// new dataset's state model.
class cIdentifiableObjectStateModelActionListener : public zebUI::cActionEventListener, public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelActionListener)

    using tStateModel = zebSomadex::cIdentifiableObjectStateModel<int>;

    // Listens for the three commands in the application's action store.
    cIdentifiableObjectStateModelActionListener();
    ~cIdentifiableObjectStateModelActionListener() override;

    tStateModel* getStateModel() const { return mStateModel.get(); }
    bool setStateModel(tStateModel* model);

    void actionPerformed(const zebUI::cActionEvent* event) override;

private:
    cIdentifiableObjectStateModelActionListener(const cIdentifiableObjectStateModelActionListener&) = delete;
    cIdentifiableObjectStateModelActionListener& operator=(const cIdentifiableObjectStateModelActionListener&) = delete;

    zebTypes::tPointer<tStateModel> mStateModel;
};

} // namespace Pelorin
