// Threaded questions asked on worker threads: the question is asked on the main thread, where
// its option pane is answered inside the modal run, and the worker gets the answer; several
// threaded questions registered at once each answer only their own asks.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Core/Objects/cMemoryManager.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cThreadedQuestion.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace questionTestFile {
namespace {

constexpr auto TIMEOUT = std::chrono::seconds(20);

// Asks with an option pane over the main window, as the application does.
class cPaneQuestion : public cQuestion
{
public:
    using cQuestion::ask;
    const cUserOptionType* ask(cQuestionOptions* options) override
    {
        const tPointer<cOptionPaneOptions> pane(new cOptionPaneOptions());
        pane->setMessage(options->getMessage());
        pane->setTitle(options->getTitle());
        pane->setOptionType(options->getOptionType());
        return cOptionPane::show(pane.get());
    }
};

class ThreadedQuestionTest : public dialogTest::MainWindowFixture
{
protected:
    std::thread askOn(cThreadedQuestion* question, const char* text, const cUserOptionType** answer,
                      std::atomic<bool>* done)
    {
        return std::thread([=] {
            zebCore::cMemoryManager::getInstance();
            {
                const tPointer<cQuestionOptions> options(
                    new cQuestionOptions(cString(text), cString("Title"), cOptionType::YES_NO_OPTION.get()));
                *answer = question->ask(options.get());
            }
            zebCore::cMemoryManager::getInstance()->recyclePool();
            *done = true;
        });
    }
};

} // namespace

TEST_F(ThreadedQuestionTest, AWorkersQuestionIsAnsweredOnTheMainThreadWhileTheWorkerWaits)
{
    tPointer<cThreadedQuestion> question(new cThreadedQuestion(new cPaneQuestion()));
    std::atomic<bool> done{false};
    bool doneWhileShown = true;
    answers->push({zebPlatform::KitAlertResponse::SECOND_BUTTON, false, [&] { doneWhileShown = done; }});
    const cUserOptionType* answer = nullptr;
    std::thread worker = askOn(question.get(), "Install the lesson?", &answer, &done);
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return done.load(); }, TIMEOUT));
    worker.join();
    EXPECT_FALSE(doneWhileShown);
    EXPECT_EQ(answer, cUserOptionType::NO.get());
    ASSERT_EQ(answers->asked().size(), 1u);
    EXPECT_EQ(answers->shown()[0].informativeText, "Install the lesson?");
    EXPECT_FALSE(application->hasThreadBoundaryCallListeners());
}

TEST_F(ThreadedQuestionTest, QuestionsAskedAtOnceEachGetTheirOwnAnswer)
{
    tPointer<cThreadedQuestion> first(new cThreadedQuestion(new cPaneQuestion()));
    tPointer<cThreadedQuestion> second(new cThreadedQuestion(new cPaneQuestion()));
    std::atomic<bool> firstDone{false}, secondDone{false};
    const cUserOptionType* firstAnswer = nullptr;
    const cUserOptionType* secondAnswer = nullptr;
    std::thread other;
    // The first pane stays open until the second question, asked meanwhile, is answered "no".
    answers->push({zebPlatform::KitAlertResponse::FIRST_BUTTON, false, [&] {
                       other = askOn(second.get(), "Second", &secondAnswer, &secondDone);
                       zebPlatform::RunLoop::main().runUntil([&] { return secondDone.load(); }, TIMEOUT);
                   }});
    answers->push(zebPlatform::KitAlertResponse::SECOND_BUTTON);
    std::thread worker = askOn(first.get(), "First", &firstAnswer, &firstDone);
    EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return firstDone.load(); }, TIMEOUT));
    worker.join();
    other.join();
    EXPECT_EQ(firstAnswer, cUserOptionType::YES.get());
    EXPECT_EQ(secondAnswer, cUserOptionType::NO.get());
    EXPECT_EQ(answers->asked().size(), 2u);
}

}  // namespace questionTestFile
