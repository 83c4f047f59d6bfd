// Questions: a yes/no question as options, the threaded question asked on the main thread,
// and the question that crosses the channel between the programs: its payload, its reply and
// the payloads it refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationHandler.h"
#include "UI/Component/cPanel.h"
#include "UI/Dialogs/cQuestionIPCObject.h"
#include "UI/Dialogs/cThreadedQuestion.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;
using Bytes = std::vector<unsigned char>;
using namespace std::string_literals;

namespace {

// Answers a fixed option and keeps the options it was asked.
class cFixedQuestion : public cQuestion
{
public:
    explicit cFixedQuestion(const cUserOptionType* answer)
        : mAnswer(answer)
    {
    }
    using cQuestion::ask;
    // Keeps a copy, because the options may live only as long as the call: the yes/no form builds
    // its own and does not hand them to the caller. The copy shares the message text with the
    // original.
    const cUserOptionType* ask(cQuestionOptions* options) override
    {
        asked = new cQuestionOptions(*options);
        return mAnswer;
    }
    // Null until the first ask; a later ask replaces it.
    tPointer<cQuestionOptions> asked;

private:
    // May be null, which stands for a question left without a chosen option.
    const cUserOptionType* mAnswer;
};

// The channel to the other program, played in the same process: a message sent reaches the
// peer object's receive, whose answer is the reply (0 without a peer).
class cLoopbackHandler : public zebIO::cInterProcessCommunicationHandler
{
public:
    void start() override {}
    void stop() override {}
    // Runs the whole exchange inside the call: the peer shows its question and returns the chosen
    // value before send returns, so no second process or thread is needed.
    int send(zebIO::cInterProcessCommunicationData* message) override
    {
        sent = message;
        return peer != nullptr ? peer->receive(message) : reply;
    }
    // Not owned: the test must keep the peer alive for as long as it asks through this handler.
    zebIO::cInterProcessCommunicationObject* peer = nullptr;
    int reply = 0;
    // Holds a reference, so that the message can still be examined after the ask that made it has
    // returned.
    tPointer<zebIO::cInterProcessCommunicationData> sent;
};

Bytes bytesOf(const zebCore::cBuffer<unsigned char>* buffer)
{
    return Bytes(buffer->getData(), buffer->getData() + buffer->getSize());
}

// Appends the four bytes in the machine's own order, without padding or alignment. On a
// little-endian machine 4 becomes 4, 0, 0, 0.
void put32(Bytes& b, std::int32_t v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    b.insert(b.end(), p, p + 4);
}

// Writes two bytes for each unit and adds neither a length nor a closing 0; the caller supplies
// both.
void putUnits(Bytes& b, const std::u16string& units)
{
    for (char16_t u : units) {
        const auto v = static_cast<std::uint16_t>(u);
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        b.insert(b.end(), p, p + 2);
    }
}

// A payload as the other program writes it; the lengths and units as given, so that tests can
// lie in them.
Bytes payload(std::int32_t l1, const std::u16string& message, std::int32_t l2, const std::u16string& title,
              std::int32_t optionType, std::int32_t messageType)
{
    Bytes b;
    put32(b, l1);
    putUnits(b, message);
    put32(b, l2);
    putUnits(b, title);
    put32(b, optionType);
    put32(b, messageType);
    return b;
}

// Builds a well-formed payload. A length counts UTF-16 units, not bytes, and includes the closing
// 0, so "abc" is written with length 4 and takes 8 bytes. A 0 inside a text is counted like any
// other unit.
Bytes question(const std::u16string& message, const std::u16string& title, std::int32_t optionType = 2,
               std::int32_t messageType = 4)
{
    return payload(std::int32_t(message.size() + 1), message + u'\0', std::int32_t(title.size() + 1), title + u'\0',
                   optionType, messageType);
}

// Returns a new message that nobody holds yet; the callers put it into a tPointer at once.
zebIO::cInterProcessCommunicationData* messageOf(const Bytes& bytes)
{
    auto* message = new zebIO::cInterProcessCommunicationData();
    auto* data = new zebCore::cBuffer<unsigned char>(int(bytes.size()));
    // An empty vector may give a null data pointer, which memcpy must not get even for a size of
    // 0.
    if (!bytes.empty())
        std::memcpy(data->getData(), bytes.data(), bytes.size());
    message->setData(data);
    return message;
}

class QuestionTest : public dialogTest::MainWindowFixture
{
};

} // namespace

