#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// Carries out the menu commands of the application as a whole: back to the factory state,
// the help and the maker's web site in the browser, the acknowledgments page, and installing
// a lesson pack. It registers with the application's action store for its commands, exact
// matches only, so the menu items that carry them reach it in whichever order the two come.
// Main thread only.
class cApplicationActionListener : public zebUI::cActionEventListener, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cApplicationActionListener)

    // The commands, in the order of registration.
    static const char* const COMMANDS[6];

    cApplicationActionListener();
    ~cApplicationActionListener() override;

    void actionPerformed(const zebUI::cActionEvent* event) override;

private:
    cApplicationActionListener(const cApplicationActionListener&) = delete;
    cApplicationActionListener& operator=(const cApplicationActionListener&) = delete;

    void registerCommands(const bool& add);
    void restoreFactoryState();
    void showAcknowledgments();
};

} // namespace Pelorin
