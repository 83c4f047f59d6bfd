#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cThreadBoundaryCallEvent.h"
#include "UI/Dialogs/cFileChooser.h"
#include "UI/Dialogs/cFileChooserType.h"

namespace zebUI {

// A file chooser whose dialogs may be asked for from any thread: the dialog is handed to the
// main thread, which runs it as a plain chooser would, and the caller waits for the answer.
// One dialog at a time per chooser; separate choosers may serve separate threads at once.
// Without a user-interface application nothing can be shown: the answer is "cancel".
class cThreadedFileChooser : public cFileChooser, public zebCore::cThreadBoundaryCallListener
{
public:
    ZEB_DECLARE_CLASS(cThreadedFileChooser)

    // The dialog handed to the main thread: its type and arguments (none not used by it).
    class cThreadedFileChooserThreadBoundaryCallEvent : public zebCore::cThreadBoundaryCallEvent
    {
    public:
        ZEB_DECLARE_CLASS(cThreadedFileChooserThreadBoundaryCallEvent)
        cThreadedFileChooserThreadBoundaryCallEvent(zebCore::cEventProducer* source, const cFileChooserType* type,
                                                    cComponent* owner, const zebIO::cUNCPath* initialPath,
                                                    const zebCore::cString* name);
        ~cThreadedFileChooserThreadBoundaryCallEvent() override;
        // None: the event is only ever sent with waiting.
        zebCore::cThreadBoundaryCallEvent* clone() const override { return nullptr; }

        const cFileChooserType* getType() const { return mType.get(); }
        cComponent* getOwner() const { return mOwner.get(); }
        const zebIO::cUNCPath* getInitialPath() const { return mInitialPath.get(); }
        const zebCore::cString* getName() const { return mName.get(); }

    private:
        zebTypes::tPointer<const cFileChooserType> mType;
        zebTypes::tPointer<cComponent> mOwner;
        zebTypes::tPointer<zebIO::cUNCPath> mInitialPath;
        zebTypes::tPointer<zebCore::cString> mName;
    };

    cThreadedFileChooser();
    ~cThreadedFileChooser() override;

    // Any thread, the main thread included.
    const cUserOptionType* showOpenDialog(cComponent* owner) override;
    const cUserOptionType* showSaveDialog(cComponent* owner, const zebIO::cUNCPath* initialPath) override;
    const cUserOptionType* showDirectoryDialog(const zebCore::cString* name, cComponent* owner) override;

    // On the main thread: runs this chooser's own dialog events and ignores the others.
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override;

private:
    // Hands the dialog to the main thread and waits for its answer.
    const cUserOptionType* runOnMainThread(const cFileChooserType* type, cComponent* owner,
                                           const zebIO::cUNCPath* initialPath, const zebCore::cString* name);

    const cUserOptionType* mAnswer = nullptr;
};

} // namespace zebUI
