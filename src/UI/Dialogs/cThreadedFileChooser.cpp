#include "UI/Dialogs/cThreadedFileChooser.h"

#include "UI/Application/cApplication.h"
#include "UI/Component/cComponent.h"
#include "UI/Dialogs/cUserOptionType.h"

namespace zebUI {

cThreadedFileChooser::cThreadedFileChooserThreadBoundaryCallEvent::cThreadedFileChooserThreadBoundaryCallEvent(
    zebCore::cEventProducer* source, const cFileChooserType* type, cComponent* owner,
    const zebIO::cUNCPath* initialPath, const zebCore::cString* name)
    : zebCore::cThreadBoundaryCallEvent(source)
    , mType(type)
    , mOwner(owner)
    , mInitialPath(initialPath != nullptr ? new zebIO::cUNCPath(*initialPath) : nullptr)
    , mName(name != nullptr ? new zebCore::cString(*name) : nullptr)
{
}

cThreadedFileChooser::cThreadedFileChooserThreadBoundaryCallEvent::~cThreadedFileChooserThreadBoundaryCallEvent() =
    default;

cThreadedFileChooser::cThreadedFileChooser() = default;

cThreadedFileChooser::~cThreadedFileChooser() = default;

const cUserOptionType* cThreadedFileChooser::showOpenDialog(cComponent* owner)
{
    return runOnMainThread(cFileChooserType::OPEN.get(), owner, nullptr, nullptr);
}

const cUserOptionType* cThreadedFileChooser::showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath)
{
    return runOnMainThread(cFileChooserType::SAVE_AS.get(), owner, initialPath, nullptr);
}

const cUserOptionType* cThreadedFileChooser::showDirectoryDialog(const zebCore::cString* name, cComponent* owner)
{
    return runOnMainThread(cFileChooserType::DIRECTORY.get(), owner, nullptr, name);
}

const cUserOptionType* cThreadedFileChooser::runOnMainThread(const cFileChooserType* type, cComponent* owner,
                                                             const zebIO::cUNCPath* initialPath,
                                                             const zebCore::cString* name)
{
    cApplication* application = cApplication::getInstance();
    if (application == nullptr)
        return cUserOptionType::CANCEL.get();
    // An answer of an earlier dialog never stands for this one.
    mAnswer = nullptr;
    application->addThreadBoundaryCallListener(this);
    zebTypes::tPointer<cThreadedFileChooserThreadBoundaryCallEvent> event(new cThreadedFileChooserThreadBoundaryCallEvent(
        static_cast<cFileChooser*>(this), type, owner, initialPath,
        type == cFileChooserType::DIRECTORY.get() ? name : nullptr));
    application->sendThreadBoundaryCallEvent(event.get(), true);
    application->removeThreadBoundaryCallListener(this);
    return mAnswer != nullptr ? mAnswer : cUserOptionType::CANCEL.get();
}

void cThreadedFileChooser::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    auto* own = dynamic_cast<cThreadedFileChooserThreadBoundaryCallEvent*>(event);
    if (own == nullptr || own->getSource() != static_cast<zebCore::cEventProducer*>(static_cast<cFileChooser*>(this)))
        return;
    const cFileChooserType* type = own->getType();
    if (type == cFileChooserType::OPEN.get())
        mAnswer = cFileChooser::showOpenDialog(own->getOwner());
    else if (type == cFileChooserType::SAVE_AS.get())
        mAnswer = cFileChooser::showSaveDialog(own->getOwner(), own->getInitialPath());
    else if (type == cFileChooserType::DIRECTORY.get())
        mAnswer = cFileChooser::showDirectoryDialog(own->getName(), own->getOwner());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cThreadedFileChooser, ZEB_FACTORY(zebUI::cThreadedFileChooser), zebUI::cFileChooser,
                 zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(zebUI::cThreadedFileChooser::cThreadedFileChooserThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)
