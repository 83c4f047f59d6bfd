// The channel between the two programs played by two handlers of one process over real
// endpoints: delivery on the starting thread in the order sent, waiting sends and their
// answers, the disconnect notice, and peers that come late, go, or come back.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "Core/Objects/cDataType.h"
#include "Networking/IPC/cInterProcessCommunicationController.h"
#include "Networking/IPC/cInterProcessCommunicationData.h"
#include "Networking/IPC/cInterProcessCommunicationObject.h"
#include "Networking/IPC/cMessageInterProcessCommunicationHandler.h"
#include "Networking/support/NetworkingTestSupport.h"
#include "Platform/Channel/LocalChannel.h"

using zebCore::cBuffer;
using zebCore::cString;
using zebIO::cInterProcessCommunicationController;
using zebIO::cInterProcessCommunicationData;
using zebIO::cMessageInterProcessCommunicationHandler;
using zebPlatform::LocalChannelConnection;
using zebPlatform::LocalChannelServer;
using zebPlatform::RunLoop;
using zebTypes::tPointer;

namespace ipcHandlerTest {

using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

// Keeps what it receives: the payload's first byte, the thread and the loop's mode.
class cRecordingObject : public zebIO::cInterProcessCommunicationObject
{
public:
    // Notes the message under the lock and returns the preset answer, which reaches a sender that
    // waits. A missing or empty payload is noted as -1, which no byte value can be.
    int receive(cInterProcessCommunicationData* message) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        const cBuffer<unsigned char>* data = message->getData();
        values.push_back(data != nullptr && data->getSize() > 0 ? data->getData()[0] : -1);
        // Thread and mode are taken here, during delivery, because by the time a test looks the
        // loop may be in another mode.
        onMainThread.push_back(RunLoop::main().isCurrent());
        modal.push_back(RunLoop::main().currentMode() == zebPlatform::RunLoopMode::MODAL);
        return answer;
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return values.size();
    }

    // Not recursive: a subclass may call count() once this class's receive has returned, but not
    // while the lock is held.
    std::mutex mutex;
    // The three lists grow together, so one index means the same message in each.
    std::vector<int> values;
    std::vector<bool> onMainThread;
    std::vector<bool> modal;
    int answer = 1;
};

// A raw endpoint that keeps every block it gets and answers 1.
struct RawPeer
{
    // The callback keeps this pointer, so a RawPeer must stay at its address while it listens; the
    // tests hold it as a local or through a unique_ptr. The server is null when the name could not
    // be taken.
    explicit RawPeer(const std::string& name)
    {
        server = LocalChannelServer::listen(name, [this](Bytes&& block, bool waiting) {
            std::lock_guard<std::mutex> lock(mutex);
            blocks.push_back(std::move(block));
            waited.push_back(waiting);
            return 1;
        });
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return blocks.size();
    }
    std::unique_ptr<LocalChannelServer> server;
    std::mutex mutex;
    // Entry i here and entry i of waited describe the same block, the second telling whether its
    // sender waited for the answer.
    std::vector<Bytes> blocks;
    std::vector<bool> waited;
};

// Builds a message with one payload byte, the value cRecordingObject notes, so values range from 0
// to 255.
cInterProcessCommunicationData* message(const char* name, unsigned char value, bool reply = false)
{
    auto* m = new cInterProcessCommunicationData();
    m->setName(new cString(name));
    m->setDataType(zebCore::cDataType::UINT8_DATA_TYPE);
    m->getExpectsReply()->set(reply);
    m->setData(new cBuffer<unsigned char>(&value, 1, true));
    return m;
}

// Tells the notice a handler sends when it goes from an ordinary message, by the handler's own
// check.
bool isNotice(const Bytes& block)
{
    return cMessageInterProcessCommunicationHandler::isDisconnectNotice(block.data(), block.size());
}

