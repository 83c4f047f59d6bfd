/*
 * Checks how errors are built, copied and typed, and how a producer delivers them to its
 * listeners. Delivery tests attach recording listeners that write "name:message" to the fixture's
 * log, fire errors and compare the log, so both the receivers and their order are checked. The
 * default listener and the switch for dispatching handled errors are static and reach across
 * producers, so the fixture resets them after each test. It also recycles the memory pool before
 * and after, which keeps counted objects of one test out of the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Application/cError.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cErrorType.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace zebTest {

// An application's own error class.
class cTestError : public cError
{
public:
    ZEB_DECLARE_CLASS(cTestError)
    cError* clone() const override { return new cTestError(*this); }
};

// A class whose factory makes something that is not an error.
class cNotAnError : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cNotAnError)
};

// Records the messages it receives, tagged with its name.
class cRecordingErrorListener : public cErrorListener
{
public:
    // The log is borrowed, not owned, and has to outlive the listener.
    cRecordingErrorListener(std::vector<std::string>* log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    bool errorOccurred(cError* error) override
    {
        // Logged before the callback runs, so the entry is there even when the callback changes
        // the producer's listeners.
        mLog->push_back(mName + ":" + error->getMessage().toStdString());
        // Calling an empty std::function throws, and most tests set no callback.
        if (mOnError)
            mOnError(error);
        return true;
    }
    std::vector<std::string>* mLog;
    std::string mName;
    // Lets a test act in the middle of a delivery, for instance by adding or removing listeners.
    std::function<void(cError*)> mOnError;
};

} // namespace zebTest

// Both classes get a factory, so createError can be tried with one that makes an error and one
// that makes something else.
ZEB_DEFINE_CLASS(zebTest::cTestError, ZEB_FACTORY(zebTest::cTestError), zebCore::cError)
ZEB_DEFINE_CLASS(zebTest::cNotAnError, ZEB_FACTORY(zebTest::cNotAnError), zebCore::cObject)

using zebTest::cRecordingErrorListener;

namespace {

class ErrorTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override
    {
        // A default listener left in place would join the producers of later tests.
        cErrorProducer::setDefaultErrorListener(nullptr);
        cErrorProducer::setDispatchHandledErrors(false);
        // Done while the log member still exists, since a counted listener may hold a pointer to
        // it.
        cMemoryManager::getInstance()->recyclePool();
    }
    std::vector<std::string> log;
};

struct TypeCase
{
    const cErrorType* type;
    // The identifier is the key for the reflected field, whereas the name is the display text:
    // ZEB_FATAL_ERROR against "Fatal Error".
    const char* identifier;
    const char* name;
    int level;
};

} // namespace

TEST_F(ErrorTest, ErrorTypesAreFourLevelsInOrder)
{
    const std::vector<TypeCase> cases{
        {cErrorType::ZEB_INFORMATION, "ZEB_INFORMATION", "Information", 0},
        {cErrorType::ZEB_WARNING, "ZEB_WARNING", "Warning", 1},
        {cErrorType::ZEB_ERROR, "ZEB_ERROR", "Error", 2},
        {cErrorType::ZEB_FATAL_ERROR, "ZEB_FATAL_ERROR", "Fatal Error", 3},
    };
    const auto* values = cErrorType::getValues();
    // Stops the test here on a wrong count, because the loop reads four entries by index.
    ASSERT_EQ(values->getCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const TypeCase& c = cases[static_cast<std::size_t>(i)];
        EXPECT_EQ(values->get(i), c.type);
        EXPECT_EQ(c.type->getLevel(), c.level);
        EXPECT_EQ(c.type->toString(), c.name);
        const cField* field = cErrorType::ZEB_CLASS->getField(c.identifier);
        ASSERT_NE(field, nullptr) << c.identifier;
        // getObject is compared through the common base, so the constant is converted to that base
        // pointer first; the conversion adjusts the address where the base requires it.
        EXPECT_EQ(field->getObject(), static_cast<const cObject*>(c.type));
    }
}

TEST_F(ErrorTest, ConstructorsFillTheFields)
{
    cErrorProducer producer;
    const cError full(&producer, cErrorType::ZEB_WARNING, "message", 17, "details");
    EXPECT_EQ(full.getSource(), &producer);
    // The constants are holder objects; get() gives the raw pointer to compare with getType.
    EXPECT_EQ(full.getType(), cErrorType::ZEB_WARNING.get());
    EXPECT_EQ(full.getMessage(), "message");
    EXPECT_EQ(full.getCode(), 17);
    EXPECT_EQ(full.getDetails(), "details");
    EXPECT_FALSE(full.isHandled());
    EXPECT_EQ(full.toString(), "message");

    // With text in fourth place the argument becomes the details, and the code stays at -1, the
    // value for "no code given".
    const cError noCode(&producer, cErrorType::ZEB_ERROR, "m", "d");
    EXPECT_EQ(noCode.getCode(), -1);
    EXPECT_EQ(noCode.getDetails(), "d");

    const cError bare(&producer, cErrorType::ZEB_ERROR);
    EXPECT_EQ(bare.getCode(), -1);
    EXPECT_TRUE(bare.getMessage().isEmpty());
    EXPECT_TRUE(bare.getDetails().isEmpty());

    // A default error has neither source nor type, so both getters can return null.
    const cError empty;
    EXPECT_EQ(empty.getSource(), nullptr);
    EXPECT_EQ(empty.getType(), nullptr);
    EXPECT_EQ(empty.getCode(), -1);
    EXPECT_FALSE(empty.isHandled());
}

TEST_F(ErrorTest, CopiesAndClonesKeepEveryValue)
{
    cErrorProducer producer;
    cError original(&producer, cErrorType::ZEB_FATAL_ERROR, "boom", 3, "why");
    // Set to the opposite of the default, so a copy that dropped the flag would be noticed.
    original.setHandled(true);
    const cError copy(original);
    // Not deleted here: the clone is a counted object, unlike the two errors on the stack.
    cError* clone = original.clone();
    // The cast gives both entries the same pointer type, without which the braced list has no
    // single element type.
    for (const cError* e : {&copy, static_cast<const cError*>(clone)}) {
        EXPECT_EQ(e->getSource(), &producer);
        EXPECT_EQ(e->getType(), cErrorType::ZEB_FATAL_ERROR.get());
        EXPECT_EQ(e->getMessage(), "boom");
        EXPECT_EQ(e->getCode(), 3);
        EXPECT_EQ(e->getDetails(), "why");
        EXPECT_TRUE(e->isHandled());
    }
    EXPECT_TRUE(clone->isCounted());
    EXPECT_EQ(clone->getClass(), cError::ZEB_CLASS);
}

TEST_F(ErrorTest, SettersChangeValuesAndNullTypeIsRefused)
{
    cError error(nullptr, cErrorType::ZEB_ERROR);
    // A refused null returns false and leaves the earlier type in place.
    EXPECT_FALSE(error.setType(nullptr));
    EXPECT_EQ(error.getType(), cErrorType::ZEB_ERROR.get());
    EXPECT_TRUE(error.setType(cErrorType::ZEB_WARNING));
    EXPECT_EQ(error.getType(), cErrorType::ZEB_WARNING.get());
    EXPECT_TRUE(error.setCode(42));
    EXPECT_EQ(error.getCode(), 42);
    error.setMessage("new message");
    error.setDetails("new details");
    EXPECT_EQ(error.getMessage(), "new message");
    EXPECT_EQ(error.getDetails(), "new details");
    // The text form follows the message as it is now, not as it was at construction.
    EXPECT_EQ(error.toString(), "new message");
}

TEST_F(ErrorTest, HandledErrorsReachListenersOnlyWhenDispatched)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a"), b(&log, "b");
    producer.addErrorListener(&a);
    producer.addErrorListener(&b);

    // The second argument marks the error as handled. With dispatching off, such an error stops
    // before the listeners, while an unhandled one reaches them in the order they were added.
    producer.fireInformation("quiet", true);
    EXPECT_TRUE(log.empty());
    producer.fireInformation("loud", false);
    EXPECT_EQ(log, (std::vector<std::string>{"a:loud", "b:loud"}));

    log.clear();
    // Static, so it applies to every producer until it is switched back; the fixture does that
    // after the test.
    cErrorProducer::setDispatchHandledErrors(true);
    EXPECT_TRUE(cErrorProducer::getDispatchHandledErrors());
    producer.fireInformation("verbose", true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:verbose", "b:verbose"}));
}

TEST_F(ErrorTest, MarkHandledSticks)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a");
    producer.addErrorListener(&a);
    cError* error = producer.createError(cErrorType::ZEB_ERROR, "e", false);
    // Passing true marks the error before delivery, so the listener hears nothing even though the
    // error was created unhandled.
    EXPECT_TRUE(producer.fireError(error, true));
    EXPECT_TRUE(error->isHandled());
    // False means "do not mark", not "clear the mark": the error stays handled and is dropped
    // again.
    EXPECT_TRUE(producer.fireError(error, false));
    EXPECT_TRUE(error->isHandled());
    EXPECT_TRUE(log.empty());
    cError* fresh = producer.createError(cErrorType::ZEB_ERROR, "f", false);
    // The result is false although the listener answered true, so that answer does not turn the
    // error into a handled one.
    EXPECT_FALSE(producer.fireError(fresh, false));
    EXPECT_EQ(log, std::vector<std::string>{"a:f"});
}

TEST_F(ErrorTest, EveryLevelGoesToEveryListener)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a");
    producer.addErrorListener(&a);
    std::vector<const cErrorType*> types;
    // The log holds only messages, so the types are gathered separately and compared in the same
    // order.
    a.mOnError = [&](cError* e) { types.push_back(e->getType()); };
    producer.fireInformation("i");
    producer.fireWarning("w");
    producer.fireError("e");
    producer.fireFatalError("f");
    // The explicit type wins over the method's name: this arrives as a warning.
    producer.fireError("t", cErrorType::ZEB_WARNING, false);
    producer.fireError("h", cErrorType::ZEB_ERROR, true); // handled: dropped
    EXPECT_EQ(log, (std::vector<std::string>{"a:i", "a:w", "a:e", "a:f", "a:t"}));
    EXPECT_EQ(types, (std::vector<const cErrorType*>{cErrorType::ZEB_INFORMATION, cErrorType::ZEB_WARNING,
                                                       cErrorType::ZEB_ERROR, cErrorType::ZEB_FATAL_ERROR,
                                                       cErrorType::ZEB_WARNING}));
}

TEST_F(ErrorTest, CreateErrorUsesTheProducersErrorClass)
{
    cErrorProducer producer;
    EXPECT_EQ(producer.getErrorClass(), cError::ZEB_CLASS);

    // cError itself has no factory: a plain error is made.
    cError* plain = producer.createError(cErrorType::ZEB_WARNING, "plain", true);
    EXPECT_EQ(plain->getClass(), cError::ZEB_CLASS);
    EXPECT_EQ(plain->getSource(), &producer);
    EXPECT_TRUE(plain->isHandled());

    // From here the factory of the set class makes the object, and source, type, message and
    // handled flag must still come out as asked for.
    EXPECT_TRUE(producer.setErrorClass(zebTest::cTestError::ZEB_CLASS));
    cError* own = producer.createError(cErrorType::ZEB_ERROR, "own", false);
    EXPECT_NE(dynamic_cast<zebTest::cTestError*>(own), nullptr);
    EXPECT_EQ(own->getSource(), &producer);
    EXPECT_EQ(own->getType(), cErrorType::ZEB_ERROR.get());
    EXPECT_EQ(own->getMessage(), "own");
    // createError takes neither code nor details, so both keep their defaults.
    EXPECT_EQ(own->getCode(), -1);
    EXPECT_TRUE(own->getDetails().isEmpty());
    EXPECT_FALSE(own->isHandled());

    // The setter accepts the class even though its objects are no errors. The mismatch shows only
    // in createError, which then makes a plain cError with the same message.
    EXPECT_TRUE(producer.setErrorClass(zebTest::cNotAnError::ZEB_CLASS));
    cError* fallback = producer.createError(cErrorType::ZEB_ERROR, "fallback", false);
    EXPECT_EQ(fallback->getClass(), cError::ZEB_CLASS);
    EXPECT_EQ(fallback->getMessage(), "fallback");

    // Null selects the standard error class again instead of leaving the producer without one.
    EXPECT_TRUE(producer.setErrorClass(nullptr));
    EXPECT_EQ(producer.getErrorClass(), cError::ZEB_CLASS);
}

TEST_F(ErrorTest, DefaultListenerJoinsOnlyLaterProducersFirst)
{
    // Built before the default listener is set, so it stays without one; the default is picked up
    // at construction.
    cErrorProducer before;
    cRecordingErrorListener fallback(&log, "default"), own(&log, "own");
    cErrorProducer::setDefaultErrorListener(&fallback);
    EXPECT_EQ(cErrorProducer::getDefaultErrorListener(), &fallback);
    EXPECT_FALSE(before.hasErrorListeners());
    {
        cErrorProducer after;
        // The default is already in the list by now, which is why it hears the error ahead of this
        // listener.
        after.addErrorListener(&own);
        after.fireError("x");
        EXPECT_EQ(log, (std::vector<std::string>{"default:x", "own:x"}));
        const cErrorProducer copied(after);
        EXPECT_TRUE(copied.hasErrorListeners());
    }
    log.clear();
    before.fireError("y");
    EXPECT_TRUE(log.empty());
    // Cleared while the listener still exists: the fixture's reset comes only after this stack
    // object has been destroyed.
    cErrorProducer::setDefaultErrorListener(nullptr);
}

TEST_F(ErrorTest, DefaultListenerIsRetainedAndReleasedWhenReplaced)
{
    auto* listener = new cRecordingErrorListener(&log, "counted");
    cErrorProducer::setDefaultErrorListener(listener);
    // Drops the pool's hold, so the remaining count of 1 is the one kept by the static default.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener->getRetainCount(), 1);
    // Raises the count to 2, so the object survives being replaced and its count can be read: 2 -
    // 1 = 1. The release below then gives up the last hold.
    listener->retain();
    cErrorProducer::setDefaultErrorListener(nullptr);
    EXPECT_EQ(listener->getRetainCount(), 1);
    listener->release();
}

TEST_F(ErrorTest, ListenerRegistration)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a");
    EXPECT_FALSE(producer.hasErrorListeners());
    // Null is ignored rather than stored, so no later delivery can meet it.
    producer.addErrorListener(nullptr);
    EXPECT_FALSE(producer.hasErrorListeners());
    producer.removeErrorListener(&a); // absent: nothing
    producer.addErrorListener(&a);
    producer.addErrorListener(&a); // refused duplicate
    producer.fireError("once");
    EXPECT_EQ(log, std::vector<std::string>{"a:once"});
    producer.removeErrorListener(&a);
    EXPECT_FALSE(producer.hasErrorListeners());
    {
        // A listener on the stack takes itself out of the producer when its scope ends. Without
        // that, the next error would be sent to a destroyed object.
        cRecordingErrorListener gone(&log, "gone");
        producer.addErrorListener(&gone);
    }
    EXPECT_FALSE(producer.hasErrorListeners());
    producer.fireError("nobody");
    EXPECT_EQ(log, std::vector<std::string>{"a:once"});
}

TEST_F(ErrorTest, ListenersAddedDuringTheWalkWaitForTheNextError)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a"), late(&log, "late");
    // The callback runs for both errors; on the second one the late listener is already
    // registered, so adding it again has no effect and it is still heard once.
    a.mOnError = [&](cError*) { producer.addErrorListener(&late); };
    producer.addErrorListener(&a);
    producer.fireError("first");
    EXPECT_EQ(log, std::vector<std::string>{"a:first"});
    producer.fireError("second");
    EXPECT_EQ(log, (std::vector<std::string>{"a:first", "a:second", "late:second"}));
}

TEST_F(ErrorTest, ListenerRemovingOthersDuringTheWalkIsSafe)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a"), b(&log, "b"), c(&log, "c");
    // The first listener takes out the two that are still waiting for this same error; once
    // removed, they must not be called any more.
    a.mOnError = [&](cError*) {
        producer.removeErrorListener(&b);
        producer.removeErrorListener(&c);
    };
    producer.addErrorListener(&a);
    producer.addErrorListener(&b);
    producer.addErrorListener(&c);
    producer.fireError("x");
    EXPECT_EQ(log, std::vector<std::string>{"a:x"});
}

TEST_F(ErrorTest, AListenerRemovingItselfDuringTheWalkMakesNoOtherMissTheError)
{
    cErrorProducer producer;
    cRecordingErrorListener a(&log, "a"), b(&log, "b"), c(&log, "c");
    // After the removal the others move up one place. A walk by plain index would then step over
    // b, so the log has to show both b and c receiving the same error.
    a.mOnError = [&](cError*) { producer.removeErrorListener(&a); };
    producer.addErrorListener(&a);
    producer.addErrorListener(&b);
    producer.addErrorListener(&c);
    producer.fireError("x");
    EXPECT_EQ(log, (std::vector<std::string>{"a:x", "b:x", "c:x"}));
    log.clear();
    producer.fireError("y");
    EXPECT_EQ(log, (std::vector<std::string>{"b:y", "c:y"}));
}
