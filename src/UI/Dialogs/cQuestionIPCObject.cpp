#include "UI/Dialogs/cQuestionIPCObject.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "UI/Component/cComponent.h"
#include "UI/Dialogs/cOptionPane.h"

namespace zebUI {

namespace {

// The fixed part of a payload: the two lengths and the two type values.
constexpr std::size_t FIXED_BYTES = 16;
constexpr std::size_t UNIT = sizeof(std::uint16_t);

void put32(unsigned char*& at, std::int32_t value)
{
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
}

void putText(unsigned char*& at, const zebCore::cString& text)
{
    const std::size_t bytes = static_cast<std::size_t>(text.length()) * UNIT;
    if (bytes > 0)
        std::memcpy(at, text.getCharacters(), bytes);
    at += bytes + UNIT; // the 0 unit: the buffer comes zeroed
}

std::int32_t get32(const unsigned char* at)
{
    std::int32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The text of `count` units at `at` (the last is the 0 unit, checked by the caller), read up to
// its first 0 unit.
zebCore::cString* textAt(const unsigned char* at, std::int64_t count)
{
    std::vector<unsigned short> units(static_cast<std::size_t>(count));
    std::memcpy(units.data(), at, units.size() * UNIT);
    return new zebCore::cString(units.data());
}

zebCore::cString questionTextOf(const zebCore::cString* text)
{
    return text != nullptr ? *text : zebCore::cString();
}

} // namespace

cQuestionIPCObject::cQuestionIPCObject() = default;

cQuestionIPCObject::~cQuestionIPCObject() = default;

void cQuestionIPCObject::setOwner(cComponent* owner)
{
    mOwner = owner;
}

zebCore::cBuffer<unsigned char>* cQuestionIPCObject::writeQuestion(const cQuestionOptions& options)
{
    const zebCore::cString message = questionTextOf(options.getMessage());
    const zebCore::cString title = questionTextOf(options.getTitle());
    const std::int64_t size = 2 * std::int64_t(message.length()) + 2 * std::int64_t(title.length()) + 20;
    auto* payload = new zebCore::cBuffer<unsigned char>(static_cast<int>(size));
    unsigned char* at = payload->getData();
    if (at == nullptr)
        return nullptr;
    put32(at, message.length() + 1);
    putText(at, message);
    put32(at, title.length() + 1);
    putText(at, title);
    put32(at, options.getOptionType() != nullptr ? options.getOptionType()->getValue() : 0);
    put32(at, options.getMessageType() != nullptr ? options.getMessageType()->getValue() : 0);
    return payload;
}

cOptionPaneOptions* cQuestionIPCObject::readQuestion(const unsigned char* data, std::size_t size, cComponent* owner)
{
    if (data == nullptr || size < FIXED_BYTES + 2 * UNIT)
        return nullptr;
    // Every length is checked against the payload before anything behind it is read.
    const std::int64_t total = static_cast<std::int64_t>(size);
    const std::int64_t l1 = get32(data);
    if (l1 < 1 || 4 + 2 * l1 + 4 > total)
        return nullptr;
    const unsigned char* message = data + 4;
    const unsigned char* second = message + 2 * l1;
    const std::int64_t l2 = get32(second);
    if (l2 < 1 || static_cast<std::int64_t>(FIXED_BYTES) + 2 * l1 + 2 * l2 != total)
        return nullptr;
    const unsigned char* title = second + 4;
    std::uint16_t last = 1;
    std::memcpy(&last, message + 2 * (l1 - 1), UNIT);
    if (last != 0)
        return nullptr;
    std::memcpy(&last, title + 2 * (l2 - 1), UNIT);
    if (last != 0)
        return nullptr;
    const unsigned char* types = title + 2 * l2;
    auto* options = new cOptionPaneOptions();
    options->setOwner(owner);
    options->setMessage(textAt(message, l1));
    options->setTitle(textAt(title, l2));
    if (const cOptionType* type = cOptionType::getForValue(get32(types)))
        options->setOptionType(type);
    if (const cOptionPaneMessageType* type = cOptionPaneMessageType::getForValue(get32(types + 4)))
        options->setMessageType(type);
    return options;
}

const cUserOptionType* cQuestionIPCObject::ask(cQuestionOptions* options)
{
    zebIO::cInterProcessCommunicationHandler* handler = getHandler();
    if (options == nullptr || handler == nullptr)
        return nullptr;
    const zebTypes::tPointer<zebCore::cBuffer<unsigned char>> payload(writeQuestion(*options));
    if (!payload)
        return nullptr;
    const zebTypes::tPointer<zebIO::cInterProcessCommunicationData> message(new zebIO::cInterProcessCommunicationData());
    message->setName(getName() != nullptr ? new zebCore::cString(*getName()) : nullptr);
    message->getExpectsReply()->set(true);
    message->setData(payload.get());
    return cUserOptionType::getForValue(handler->send(message.get()));
}

int cQuestionIPCObject::receive(zebIO::cInterProcessCommunicationData* message)
{
    const zebCore::cBuffer<unsigned char>* payload = message != nullptr ? message->getData() : nullptr;
    if (payload == nullptr || payload->getSize() < 0)
        return 0;
    const zebTypes::tPointer<cOptionPaneOptions> options(
        readQuestion(payload->getData(), static_cast<std::size_t>(payload->getSize()), mOwner.get()));
    if (!options)
        return 0;
    const cUserOptionType* answer = cOptionPane::show(options.get());
    return answer != nullptr ? answer->getValue() : 0;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cQuestionIPCObject, ZEB_FACTORY(zebUI::cQuestionIPCObject),
                 zebIO::cInterProcessCommunicationObject)