class IPCHandlerTest : public networkingTest::ChannelFixture
{
protected:
    // B's side: a controller over a handler "b" (peer "a") with the recording object "value".
    void makeReceiver()
    {
        // Nothing listens yet: "b" can be reached once the test calls controller->start(), which
        // lets a test send before that or add further objects first.
        receiverHandler = new cMessageInterProcessCommunicationHandler(cString("b"), cString("a"));
        controller = new cInterProcessCommunicationController(receiverHandler.get());
        object = new cRecordingObject();
        const cString name("value");
        controller->addObject(object.get(), &name);
    }

    // Members are destroyed in reverse order, so the fixture lets go of the object and the
    // controller before the handler they work with.
    tPointer<cMessageInterProcessCommunicationHandler> receiverHandler;
    tPointer<cInterProcessCommunicationController> controller;
    tPointer<cRecordingObject> object;
};

TEST_F(IPCHandlerTest, AMessageSentBeforeThePeerRegisteredIsLostTheNextOneArrives)
{
    makeReceiver();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    // A send that does not wait returns 0 even when no peer is there, so isConnected() is what
    // shows that the message went nowhere.
    EXPECT_EQ(sender->send(tPointer<cInterProcessCommunicationData>(message("value", 1))), 0);
    EXPECT_FALSE(sender->isConnected());
    controller->start();
    EXPECT_TRUE(receiverHandler->isStarted());
    // The failed first attempt must not stick: this send looks the peer up again and connects.
    EXPECT_EQ(sender->send(tPointer<cInterProcessCommunicationData>(message("value", 2))), 0);
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return object->count() == 1; }));
    // Just the second value: the first was not kept for later delivery.
    EXPECT_EQ(object->values, std::vector<int>{2});
    EXPECT_EQ(object->onMainThread, std::vector<bool>{true});
}

TEST_F(IPCHandlerTest, MessagesArriveOnTheStartingThreadInTheOrderSent)
{
    makeReceiver();
    controller->start();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    std::thread worker = networkingTest::frameworkThread([&] {
        // 200 stays below 256, so every i fits the payload's byte and can be compared with it
        // directly.
        for (int i = 0; i < 200; ++i)
            sender->send(tPointer<cInterProcessCommunicationData>(message("value", static_cast<unsigned char>(i))));
    });
    // Joining before the loop runs shows that sends which do not wait need nothing from the
    // receiving thread; the messages are delivered when runMainUntil starts.
    worker.join();
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return object->count() == 200; }));
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(object->values[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(std::count(object->onMainThread.begin(), object->onMainThread.end(), true), 200);
}

TEST_F(IPCHandlerTest, AWaitingSendGetsTheReceiversAnswer)
{
    makeReceiver();
    // 42 differs from the default 1, from the -1 for an unknown name and from the 0 of a send that
    // does not wait, so it can have come from this object alone.
    object->answer = 42;
    controller->start();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    std::atomic<bool> done{false};
    int answered = 0, unknown = 0, unwaited = 0;
    // Waiting sends need a thread of their own: the receiver answers on the main thread, which has
    // to run its loop meanwhile. Joining the worker before running the loop would block both.
    std::thread worker = networkingTest::frameworkThread([&] {
        answered = sender->send(tPointer<cInterProcessCommunicationData>(message("value", 5, true)));
        // The capital letter matters: names are compared with case, so "Value" finds no object and
        // answers -1.
        unknown = sender->send(tPointer<cInterProcessCommunicationData>(message("Value", 5, true)));
        // Not waited for: 0 at once, though the peer answers -1 for the name.
        unwaited = sender->send(tPointer<cInterProcessCommunicationData>(message("nobody", 5, false)));
        done = true;
    });
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return done.load(); }));
    worker.join();
    // The three results are plain ints written by the worker; the join above makes reading them
    // here well defined.
    EXPECT_EQ(answered, 42);
    EXPECT_EQ(unknown, -1);
    EXPECT_EQ(unwaited, 0);
}

