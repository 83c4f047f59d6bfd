#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cViewTemplateType.h"
#include "UI/Component/cComponent.h"
#include "UI/Windows/cWindow.h"

namespace Pelorin {

class cUIManager;

// One arrangement of the main window's areas, of one kind. The UI manager applies the selected
// template and removes the one applied before; a template fetches what it needs on its first
// apply and stays set up. Concrete templates call these operations first and then lay out,
// take out or fetch their own areas. Main thread.
class cViewTemplate : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cViewTemplate)

    // Both retained.
    cViewTemplate(const cViewTemplateType* type, zebUI::cWindow* window);
    ~cViewTemplate() override;

    // Sets the template up on its first call (the answer of setUp); true at once afterwards.
    virtual bool apply(cUIManager* manager);
    // Once set up, clears the window of every component; true.
    virtual bool remove(cUIManager* manager);
    // Redraws at once the views the template keeps linked, but the one given (null: none
    // excepted). Nothing here.
    virtual void repaintViews(zebUI::cComponent* except);
    // Fetches what the template needs; marks it set up and answers true.
    virtual bool setUp(cUIManager* manager);

    const cViewTemplateType* getType() const { return mType.get(); }
    zebUI::cWindow* getWindow() const { return mWindow.get(); }
    bool isSetUp() const { return mSetUp; }

private:
    cViewTemplate(const cViewTemplate&) = delete;
    cViewTemplate& operator=(const cViewTemplate&) = delete;

    zebTypes::tPointer<zebUI::cWindow> mWindow;
    zebTypes::tPointer<const cViewTemplateType> mType;
    bool mSetUp = false;
};

} // namespace Pelorin