TEST_F(QuestionTest, AYesNoQuestionIsAskedAsOptionsAndOnlyYesOKAndRetryAffirm)
{
    const std::pair<const cUserOptionType*, bool> answers[] = {
        {cUserOptionType::YES.get(), true},    {cUserOptionType::OK.get(), true},
        {cUserOptionType::RETRY.get(), true},  {cUserOptionType::NO.get(), false},
        {cUserOptionType::CANCEL.get(), false}, {cUserOptionType::IGNORE.get(), false},
        {nullptr, false},
    };
    for (const auto& [answer, affirmative] : answers) {
        // Both defaults are tried with the same answer, to show that the result depends on the
        // option chosen and not on the one preselected.
        for (const bool yesIsDefault : {false, true}) {
            tPointer<cFixedQuestion> q(new cFixedQuestion(answer));
            // Called through the base class, to reach the form that takes a text and a flag and
            // returns a bool. It builds the options itself and passes them to the override above,
            // which is why the title, the types and the default can be checked on the copy.
            EXPECT_EQ(static_cast<zebCore::cQuestion*>(q.get())->ask(cString("Install?"), yesIsDefault), affirmative);
            ASSERT_TRUE(q->asked);
            EXPECT_EQ(q->asked->getMessage()->toStdString(), "Install?");
            EXPECT_EQ(q->asked->getTitle()->toStdString(), "Pelorin");
            EXPECT_EQ(q->asked->getOptionType(), cOptionType::YES_NO_OPTION.get());
            EXPECT_EQ(q->asked->getMessageType(), cOptionPaneMessageType::QUESTION_MESSAGE.get());
            // When yes is not the default, no default is set at all; the options do not name NO
            // instead.
            EXPECT_EQ(q->asked->getDefaultOption(), yesIsDefault ? cUserOptionType::YES.get() : nullptr);
        }
    }
}

TEST_F(QuestionTest, AThreadedQuestionAskedOnTheMainThreadAnswersAtOnce)
{
    tPointer<cFixedQuestion> inner(new cFixedQuestion(cUserOptionType::RETRY.get()));
    tPointer<cThreadedQuestion> threaded(new cThreadedQuestion(inner.get()));
    tPointer<cQuestionOptions> options(new cQuestionOptions(cString("Again?"), cString("Title")));
    EXPECT_EQ(threaded->ask(options.get()), cUserOptionType::RETRY.get());
    EXPECT_EQ(inner->asked->getMessage(), options->getMessage()); // a copy sharing the texts
    // On the main thread the wrapped question is called directly, so no listener stays registered
    // with the application.
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
    // Without a wrapped question the last answer stays.
    threaded->setQuestion(nullptr);
    EXPECT_EQ(threaded->ask(options.get()), cUserOptionType::RETRY.get());
    tPointer<cThreadedQuestion> fresh(new cThreadedQuestion());
    // A new object has no last answer to return, so the result is null.
    EXPECT_EQ(fresh->ask(options.get()), nullptr);
}

