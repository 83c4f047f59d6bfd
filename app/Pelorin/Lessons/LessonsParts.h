#pragma once

#include "Core/Objects/tPointer.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "UI/Application/cApplication.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Windows/cWindow.h"

namespace Pelorin {

// What the lessons' managers, views and dialogs share.
namespace lessonsParts {

// The application's store of named actions (null without an application), held by the holder.
inline zebUI::cActionEventProducerStore* actionStore(zebTypes::tPointer<zebUI::cActionEventProducerStore>& holder)
{
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->getActionEventProducerStore(holder);
    return holder.get();
}

inline zebUI::cWindow* mainWindow()
{
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    return application != nullptr ? application->getMainWindow() : nullptr;
}

// The bottom row of the organise dialogs: the Close button (message 311, Return presses it) at
// the right edge, above a gap of the given height.
inline zebUI::cPanel* closePanel(const int& gap, zebUI::cActionEventListener* listener,
                                 zebTypes::tPointer<zebUI::cButton>& closeButton)
{
    auto* panel = new zebUI::cPanel();
    panel->getInset()->setValue(1, gap);
    panel->setLayoutManager(new zebUI::cBorderLayoutManager());
    closeButton = dynamic_cast<zebUI::cButton*>(
        zebUI::cStandardControls::createStandardButton(zebUI::cStandardButtonType::APPLY));
    // The text first: an action command equal to the old text would follow it.
    closeButton->setText(new zebCore::cString(localizedText(311)));
    closeButton->getActionCommand()->set(zebCore::cString("Close"));
    closeButton->getFocused()->set(true);
    closeButton->addActionEventListener(listener);
    closeButton->setConstraint(zebUI::cBorderLayoutLocation::EAST);
    panel->getComponents()->add(closeButton.get());
    auto* filler = new zebUI::cPanel();
    filler->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    panel->getComponents()->add(filler);
    panel->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    return panel;
}

} // namespace lessonsParts

} // namespace Pelorin