TEST_F(IPCHandlerTest, MessagesArriveWhileAModalRunIsOpen)
{
    makeReceiver();
    controller->start();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    bool modalEnded = false;
    // Posted, so that the modal run opens inside the main loop's own run, nested as it would be in
    // a program.
    RunLoop::main().post([&] {
        sender->send(tPointer<cInterProcessCommunicationData>(message("value", 3)));
        // Ends as soon as the message is in, or after five seconds without it; the count checked
        // below tells the two apart.
        RunLoop::main().runUntil([&] { return object->count() == 1; }, std::chrono::seconds(5),
                                 zebPlatform::RunLoopMode::MODAL);
        modalEnded = true;
    });
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return modalEnded; }));
    ASSERT_EQ(object->count(), 1u);
    EXPECT_TRUE(object->modal[0]);
}

// A burst of values whose first opens a modal run (as a question does): the rest still arrive
// during that run, in order, and a waiting message sent after them comes after all of them.
class cModalOnFirstObject : public cRecordingObject
{
public:
    // The base notes the message and drops its lock first; then the nested run delivers further
    // messages by entering this method again on the same thread. Those calls find a count above 1
    // and open no run of their own.
    int receive(cInterProcessCommunicationData* message) override
    {
        const int answered = cRecordingObject::receive(message);
        if (count() == 1)
            RunLoop::main().runUntil([&] { return count() == expected; }, std::chrono::seconds(10),
                                     zebPlatform::RunLoopMode::MODAL);
        return answered;
    }
    // Must be set before the first message and include that one. Left at 0, the condition could
    // not come true and the run would last its full ten seconds.
    std::size_t expected = 0;
};

TEST_F(IPCHandlerTest, ABurstGoesOnArrivingInOrderWhileItsFirstHoldsAModalRun)
{
    receiverHandler = new cMessageInterProcessCommunicationHandler(cString("b"), cString("a"));
    controller = new cInterProcessCommunicationController(receiverHandler.get());
    tPointer<cModalOnFirstObject> modalObject(new cModalOnFirstObject());
    // 300 values that are not waited for and the waiting one sent after them.
    modalObject->expected = 301;
    const cString name("value");
    controller->addObject(modalObject.get(), &name);
    controller->start();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    // 0 means not answered yet, which works because the object's answer is 1.
    std::atomic<int> answered{0};
    std::thread worker = networkingTest::frameworkThread([&] {
        // The cast wraps past 255: 256 is sent as 0 and 299 as 43, which is why the comparison
        // below takes i % 256.
        for (int i = 0; i < 300; ++i)
            sender->send(tPointer<cInterProcessCommunicationData>(message("value", static_cast<unsigned char>(i))));
        answered = sender->send(tPointer<cInterProcessCommunicationData>(message("value", 77, true)));
    });
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return answered.load() != 0; }));
    worker.join();
    ASSERT_EQ(modalObject->count(), 301u);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(modalObject->values[static_cast<std::size_t>(i)], i % 256);
    // The waiting message comes last although its sender blocks on it: waiting gives it no way
    // past the queued ones.
    EXPECT_EQ(modalObject->values[300], 77);
    // Everything after the first came while its modal run was open.
    EXPECT_EQ(std::count(modalObject->modal.begin() + 1, modalObject->modal.end(), true), 300);
    EXPECT_EQ(answered.load(), 1);
}

// A question keeps its sender waiting while the other side shows it in a modal run; values
// the asking program sends meanwhile from another thread still arrive during that run.
class cAskedObject : public cRecordingObject
{
public:
    // Does not call the base, so its own lists stay empty. The answer is the number of values the
    // other object got during the run: 5 when all came, fewer if the ten seconds ran out.
    int receive(cInterProcessCommunicationData* message) override
    {
        asked = true;
        RunLoop::main().runUntil([&] { return values->count() == 5; }, std::chrono::seconds(10),
                                 zebPlatform::RunLoopMode::MODAL);
        return static_cast<int>(values->count());
    }
    // Set on the receiving thread and read by the thread that sends the values, hence atomic.
    std::atomic<bool> asked{false};
    // Hides the base's list of the same name and points to the object that receives the values. It
    // is used without a null check, so it must be set before the controller starts.
    cRecordingObject* values = nullptr;
};

