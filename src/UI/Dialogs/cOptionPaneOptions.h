#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "UI/Dialogs/cQuestionOptions.h"

namespace zebUI {

class cComponent;

// The options of one option pane: those of a question, and the component it is shown over
// (held weakly; a window among them is marked while its alert runs).
class cOptionPaneOptions : public cQuestionOptions
{
public:
    ZEB_DECLARE_CLASS(cOptionPaneOptions)

    cOptionPaneOptions();
    cOptionPaneOptions(const cOptionPaneOptions& other);
    // A question's options shown as a pane: its fields shared, no owner (or the other's owner
    // when the question is itself a pane's options).
    explicit cOptionPaneOptions(const cQuestionOptions& question);
    cOptionPaneOptions(cComponent* owner, const zebCore::cObjectBase& message, const zebCore::cString& title,
                       const cOptionType* optionType = nullptr, const cOptionPaneMessageType* messageType = nullptr);
    cOptionPaneOptions(cComponent* owner, const int& messageId, const int& titleId, const cOptionType* optionType,
                       const cOptionPaneMessageType* messageType);
    ~cOptionPaneOptions() override;

    cComponent* getOwner() const { return mOwner.get(); }
    void setOwner(cComponent* owner);

private:
    zebTypes::tSoftPointer<cComponent> mOwner;
};

} // namespace zebUI