TEST_F(QuestionTest, TheChannelsPayloadHoldsBothTextsWithTheirLengthsAndTheTwoTypes)
{
    tPointer<cQuestionOptions> options(new cQuestionOptions(cString("abc"), cString("Q"), cOptionType::OK_CANCEL_OPTION.get(),
                                                            cOptionPaneMessageType::WARNING_MESSAGE.get()));
    tPointer<zebCore::cBuffer<unsigned char>> written(cQuestionIPCObject::writeQuestion(*options));
    EXPECT_EQ(bytesOf(written.get()), question(u"abc", u"Q", 5, 3));
    // Length 4, four units of 2 bytes, length 4, two units of 2 bytes, then two types of 4 bytes:
    // 4 + 8 + 4 + 4 + 4 + 4 = 28.
    EXPECT_EQ(written->getSize(), 28);
    tPointer<cQuestionOptions> empty(new cQuestionOptions());
    written = cQuestionIPCObject::writeQuestion(*empty);
    // Empty texts still carry their closing 0, so both lengths are 1 and the size is 4 + 2 + 4 + 2
    // + 4 + 4 = 20.
    EXPECT_EQ(bytesOf(written.get()), question(u"", u"", 4, 0));
    EXPECT_EQ(written->getSize(), 20);
}

TEST_F(QuestionTest, TheReplyNamesTheAnswerAndNothingElseDoes)
{
    tPointer<cQuestionIPCObject> asking(new cQuestionIPCObject());
    tPointer<cQuestionOptions> options(new cQuestionOptions(cString("Install?"), cString("Kestrin")));
    // Without a handler there is nobody to ask.
    EXPECT_EQ(asking->ask(options.get()), nullptr);
    tPointer<cLoopbackHandler> handler(new cLoopbackHandler());
    asking->setHandler(handler.get());
    asking->setName(new cString("askQuestion"));
    // The reply is the number of an option. 7 and 1 name one; 0, 8 and -1 do not and must give
    // null, not a neighbouring option.
    const std::pair<int, const cUserOptionType*> replies[] = {
        {7, cUserOptionType::IGNORE.get()}, {1, cUserOptionType::YES.get()}, {0, nullptr}, {8, nullptr}, {-1, nullptr}};
    for (const auto& [reply, answer] : replies) {
        handler->reply = reply;
        EXPECT_EQ(asking->ask(options.get()), answer);
    }
    // Left from the last round of the loop: the handler keeps only the newest message.
    ASSERT_TRUE(handler->sent);
    EXPECT_EQ(handler->sent->getName()->toStdString(), "askQuestion");
    EXPECT_TRUE(handler->sent->getExpectsReply()->get());
    EXPECT_EQ(handler->sent->getDataType(), nullptr);
    EXPECT_EQ(bytesOf(handler->sent->getData()), question(u"Install?", u"Kestrin", 4, 0));
    // The yes/no form goes the same way.
    handler->reply = 1;
    // Reply 1 becomes YES, and YES becomes true, so the bool form needs no message of its own.
    EXPECT_TRUE(static_cast<zebCore::cQuestion*>(asking.get())->ask(cString("Go on?"), false));
}

TEST_F(QuestionTest, AReceivedQuestionIsShownOverTheOwnerAndAnsweredWithTheChosenValue)
{
    tPointer<cQuestionIPCObject> answering(new cQuestionIPCObject());
    answering->setOwner(mainWindow.get());
    tPointer<cQuestionIPCObject> asking(new cQuestionIPCObject());
    tPointer<cLoopbackHandler> handler(new cLoopbackHandler());
    // Closes the circle: asking writes the payload, the handler hands it to answering, which shows
    // the alert and returns the chosen value, and asking turns that value back into an option.
    handler->peer = answering.get();
    asking->setHandler(handler.get());
    cNativeWindow* mainPeer = windowTest::peerOf(mainWindow.get());
    bool marked = false;
    // The callback runs while the alert is up, the only time at which the owner's window can be
    // seen marked as covered by it.
    answers->push({zebPlatform::KitAlertResponse::THIRD_BUTTON, false, [&] { marked = mainPeer->isModalAlertShown(); }});
    tPointer<cQuestionOptions> options(new cQuestionOptions(cString("Replace the lesson?"), cString("Kestrin"),
                                                            cOptionType::YES_NO_CANCEL_OPTION.get(),
                                                            cOptionPaneMessageType::QUESTION_MESSAGE.get()));
    // The third button is "No", because "Cancel" is placed second. An answer taken from the order
    // of the words yes, no, cancel would be wrong here.
    EXPECT_EQ(asking->ask(options.get()), cUserOptionType::NO.get());
    EXPECT_TRUE(marked);
    ASSERT_EQ(answers->shown().size(), 1u);
    // The two texts change places in importance: the title becomes the alert's main text and the
    // message the smaller one below it.
    EXPECT_EQ(answers->shown()[0].messageText, "Kestrin");
    EXPECT_EQ(answers->shown()[0].informativeText, "Replace the lesson?");
    EXPECT_EQ(answers->shown()[0].buttons, (std::vector<std::string>{"Yes", "Cancel", "No"}));

    // Type values that name nothing fall back to "ok option" and "plain message".
    tPointer<zebIO::cInterProcessCommunicationData> odd(messageOf(question(u"Text", u"Title", 42, -3)));
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    // Called without the channel, receive gives the bare number that would travel back as the
    // reply.
    EXPECT_EQ(answering->receive(odd.get()), cUserOptionType::OK->getValue());
    EXPECT_EQ(answers->shown().back().buttons, (std::vector<std::string>{"OK"}));
}