TEST_F(IPCHandlerTest, ValuesSentWhileAQuestionWaitsArriveDuringIt)
{
    makeReceiver();
    tPointer<cAskedObject> question(new cAskedObject());
    question->values = object.get();
    const cString name("question");
    controller->addObject(question.get(), &name);
    controller->start();
    tPointer<cMessageInterProcessCommunicationHandler> sender(
        new cMessageInterProcessCommunicationHandler(cString("a"), cString("b")));
    std::atomic<int> answer{0};
    // The question blocks its sender until it is answered, so the values have to come from a
    // second thread through the same handler.
    std::thread asking = networkingTest::frameworkThread(
        [&] { answer = sender->send(tPointer<cInterProcessCommunicationData>(message("question", 1, true))); });
    std::thread telling = networkingTest::frameworkThread([&] {
        // Holds the values back until the question has been received. From then on the main thread
        // is inside receive, so they can be delivered in its modal run and not before it.
        while (!question->asked)
            std::this_thread::yield();
        for (int i = 0; i < 5; ++i)
            sender->send(tPointer<cInterProcessCommunicationData>(message("value", static_cast<unsigned char>(i))));
    });
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return answer.load() != 0; }));
    asking.join();
    telling.join();
    EXPECT_EQ(answer.load(), 5);
    // Order is kept for the values even though another message of the same sender is still
    // unanswered.
    EXPECT_EQ(object->values, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::count(object->modal.begin(), object->modal.end(), true), 5);
}

TEST_F(IPCHandlerTest, BlocksThatAreNoMessageAreAnsweredMinusOne)
{
    makeReceiver();
    controller->start();
    std::unique_ptr<LocalChannelConnection> raw = LocalChannelConnection::connect("b");
    ASSERT_TRUE(raw);
    std::optional<std::int32_t> answer;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Fifteen bytes is long enough for a message, so the size alone does not rule it out. The
        // first four, read as a length in little-endian order, give 0x04030201, over 67 million,
        // far past the end.
        const Bytes junk = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        answer = raw->call(junk.data(), junk.size());
        done = true;
    });
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return done.load(); }));
    worker.join();
    // An optional holding -1 is an answer that arrived; an empty one would not equal it. The
    // refusal is thus reported to the sender, not left as silence.
    EXPECT_EQ(answer, std::optional<std::int32_t>(-1));
    EXPECT_EQ(object->count(), 0u);
}

TEST_F(IPCHandlerTest, DestroyingAConnectedHandlerSendsOneNoticeAndWaitsForIt)
{
    RawPeer peer("p");
    ASSERT_TRUE(peer.server);
    {
        // No tPointer takes hold of the handler, so it goes when the pool scope closes at the end
        // of the braces.
        zebCore::cPoolScope pool;
        new cMessageInterProcessCommunicationHandler(cString("h1"), cString("p"));
    }
    // The first handler sent nothing and so never connected; a handler without a connection has
    // nobody to tell.
    EXPECT_EQ(peer.count(), 0u);
    {
        zebCore::cPoolScope pool;
        auto* handler = new cMessageInterProcessCommunicationHandler(cString("h2"), cString("p"));
        handler->send(tPointer<cInterProcessCommunicationData>(message("value", 1)));
    }
    // The notice was waited for: it is there when the destruction returns.
    ASSERT_EQ(peer.count(), 2u);
    EXPECT_FALSE(isNotice(peer.blocks[0]));
    EXPECT_FALSE(peer.waited[0]);
    EXPECT_TRUE(isNotice(peer.blocks[1]));
    // The notice is sent as a waiting call, unlike the value before it.
    EXPECT_TRUE(peer.waited[1]);
}

