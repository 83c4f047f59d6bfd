/*
 * Turns the application-wide menu commands into actions. The constructor registers the object for
 * its command texts and the destructor withdraws it; in between, actionPerformed compares the text
 * of each incoming command and passes it to a private method, the system's URL opener or the
 * lesson manager. No state is kept here: the application object and its managers are fetched anew
 * when a command needs them, and if one is missing the command does nothing.
 */
#include "Pelorin/Shell/cApplicationActionListener.h"

#include "Core/Application/cSystem.h"
#include "Core/Objects/tPointer.h"
#include "IO/Locations/cURI.h"
#include "Pelorin/Datasets/cDatasetManager.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Shell/ActionCommands.h"
#include "Pelorin/Shell/BundleResources.h"
#include "Pelorin/Shell/cInfo.h"
#include "Pelorin/Shell/cPelorin.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace Pelorin {

// The texts are written out again in actionPerformed, so a changed wording has to change in both
// places, or the command is registered but matches no branch.
const char* const cApplicationActionListener::COMMANDS[6] = {
    "Restore Factory State", "Help", "Online Support", "Halvane Website", "Acknowledgments", "Install Lesson Pack",
};

cApplicationActionListener::cApplicationActionListener()
{
    registerCommands(true);
}

cApplicationActionListener::~cApplicationActionListener()
{
    // The registration was made with this object's pointer, so it has to end before the object
    // does.
    registerCommands(false);
}

void cApplicationActionListener::registerCommands(const bool& add)
{
    actionCommands::registerCommands(this, COMMANDS, add);
}

void cApplicationActionListener::actionPerformed(const zebUI::cActionEvent* event)
{
    if (event == nullptr || event->getActionCommand() == nullptr)
        return;
    const zebCore::cString& command = *event->getActionCommand();
    if (command.equals(zebCore::cString("Restore Factory State"))) {
        restoreFactoryState();
    } else if (command.equals(zebCore::cString("Help"))) {
        zebTypes::tPointer<zebIO::cURI> support(cInfo::getSupportURL());
        zebCore::cSystem::openURL(support->toString());
    } else if (command.equals(zebCore::cString("Halvane Website"))) {
        zebTypes::tPointer<zebIO::cURI> site(cInfo::getWebSite());
        zebCore::cSystem::openURL(site->toString());
    } else if (command.equals(zebCore::cString("Acknowledgments"))) {
        showAcknowledgments();
    } else if (command.equals(zebCore::cString("Install Lesson Pack"))) {
        cPelorin* application = cPelorin::getInstance();
        if (cLessonManager* lessons = application != nullptr ? application->getLessonManager() : nullptr)
            lessons->openLessonArchive();
    }
    // "Online Support" is registered but not handled: no menu item issues it.
}

void cApplicationActionListener::restoreFactoryState()
{
    cPelorin* application = cPelorin::getInstance();
    cDatasetManager* manager = application != nullptr ? application->getDatasetManager() : nullptr;
    // With no datasets there is no index 0 to select, so an empty list ends here just like a
    // missing one.
    if (manager == nullptr || manager->getDatasets() == nullptr || manager->getDatasets()->size() == 0)
        return;
    // The first dataset is selected before the state is applied: applyCurrentDatasetState takes no
    // index and works on whichever dataset is current.
    manager->getDatasets()->getSelectedIndex()->set(0);
    manager->applyCurrentDatasetState();
}

void cApplicationActionListener::showAcknowledgments()
{
    // The bundle's own page only: a file of that name elsewhere is never opened.
    zebIO::cFile* page = bundleResources::findFile(zebCore::cStringBase("Acknowledgments.html"));
    if (page != nullptr)
        zebCore::cSystem::openURL(page->toURI().toString());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cApplicationActionListener, ZEB_FACTORY(Pelorin::cApplicationActionListener),
                 zebUI::cActionEventListener, zebCore::cErrorProducer)
