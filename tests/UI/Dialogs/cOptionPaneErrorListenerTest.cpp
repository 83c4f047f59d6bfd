// The option-pane error listener on the main thread: the options an error becomes and the
// pane shown at once, with or without hand-over.

#include <gtest/gtest.h>

#include <string>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "UI/Dialogs/cOptionPaneErrorListener.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cError;
using zebCore::cErrorType;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Runs the listener on the test's own thread, where nothing has to be handed to another thread.
// One path goes through createOptions alone and checks the options an error turns into, with and
// without a template. The other goes through errorOccurred up to the pane, which the fixture's
// `answers` records in place of a screen. Both tests make their errors with the small factory
// here.
class ErrorListenerTest : public dialogTest::MainWindowFixture
{
protected:
    // Returns a bare new object, so a caller wraps it in a tPointer at once. The default empty
    // details stand for an error without details, which leaves the headline to the template.
    static cError* error(const cErrorType* type, const char* message, const char* details = "")
    {
        return new cError(nullptr, type, cString(message), cString(details));
    }
};

} // namespace

TEST_F(ErrorListenerTest, AnErrorBecomesOptionsByItsTypeWithItsMessageAndItsDetailsAsHeadline)
{
    tPointer<cOptionPaneErrorListener> listener(new cOptionPaneErrorListener(true));
    // Fatal and plain errors share one message type. The last row shows that an error without a
    // type is accepted and gives options without a message type, not a fallback to PLAIN_MESSAGE.
    const std::pair<const cErrorType*, const cOptionPaneMessageType*> types[] = {
        {cErrorType::ZEB_FATAL_ERROR.get(), cOptionPaneMessageType::ERROR_MESSAGE.get()},
        {cErrorType::ZEB_ERROR.get(), cOptionPaneMessageType::ERROR_MESSAGE.get()},
        {cErrorType::ZEB_WARNING.get(), cOptionPaneMessageType::WARNING_MESSAGE.get()},
        {cErrorType::ZEB_INFORMATION.get(), cOptionPaneMessageType::INFORMATION_MESSAGE.get()},
        {nullptr, nullptr},
    };
    for (const auto& [type, messageType] : types) {
        tPointer<cError> e(error(type, "Disk full"));
        tPointer<cOptionPaneOptions> options(listener->createOptions(e.get()));
        EXPECT_EQ(options->getMessageType(), messageType);
        EXPECT_EQ(options->getMessage()->toStdString(), "Disk full");
        // With neither details nor a template there is no headline at all: the title is null, not
        // an empty string.
        EXPECT_EQ(options->getTitle(), nullptr);
        EXPECT_EQ(options->getOptionType(), cOptionType::OK_OPTION.get());
    }

    // With the application's template: its name heads the pane unless the error has details;
    // the template's buttons are kept, and the template itself is left as it was.
    tPointer<cOptionPaneOptions> model(
        new cOptionPaneOptions(nullptr, cString(""), cString("Pelorin"), cOptionType::YES_NO_OPTION.get()));
    // From here on createOptions starts from this template, so the title and the buttons checked
    // below come from it and no longer from the fallbacks above.
    listener->setOptionsTemplate(model.get());
    EXPECT_EQ(listener->getOptionsTemplate(), model.get());
    tPointer<cError> plain(error(cErrorType::ZEB_ERROR.get(), "Disk full"));
    tPointer<cOptionPaneOptions> options(listener->createOptions(plain.get()));
    EXPECT_EQ(options->getTitle()->toStdString(), "Pelorin");
    EXPECT_EQ(options->getOptionType(), cOptionType::YES_NO_OPTION.get());
    tPointer<cError> detailed(error(cErrorType::ZEB_ERROR.get(), "Disk full", "While saving"));
    options = listener->createOptions(detailed.get());
    EXPECT_EQ(options->getTitle()->toStdString(), "While saving");
    // Both options made so far had to be copies: had "While saving" been written into the
    // template, the next error without details would carry the headline of this one.
    EXPECT_EQ(model->getTitle()->toStdString(), "Pelorin");
    EXPECT_EQ(model->getMessageType(), cOptionPaneMessageType::PLAIN_MESSAGE.get());
    // A template without message type keeps none.
    model->setMessageType(nullptr);
    options = listener->createOptions(plain.get());
    EXPECT_EQ(options->getMessageType(), nullptr);
}

TEST_F(ErrorListenerTest, OnTheMainThreadThePaneShowsAtOnceWithOrWithoutHandOver)
{
    for (const bool handOver : {false, true}) {
        SCOPED_TRACE(handOver ? "hand-over" : "direct");
        // The record of panes outlives a pass, so without this the second pass would count two
        // panes where one is expected.
        answers->clear();
        tPointer<cOptionPaneErrorListener> listener(new cOptionPaneErrorListener(handOver));
        tPointer<cError> warning(error(cErrorType::ZEB_WARNING.get(), "Low memory", "Memory"));
        EXPECT_TRUE(listener->errorOccurred(warning.get()));
        ASSERT_EQ(answers->shown().size(), 1u);
        // The details become the bold headline and the message goes below it, so "Memory" stands
        // over "Low memory".
        EXPECT_EQ(answers->shown()[0].messageText, "Memory");
        EXPECT_EQ(answers->shown()[0].informativeText, "Low memory");
        // A warning is critical, as errors are.
        EXPECT_EQ(answers->shown()[0].alertStyle, zebPlatform::KitAlertStyle::CRITICAL);
        // No event went anywhere.
        EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
        // Null is refused with false before a pane is made, so the count stays at the one pane of
        // the warning.
        EXPECT_FALSE(listener->errorOccurred(nullptr));
        EXPECT_EQ(answers->shown().size(), 1u);
    }
}