// A peer that takes the notice but does not answer it (stopped, or stuck) keeps the destruction
// a few seconds at most, far less than the peer holds on here.
TEST_F(IPCHandlerTest, DestroyingAHandlerWaitsNoLongerThanAFewSecondsForAPeerThatDoesNotAnswer)
{
    // Shared with the peer's reading thread, which may still be leaving the wait once this test
    // has ended: it keeps its own reference.
    struct sHeld
    {
        std::mutex mutex;
        std::condition_variable released;
        bool release = false;
        // Becomes true only if the peer sat out its thirty seconds without being released.
        bool heldToTheEnd = false;
    };
    const auto held = std::make_shared<sHeld>();
    std::unique_ptr<LocalChannelServer> peer = LocalChannelServer::listen("p", [held](Bytes&& block, bool) {
        // Ordinary messages are answered at once; holding back begins with the notice.
        if (!isNotice(block))
            return 1;
        std::unique_lock<std::mutex> lock(held->mutex);
        // wait_for returns the condition's value, so false means the time ran out with release
        // still unset; the negation turns that into "held to the end".
        held->heldToTheEnd = !held->released.wait_for(lock, std::chrono::seconds(30), [&] { return held->release; });
        return 1;
    });
    ASSERT_TRUE(peer);
    {
        zebCore::cPoolScope pool;
        auto* handler = new cMessageInterProcessCommunicationHandler(cString("h"), cString("p"));
        handler->send(tPointer<cInterProcessCommunicationData>(message("value", 1)));
    }
    {
        // The lock also orders this check against the peer's thread. Had the destruction waited
        // for the peer, the thirty seconds would be over and the flag set.
        std::lock_guard<std::mutex> lock(held->mutex);
        EXPECT_FALSE(held->heldToTheEnd) << "the destruction waited for the peer's answer as long as the peer held on";
        // Set under the mutex and before the notify, so the waiting peer cannot miss it and need
        // not hold on for the rest of its time.
        held->release = true;
    }
    held->released.notify_all();
    peer.reset();
}

TEST_F(IPCHandlerTest, TheNoticeIsAnsweredOneAndNoNoticeGoesBack)
{
    RawPeer other("a");
    makeReceiver();
    controller->start();
    // The handler needs an open connection to "a" first; without one, no notice could go back and
    // the test would show nothing.
    receiverHandler->send(tPointer<cInterProcessCommunicationData>(message("value", 1)));
    ASSERT_TRUE(receiverHandler->isConnected());
    std::unique_ptr<LocalChannelConnection> raw = LocalChannelConnection::connect("b");
    ASSERT_TRUE(raw);
    // The notice is a bare four-byte number, shorter than the 14 bytes the smallest message takes,
    // so the two cannot be confused.
    const std::int32_t notice = cMessageInterProcessCommunicationHandler::DISCONNECT_NOTICE;
    unsigned char bytes[4];
    std::memcpy(bytes, &notice, 4);
    // Answered on the reading thread: the main loop need not run.
    EXPECT_EQ(raw->call(bytes, 4), std::optional<std::int32_t>(1));
    // One notice ends both directions: the handler's own registration and its connection to the
    // peer. The failed connect below confirms that the name is no longer served.
    EXPECT_FALSE(receiverHandler->isStarted());
    EXPECT_FALSE(receiverHandler->isConnected());
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return other.count() == 1; }));
    EXPECT_FALSE(LocalChannelConnection::connect("b"));

    // The next send connects anew; start registers again.
    receiverHandler->send(tPointer<cInterProcessCommunicationData>(message("value", 2)));
    EXPECT_TRUE(networkingTest::runMainUntil([&] { return other.count() == 2; }));
    // The condition never holds, so this simply runs the loop for 50 milliseconds, giving a stray
    // notice time to show up before the count is checked again.
    networkingTest::runMainUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(other.count(), 2u);
    for (const Bytes& block : other.blocks)
        EXPECT_FALSE(isNotice(block));
    controller->start();
    EXPECT_TRUE(LocalChannelConnection::connect("b"));
}

TEST_F(IPCHandlerTest, APeerThatWentIsLookedUpAgainByTheNextSend)
{
    // Held by pointer so that the peer can be dropped and a new one put under the same name while
    // the handler lives on.
    auto peer = std::make_unique<RawPeer>("p");
    tPointer<cMessageInterProcessCommunicationHandler> handler(
        new cMessageInterProcessCommunicationHandler(cString("h"), cString("p")));
    handler->send(tPointer<cInterProcessCommunicationData>(message("value", 1)));
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return peer->count() == 1; }));
    peer.reset(); // gone without a notice
    // The broken connection shows in isConnected(), not in the result: a send that does not wait
    // returns 0 here too.
    EXPECT_EQ(handler->send(tPointer<cInterProcessCommunicationData>(message("value", 2))), 0);
    EXPECT_FALSE(handler->isConnected());
    peer = std::make_unique<RawPeer>("p");
    handler->send(tPointer<cInterProcessCommunicationData>(message("value", 3)));
    // The new peer starts with an empty list, so a count of 1 means that value 3 came and value 2
    // was lost.
    ASSERT_TRUE(networkingTest::runMainUntil([&] { return peer->count() == 1; }));
    // The payload is the end of a block, so its one byte is the last.
    EXPECT_EQ(peer->blocks[0].back(), 3);
}

