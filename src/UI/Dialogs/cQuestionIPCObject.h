#pragma once

#include <cstddef>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cQuestion.h"

namespace zebUI {

class cComponent;

// The question that crosses the channel between the two programs, under the name
// "askQuestion" on both sides. The asking program writes the question (message, title, option
// type, message type) into a message that expects a reply and turns the reply into a user
// option; the answering program shows the question as an option pane over its owner and
// replies with the chosen option's value.
//
// The payload, integers and UTF-16 units in the host's byte order: L1 (message units + 1), the
// message and a 0 unit, L2 (title units + 1), the title and a 0 unit, the option type's value,
// the message type's value: 16 + 2·L1 + 2·L2 bytes. It comes from another process: a payload
// of another size, with a length below 1 or a text without its 0 unit is refused with the
// reply 0, which names no option.
class cQuestionIPCObject : public zebIO::cInterProcessCommunicationObject, public cQuestion
{
public:
    ZEB_DECLARE_CLASS(cQuestionIPCObject)

    cQuestionIPCObject();
    ~cQuestionIPCObject() override;

    cComponent* getOwner() const { return mOwner.get(); }
    void setOwner(cComponent* owner);

    using cQuestion::ask;
    // Sends the question through the handler and waits for the reply: the option it names, or
    // null (none, also when there is no peer or no handler).
    const cUserOptionType* ask(cQuestionOptions* options) override;
    // Shows a received question and answers the value of the chosen option (0 for none, and
    // for a payload that is refused).
    int receive(zebIO::cInterProcessCommunicationData* message) override;

    // The payload of a question (null only when no memory can be had).
    static zebCore::cBuffer<unsigned char>* writeQuestion(const cQuestionOptions& options);
    // New options over the owner from a received payload; null for one that is refused. Types
    // whose values name no constant fall back to "ok option" and "plain message".
    static cOptionPaneOptions* readQuestion(const unsigned char* data, std::size_t size, cComponent* owner);

private:
    zebTypes::tPointer<cComponent> mOwner;
};

} // namespace zebUI
