/*
 * Turns three named commands into changes of a state model that cover the whole set of structures.
 * The constructor registers for the commands, and actionPerformed compares the command's text and
 * acts on the model set last.
 */
#include "Pelorin/Identification/cIdentifiableObjectStateModelActionListener.h"

#include "Pelorin/Identification/IdentificationActions.h"

namespace Pelorin {

cIdentifiableObjectStateModelActionListener::cIdentifiableObjectStateModelActionListener()
{
    identificationActions::listenFor(this, {"Clear", "Reset", "Invert"}, nullptr);
}

cIdentifiableObjectStateModelActionListener::~cIdentifiableObjectStateModelActionListener() = default;

bool cIdentifiableObjectStateModelActionListener::setStateModel(tStateModel* model)
{
    // Null is accepted; commands are then ignored until a model is set.
    mStateModel = model;
    return true;
}

void cIdentifiableObjectStateModelActionListener::actionPerformed(const zebUI::cActionEvent* event)
{
    if (!mStateModel || event == nullptr || event->getActionCommand() == nullptr)
        return;
    // Held: a listener of the model may hand this listener another model meanwhile.
    zebTypes::tPointer<tStateModel> model(mStateModel.get());
    const zebCore::cString* command = event->getActionCommand();
    if (command->equals(zebCore::cString("Clear"))) {
        model->setAllAdded(false);
    } else if (command->equals(zebCore::cString("Reset"))) {
        // The bracket lets listeners treat both calls as one change and repaint once.
        model->beginStateChange();
        model->setAllSelected(false);
        model->setAllAdded(true);
        model->endStateChange();
    } else if (command->equals(zebCore::cString("Invert"))) {
        model->beginStateChange();
        // Unregistered identifiers are skipped. With 1 added and 2 removed, the result is 1
        // removed and 2 added; the selection is not touched.
        for (int id = 0; id < model->getStateCount(); ++id)
            if (model->isRegistered(id))
                model->setObjectAdded(id, !model->isAdded(id));
        model->endStateChange();
    }
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cIdentifiableObjectStateModelActionListener,
                 ZEB_FACTORY(Pelorin::cIdentifiableObjectStateModelActionListener), zebUI::cActionEventListener)