TEST_F(IPCHandlerTest, MessagesForANameNobodyRegisteredOrAGoneControllerAnswerMinusOne)
{
    makeReceiver();
    tPointer<cInterProcessCommunicationData> unknown(message("other", 1));
    tPointer<cBuffer<unsigned char>> block(unknown->serialize());
    // Hands the block straight to the handler on this thread, with no endpoint started, so what is
    // tested is the lookup by name alone.
    EXPECT_EQ(receiverHandler->receiveData(block->getData(), static_cast<std::size_t>(block->getSize())), -1);
    tPointer<cInterProcessCommunicationData> known(message("value", 1));
    block = known->serialize();
    EXPECT_EQ(receiverHandler->receiveData(block->getData(), static_cast<std::size_t>(block->getSize())), 1);
    // The handler outlives its controller here. Recycling the pool next drops what the pool may
    // still hold, so that the controller is really gone.
    controller = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // The same block was answered 1 a moment ago; without a controller there is nobody to look the
    // name up.
    EXPECT_EQ(receiverHandler->receiveData(block->getData(), static_cast<std::size_t>(block->getSize())), -1);
    // No block at all gives 0, unlike a block that cannot be delivered.
    EXPECT_EQ(receiverHandler->receiveData(nullptr, 0), 0);
}

// An endpoint whose name cannot be had keeps why for its program to tell: what stands at its
// lock's place, or the process that holds the name; one registered has nothing to tell.
TEST_F(IPCHandlerTest, AnEndpointRefusedKeepsWhy)
{
    const std::string refused = "the channel between the programs cannot take the name \"b\": ";
    const struct
    {
        const char* what;
        // Puts the obstacle in place and returns the endpoint that must stay alive for it, or null
        // when there is none to keep.
        std::function<std::unique_ptr<RawPeer>()> put;
        // The start of the expected refusal; empty means that the registration must succeed.
        std::string said;
    } cases[] = {
        {"registered", [] { return nullptr; }, ""},
        {"a folder at its lock",
         [this] {
             // A folder stands where the lock file would be, so the name is refused although no
             // other endpoint holds it.
             fs::create_directory(folder / "b.lock");
             return nullptr;
         },
         refused + (folder / "b.lock").string() + " is a folder owned by "},
        {"held by another endpoint", [] { return std::make_unique<RawPeer>("b"); },
         refused + "another endpoint holds it (process " + std::to_string(::getpid()) + " ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before makeReceiver and start, and lasts to the end of the round, so the name
        // stays taken during the checks.
        const std::unique_ptr<RawPeer> other = c.put();
        makeReceiver();
        controller->start();
        EXPECT_EQ(receiverHandler->isStarted(), c.said.empty());
        // Compares just the beginning, since what follows depends on the machine. With an empty
        // expectation this compares two empty strings, and the next check is the one that counts.
        EXPECT_EQ(receiverHandler->getRefusal().toStdString().substr(0, c.said.size()), c.said);
        EXPECT_EQ(receiverHandler->getRefusal().isEmpty(), c.said.empty());
        controller->stop();
        // A round lets go of everything it made before the next makeReceiver puts new ones under
        // the same names.
        controller = nullptr;
        receiverHandler = nullptr;
        object = nullptr;
        std::error_code ignored;
        // Clears the way for the next case, whether or not something stands there; the error code
        // keeps a failure from throwing.
        fs::remove(folder / "b.lock", ignored);
    }
}

} // namespace ipcHandlerTest
