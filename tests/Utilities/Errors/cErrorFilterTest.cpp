/*
 * Checks the path of an error from a producer through a filter chain to its listeners, along with
 * the console listener and the handler that remembers the last error. The chain is a listener and
 * a producer at once: it tells its observer first, then asks the filter, then passes accepted
 * errors to its own listeners. Listeners and filters write into one shared log, so a single
 * comparison covers both who was called and in which order. The default listener, the dispatch
 * flag and the console sink are set through static or free functions, so the tests must put them
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cErrorType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Platform/System.h"
#include "Utilities/Errors/cDebugConsoleErrorListener.h"
#include "Utilities/Errors/cErrorFilter.h"
#include "Utilities/Filters/cFilter.h"
#include "Utilities/Errors/cGenericErrorHandler.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace zebUtilities;

namespace {

using tLog = std::vector<std::string>;

// Writes "<name>: <message>" for every error it is told of.
class cLogListener : public cErrorListener
{
public:
    // The log is borrowed and has to outlive the listener, while the name is copied.
    cLogListener(tLog* log, const char* name)
        : mLog(log)
        , mName(name)
    {
    }
    bool errorOccurred(cError* error) override
    {
        mLog->push_back(mName + ": " + error->getMessage().toStdString());
        return true;
    }

private:
    tLog* mLog;
    std::string mName;
};

// Accepts the errors whose message begins with "keep"; records every question.
class cPrefixFilter : public cFilter<cError*>
{
public:
    cPrefixFilter(tLog* log, bool active)
        : mLog(log)
        , mActive(active)
    {
    }
    // The chain reads this before accept; when it is false, the error passes without a question.
    bool isActive() const override { return mActive; }
    bool accept(cError* error) const override
    {
        // Written before the answer is worked out, so rejected errors leave a trace too. The
        // method can be const because the log lies outside the object.
        mLog->push_back("accept? " + error->getMessage().toStdString());
        return error->getMessage().startsWith(cStringBase("keep"));
    }

private:
    tLog* mLog;
    bool mActive;
};

// Collects console lines instead of writing them to standard error.
class cConsoleCapture
{
public:
    cConsoleCapture()
    {
        // The sink captures this object's address, so the capture must stay where it was built and
        // be destroyed before anyone else expects normal console output. A second capture would
        // replace the first one's sink.
        zebPlatform::setConsoleLineSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~cConsoleCapture() { zebPlatform::setConsoleLineSink({}); }

    tLog lines;
};

class ErrorFilterTest : public ::testing::Test
{
protected:
    // Emptying the pool before and after each test keeps objects left over from one test from
    // being released in the middle of another.
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override
    {
        // Both settings belong to the class rather than to a producer, so a value left here would
        // change how errors travel in the next test.
        cErrorProducer::setDefaultErrorListener(nullptr);
        cErrorProducer::setDispatchHandledErrors(false);
        cMemoryManager::getInstance()->recyclePool();
    }

    // Builds an error without a source object and with an empty last text. Callers put the result
    // into a tPointer at once.
    static cError* makeError(const char* message, bool handled)
    {
        auto* error = new cError(nullptr, cErrorType::ZEB_ERROR.get(), cString(message), cString());
        error->setHandled(handled);
        return error;
    }
};

} // namespace

TEST_F(ErrorFilterTest, RoutesEveryErrorToTheObserverAndOnlyAcceptedOnesOnwards)
{
    struct sCase
    {
        const char* name;
        const char* filter; // "none", "inactive", "active"
        const char* message;
        bool handled;
        bool verbose;
        bool answer;
        tLog log;
    };
    // The answer tells whether the filter let the error through, not whether a listener heard it:
    // the handled row without a filter answers true although only the observer was told. The
    // handled state is weighed after the filter, which is why the last row still logs a question.
    const sCase cases[] = {
        {"no filter passes everything", "none", "drop me", false, false, true,
         {"observer: drop me", "listener: drop me"}},
        {"an inactive filter is not asked", "inactive", "drop me", false, false, true,
         {"observer: drop me", "listener: drop me"}},
        {"an accepted error goes on", "active", "keep me", false, false, true,
         {"observer: keep me", "accept? keep me", "listener: keep me"}},
        {"a rejected error still reaches the observer", "active", "drop me", false, false, false,
         {"observer: drop me", "accept? drop me"}},
        {"a handled error reaches no listener", "none", "done", true, false, true, {"observer: done"}},
        {"a handled error reaches the listeners when verbose", "none", "done", true, true, true,
         {"observer: done", "listener: done"}},
        {"a handled rejected error goes nowhere else", "active", "done", true, true, false,
         {"observer: done", "accept? done"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tLog log;
        // Set afresh for each row, since the value from the row before would otherwise still
        // apply.
        cErrorProducer::setDispatchHandledErrors(c.verbose);
        cLogListener observer(&log, "observer");
        cLogListener listener(&log, "listener");
        zebTypes::tPointer<cErrorFilter> chain(new cErrorFilter());
        chain->setObserver(&observer);
        chain->addErrorListener(&listener);
        const std::string filterKind = c.filter;
        // Any kind other than "none" installs a filter, and only "active" makes it ask. The
        // "inactive" row therefore has a filter that would reject "drop me" but is never
        // consulted.
        if (filterKind != "none")
            chain->setFilter(new cPrefixFilter(&log, filterKind == "active"));
        zebTypes::tPointer<cError> error(makeError(c.message, c.handled));
        EXPECT_EQ(chain->errorOccurred(error.get()), c.answer);
        EXPECT_EQ(log, c.log);
        // The observer is a local object and the chain counts a reference to it, so the link is
        // cut while both still exist.
        chain->setObserver(nullptr);
    }
}

TEST_F(ErrorFilterTest, StartsWithoutFilterOrObserverAndIgnoresNull)
{
    zebTypes::tPointer<cErrorFilter> chain(new cErrorFilter());
    EXPECT_EQ(chain->getFilter(), nullptr);
    EXPECT_EQ(chain->getObserver(), nullptr);
    EXPECT_FALSE(chain->hasErrorListeners());
    // Without a filter a real error is answered with true; null is answered with false.
    EXPECT_FALSE(chain->errorOccurred(nullptr));
}

TEST_F(ErrorFilterTest, SettingTheSameFilterOrObserverAgainKeepsItsReference)
{
    tLog log;
    zebTypes::tPointer<cErrorFilter> chain(new cErrorFilter());
    zebTypes::tPointer<cPrefixFilter> filter(new cPrefixFilter(&log, true));
    zebTypes::tPointer<cDebugConsoleErrorListener> observer(new cDebugConsoleErrorListener(false));
    // With the pool emptied, the counts show only real holders: the local tPointer and, once set,
    // the chain, which makes 2.
    cMemoryManager::getInstance()->recyclePool();
    chain->setFilter(filter.get());
    EXPECT_TRUE(chain->setObserver(observer.get()));
    const int filterCount = filter->getRetainCount();
    const int observerCount = observer->getRetainCount();
    EXPECT_EQ(filterCount, 2);
    EXPECT_EQ(observerCount, 2);
    // Setting the same object again must neither add a reference, which would give 3, nor release
    // the one held, which would give 1.
    chain->setFilter(filter.get());
    EXPECT_TRUE(chain->setObserver(observer.get()));
    EXPECT_EQ(filter->getRetainCount(), filterCount);
    EXPECT_EQ(observer->getRetainCount(), observerCount);
    EXPECT_EQ(chain->getFilter(), filter.get());
    EXPECT_EQ(chain->getObserver(), observer.get());
    // Null is a valid value for both and gives the chain's reference back, leaving the local
    // pointer's 1.
    chain->setFilter(nullptr);
    EXPECT_TRUE(chain->setObserver(nullptr));
    EXPECT_EQ(filter->getRetainCount(), 1);
    EXPECT_EQ(observer->getRetainCount(), 1);
}

TEST_F(ErrorFilterTest, TheApplicationChainSendsEveryErrorToTheConsoleAndOnlyItsOwnOnwards)
{
    // Made before anything can fire, so that every line lands in the capture instead of on
    // standard error.
    cConsoleCapture console;
    tLog log;
    cLogListener window(&log, "window");
    zebTypes::tPointer<cErrorFilter> chain(new cErrorFilter());
    chain->setFilter(new cPrefixFilter(&log, true));
    // Has to come before the producer is constructed, because the producer picks up the default
    // listener at that point.
    cErrorProducer::setDefaultErrorListener(chain.get());
    chain->setObserver(new cDebugConsoleErrorListener(true));
    chain->addErrorListener(&window);

    // A producer made after the chain became the default sends its errors to it.
    zebTypes::tPointer<cErrorProducer> producer(new cErrorProducer());
    // The first message passes the filter and reaches both console and window. The second reaches
    // the console through the observer, then is rejected.
    producer->fireError(cString("keep: disk full"));
    producer->fireWarning(cString("drop: slow network"));
    producer->fireError(cString("keep: quietly"), true); // handled, not verbose
    // The handled third message is absent even from the console. The producer holds it back before
    // the chain sees it, whereas errorOccurred called directly on the chain still tells the
    // observer.
    EXPECT_EQ(console.lines, (tLog{"keep: disk full", "drop: slow network"}));
    EXPECT_EQ(log, (tLog{"accept? keep: disk full", "window: keep: disk full", "accept? drop: slow network"}));
    chain->setObserver(nullptr);
}

TEST_F(ErrorFilterTest, TheConsoleListenerWritesEachMessageAsOneLine)
{
    struct sCase
    {
        const char* name;
        bool enabled;
        std::vector<const char*> messages;
        tLog lines;
    };
    // Messages are written as plain text and never read as a format string, so percent signs come
    // out unchanged. An empty message still counts as a line, so its row expects one empty entry
    // rather than none.
    const sCase cases[] = {
        {"disabled writes nothing", false, {"a", "b"}, {}},
        {"one line per error in arrival order", true, {"first", "second", "third"}, {"first", "second", "third"}},
        {"format characters stand as they are", true, {"100% %@ %s %d"}, {"100% %@ %s %d"}},
        {"non-ASCII text is written as UTF-8", true, {"Gef\xc3\xa4\xc3\x9f nicht gefunden"},
         {"Gef\xc3\xa4\xc3\x9f nicht gefunden"}},
        {"an empty message is an empty line", true, {""}, {""}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cConsoleCapture console;
        zebTypes::tPointer<cDebugConsoleErrorListener> listener(new cDebugConsoleErrorListener(c.enabled));
        EXPECT_EQ(listener->isEnabled(), c.enabled);
        for (const char* message : c.messages) {
            zebTypes::tPointer<cError> error(makeError(message, false));
            listener->errorOccurred(error.get());
        }
        // A null error adds no line, not even an empty one, in any of the rows.
        listener->errorOccurred(nullptr);
        EXPECT_EQ(console.lines, c.lines);
    }
}

TEST_F(ErrorFilterTest, AConsoleListenerMadeByItsFactoryIsQuiet)
{
    cConsoleCapture console;
    // Looks the class up by its registered name, as code that creates objects from names would, so
    // the string must match the registration exactly.
    const cClass* c = cClass::getClassForName("zebUtilities::cDebugConsoleErrorListener");
    ASSERT_NE(c, nullptr);
    zebTypes::tPointer<cObject> made(c->createInstance());
    auto* listener = dynamic_cast<cDebugConsoleErrorListener*>(made.get());
    ASSERT_NE(listener, nullptr);
    zebTypes::tPointer<cError> error(makeError("unseen", false));
    listener->errorOccurred(error.get());
    // An instance from the class record starts disabled; output has to be asked for through the
    // constructor argument.
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(ErrorFilterTest, TheGenericHandlerKeepsTheLastErrorOnly)
{
    cMemoryManager* manager = cMemoryManager::getInstance();
    zebTypes::tPointer<cErrorProducer> producer(new cErrorProducer());
    zebTypes::tPointer<cGenericErrorHandler> handler(new cGenericErrorHandler(producer.get()));
    EXPECT_EQ(handler->getLastError(), nullptr);
    // The handler adds itself to the producer while it is being constructed; no separate call is
    // needed.
    EXPECT_TRUE(producer->hasErrorListeners());

    zebTypes::tPointer<cError> first(makeError("first", false));
    zebTypes::tPointer<cError> second(makeError("second", false));
    // Clears the pool's hold on both errors, so a count of 2 below means the local pointer plus
    // the handler.
    manager->recyclePool();
    producer->fireError(first.get(), false);
    EXPECT_EQ(handler->getLastError(), first.get());
    EXPECT_EQ(first->getRetainCount(), 2);
    // Taking the second error must release the first, otherwise the handler would keep every error
    // it has ever seen alive.
    producer->fireError(second.get(), false);
    EXPECT_EQ(handler->getLastError(), second.get());
    EXPECT_EQ(first->getRetainCount(), 1); // released by the handler
    EXPECT_EQ(second->getRetainCount(), 2);

    // Without a producer it listens to nothing but still keeps what it is told.
    zebTypes::tPointer<cGenericErrorHandler> alone(new cGenericErrorHandler(nullptr));
    alone->errorOccurred(first.get());
    EXPECT_EQ(alone->getLastError(), first.get());
    // Dropping the handler must also drop its hold on the second error, from 2 to 1, even though
    // the producer it listened to still exists.
    handler = nullptr;
    manager->recyclePool();
    EXPECT_EQ(second->getRetainCount(), 1);
}

TEST_F(ErrorFilterTest, TheClassesAreRegistered)
{
    // Parents are checked by name. The template instance is registered under its written-out type,
    // including the namespace and the pointer sign.
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cErrorFilter", true, {"zebCore::cErrorListener", "zebCore::cErrorProducer"}},
        {"zebUtilities::cDebugConsoleErrorListener", true, {"zebCore::cErrorListener"}},
        {"zebUtilities::cGenericErrorHandler", false, {"zebCore::cObject", "zebCore::cErrorListener"}},
        {"zebUtilities::cFilter<zebCore::cError*>", false, {"zebUtilities::cFilterBase"}},
    };
    for (const recordCheck::sRecord& r : records)
        recordCheck::expectRecord(r);
}