// The payload comes from another process: one that does not hold exactly what its lengths
// say is refused with 0 (no option), and nothing is shown or read beyond its end.
TEST_F(QuestionTest, APayloadThatDoesNotMatchItsLengthsIsRefused)
{
    // Both start from a valid payload of 28 bytes and change only its size, to 27 and 29, so the
    // lengths inside stay plausible and the total alone gives them away.
    Bytes shortened = question(u"abc", u"Q");
    shortened.pop_back();
    Bytes lengthened = question(u"abc", u"Q");
    lengthened.push_back(0);
    const std::pair<const char*, Bytes> refused[] = {
        {"empty", Bytes{}},
        {"only a length", Bytes{4, 0, 0, 0}},
        {"one byte short", shortened},
        {"one byte more", lengthened},
        {"message length 0", payload(0, u"", 2, u"Q\0", 2, 4)},
        {"title length 0", payload(2, u"a\0", 0, u"", 2, 4)},
        {"negative length", payload(-4, u"abc\0", 2, u"Q\0", 2, 4)},
        {"length past the end", payload(0x7fffffff, u"abc\0", 2, u"Q\0", 2, 4)},
        {"title length past the end", payload(4, u"abc\0", 0x40000000, u"Q\0", 2, 4)},
        {"message without its 0 unit", payload(4, u"abcd", 2, u"Q\0", 2, 4)},
        {"title without its 0 unit", payload(4, u"abc\0", 2, u"QR", 2, 4)},
    };
    tPointer<cQuestionIPCObject> answering(new cQuestionIPCObject());
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        tPointer<zebIO::cInterProcessCommunicationData> message(messageOf(bytes));
        EXPECT_EQ(answering->receive(message.get()), 0);
        // The reader is also called directly, to show that the refusal comes from it and that it
        // reports a bad payload as null.
        EXPECT_EQ(cQuestionIPCObject::readQuestion(bytes.data(), bytes.size(), nullptr), nullptr);
    }
    // A message without data and a null message are answered with 0 as well, like a payload that
    // cannot be read.
    tPointer<zebIO::cInterProcessCommunicationData> none(new zebIO::cInterProcessCommunicationData());
    EXPECT_EQ(answering->receive(none.get()), 0);
    EXPECT_EQ(answering->receive(nullptr), 0);
    // Checked once at the end, so it covers the whole table and the two calls after it.
    EXPECT_TRUE(answers->shown().empty());
    // A 0 unit inside a text ends it there.
    tPointer<cOptionPaneOptions> cut(cQuestionIPCObject::readQuestion(
        question(u"ab\0cd"s, u"T").data(), question(u"ab\0cd"s, u"T").size(), nullptr));
    ASSERT_TRUE(cut);
    // The length counts all six units, "ab", 0, "cd" and the closing 0, so the payload matches it
    // and is accepted; only the text is cut.
    EXPECT_EQ(cut->getMessage()->toStdString(), "ab");
}
