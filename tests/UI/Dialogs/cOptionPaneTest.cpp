// Option panes on the headless kit with scripted answers: the three enumerations, the buttons
// and answers of every option type, alert styles, the suppression check box, the owner window
// marked while the alert runs, and the extra pass of the loop without a main window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Kit/KitAlert.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Component/cNativeMouseEventProducer.h"
#include "UI/Component/cPanel.h"
#include "UI/Dialogs/cNativeOptionPane.h"
#include "UI/Dialogs/cOptionPane.h"
#include "UI/Dialogs/cOptionPaneOptions.h"
#include "UI/Dialogs/cOptionType.h"
#include "UI/support/DialogTestSupport.h"
#include "UI/support/OptionPaneDismissals.h"

using namespace zebUI;
using zebCore::cString;
namespace KitAlertResponse = zebPlatform::KitAlertResponse;
using zebPlatform::KitAlertStyle;
using zebTypes::tPointer;
using S = std::vector<std::string>;

namespace {

// Shows option panes against scripted answers and checks what comes back. A test pushes an answer,
// calls cOptionPane::show, which takes it, and then reads the recorded alert for its buttons,
// texts and style. An answer may carry a callback that runs while the pane is open; the tests use
// it to look at the program's state, to open a second pane or to end the panes. The tests of the
// enumerations and of the options objects need no window and do without the fixture.
class OptionPaneTest : public dialogTest::MainWindowFixture
{
protected:
    // Shows a pane answered with the response; the answer.
    const cUserOptionType* answer(const cOptionType* type, long response)
    {
        // The answer has to be in the script before the pane opens, because show returns with the
        // result and leaves no later moment to give one.
        answers->push(response);
        return cOptionPane::show(nullptr, cString("Text"), cString("Title"), type);
    }
    // Needs at least one pane shown before, as it takes the end of the record.
    const zebPlatform::KitAlert& lastAlert() const { return answers->shown().back(); }
};

// One option type with its expected buttons from first to last. The two lists run in parallel:
// answers[i] is what buttons[i] must return, and null marks a button that answers nothing.
struct sTypeCase
{
    const cOptionType* type;
    S buttons;
    std::vector<const cUserOptionType*> answers;
};

} // namespace

TEST(OptionTypesTest, ValuesNamesAndLookUpsFollowTheirTables)
{
    struct sValue
    {
        const zebCore::cEnumerationBase* constant;
        int value;
        const char* name;
    };
    const sValue values[] = {
        {cOptionType::YES_OPTION.get(), cOptionType::YES_OPTION->getValue(), "yes option"},
        {cOptionType::RETRY_CANCEL_OPTION.get(), 6, "retry cancel option"},
        {cOptionType::OK_IGNORE_OPTION.get(), 9, "ok ignore option"},
        {cOptionType::OK_CANCEL_HAVEDISK_OPTION.get(), 7, "ok cancel havedisk option"},
        {cOptionPaneMessageType::WARNING_MESSAGE.get(), 3, "warning message"},
        {cUserOptionType::HAVE_DISK.get(), 6, "have disk"},
        {cUserOptionType::IGNORE.get(), 7, "ignore"},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.constant->toString().toStdString(), v.name);
    EXPECT_EQ(cOptionType::YES_OPTION->getValue(), 1);
    // By value, not by the order of creation.
    EXPECT_EQ(cOptionType::getValues()->get(5), cOptionType::OK_CANCEL_HAVEDISK_OPTION.get());
    // The look-up goes by value and not by position: the sixth entry of the list is the "have
    // disk" variant, while value 6 belongs to "retry cancel". Code that takes a value for an index
    // plus one would pick the wrong constant.
    EXPECT_EQ(cOptionType::getForValue(6), cOptionType::RETRY_CANCEL_OPTION.get());
    // Option types start at 1, so 0 finds nothing here, while the message types below do have a
    // constant for 0. A value outside the table gives null and no default.
    EXPECT_EQ(cOptionType::getForValue(0), nullptr);
    EXPECT_EQ(cOptionType::getForValue(10), nullptr);
    EXPECT_EQ(cOptionPaneMessageType::getForValue(0), cOptionPaneMessageType::PLAIN_MESSAGE.get());
    EXPECT_EQ(cUserOptionType::getForValue(7), cUserOptionType::IGNORE.get());
    EXPECT_EQ(cUserOptionType::getForValue(8), nullptr);
    // Null is part of the table because a pane can answer null: a caller may pass the result of
    // show straight in and gets false, as for "no" or "cancel".
    for (const auto& [option, affirmative] : std::vector<std::pair<const cUserOptionType*, bool>>{
             {cUserOptionType::YES.get(), true},
             {cUserOptionType::OK.get(), true},
             {cUserOptionType::RETRY.get(), true},
             {cUserOptionType::NO.get(), false},
             {cUserOptionType::CANCEL.get(), false},
             {cUserOptionType::HAVE_DISK.get(), false},
             {cUserOptionType::IGNORE.get(), false},
             {nullptr, false}})
        EXPECT_EQ(cUserOptionType::isAffirmative(option), affirmative);
}

TEST(QuestionOptionsTest, ConstructorsFallBackToOKAndPlainAndCopiesShareTheirObjects)
{
    tPointer<cQuestionOptions> plain(new cQuestionOptions());
    EXPECT_EQ(plain->getMessage(), nullptr);
    EXPECT_EQ(plain->getTitle(), nullptr);
    EXPECT_EQ(plain->getOptionType(), cOptionType::OK_OPTION.get());
    EXPECT_EQ(plain->getMessageType(), cOptionPaneMessageType::PLAIN_MESSAGE.get());
    EXPECT_EQ(plain->getSuppressionFlag(), nullptr);
    EXPECT_EQ(plain->getDefaultOption(), nullptr);
    // The id -1 stands for "no text" and leaves null, while the ids below are looked up and give
    // localised strings. Null for the two types picks the same fallbacks as leaving them out.
    tPointer<cQuestionOptions> ids(new cQuestionOptions(-1, -1, nullptr, nullptr));
    EXPECT_EQ(ids->getMessage(), nullptr);
    EXPECT_EQ(ids->getTitle(), nullptr);
    tPointer<cQuestionOptions> localised(new cQuestionOptions(487, 418, nullptr, nullptr));
    EXPECT_EQ(localised->getMessage()->toStdString(), "Yes");
    EXPECT_EQ(localised->getTitle()->toStdString(), "Pelorin");

    // A message need not be a string: the number object is turned into its text when the options
    // are built, so 7 reads "7".
    tPointer<zebCore::cNumber<int>> seven(new zebCore::cNumber<int>(7));
    tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(
        nullptr, *seven, cString("Title"), cOptionType::YES_NO_OPTION.get(), nullptr));
    EXPECT_EQ(options->getMessage()->toStdString(), "7");
    options->setSuppressionFlag(new zebCore::cBoolean(true));
    options->setDefaultOption(cUserOptionType::YES.get());
    // The copy is shallow. The checks compare pointers, so a suppression flag changed through the
    // copy is changed for the original as well.
    tPointer<cOptionPaneOptions> copy(new cOptionPaneOptions(*options));
    EXPECT_EQ(copy->getMessage(), options->getMessage());
    EXPECT_EQ(copy->getSuppressionFlag(), options->getSuppressionFlag());
    EXPECT_EQ(copy->getDefaultOption(), cUserOptionType::YES.get());
    // The fallback to OK belongs to the constructors. The setter takes null as it is, which is how
    // the tests below get a pane without an option type.
    copy->setOptionType(nullptr);
    EXPECT_EQ(copy->getOptionType(), nullptr);
}

TEST_F(OptionPaneTest, EachOptionTypeShowsItsButtonsAndMapsEachToItsAnswer)
{
    using U = cUserOptionType;
    // The order is that of the alert, not that of the type's name: for "yes no cancel" the second
    // button is Cancel and the third is No. The code FIRST_BUTTON + 1 must therefore answer CANCEL
    // and FIRST_BUTTON + 2 must answer NO.
    const sTypeCase cases[] = {
        {cOptionType::YES_OPTION.get(), {"Yes"}, {U::YES.get()}},
        {cOptionType::YES_NO_OPTION.get(), {"Yes", "No"}, {U::YES.get(), U::NO.get()}},
        {cOptionType::YES_NO_CANCEL_OPTION.get(), {"Yes", "Cancel", "No"}, {U::YES.get(), U::CANCEL.get(), U::NO.get()}},
        {cOptionType::OK_OPTION.get(), {"OK"}, {U::OK.get()}},
        {cOptionType::OK_CANCEL_OPTION.get(), {"OK", "Cancel"}, {U::OK.get(), U::CANCEL.get()}},
        {cOptionType::OK_CANCEL_HAVEDISK_OPTION.get(),
         {"OK", "Cancel", "Have Disk"},
         {U::OK.get(), U::CANCEL.get(), U::HAVE_DISK.get()}},
        // Kept as it always was: nothing at the first position, "ignore" second.
        {cOptionType::OK_IGNORE_OPTION.get(), {"", "Ignore"}, {nullptr, U::IGNORE.get()}},
        {cOptionType::RETRY_CANCEL_OPTION.get(), {"Retry", "Cancel"}, {U::RETRY.get(), U::CANCEL.get()}},
        {cOptionType::RETRY_CANCEL_HAVEDISK_OPTION.get(),
         {"Retry", "Cancel", "Have Disk"},
         {U::RETRY.get(), U::CANCEL.get(), U::HAVE_DISK.get()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type->toString().toStdString());
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Response codes count up from FIRST_BUTTON, so index i of the table is the button
            // with code FIRST_BUTTON + i. The pane is shown anew for each button, since one pane
            // gives one answer.
            EXPECT_EQ(answer(c.type, KitAlertResponse::FIRST_BUTTON + long(i)), c.answers[i]);
            EXPECT_EQ(lastAlert().buttons, c.buttons);
            // The second button holds the focus whenever there is one; Return presses the first.
            EXPECT_EQ(lastAlert().focusedButton, c.buttons.size() > 1 ? 1u : 0u);
        }
        // A code no button gives answers nothing.
        EXPECT_EQ(answer(c.type, KitAlertResponse::FIRST_BUTTON + long(c.buttons.size())), nullptr);
        EXPECT_EQ(answer(c.type, zebPlatform::KitModalResponse::ABORT), nullptr);
    }
    // Without an option type the pane has no buttons of its own and answers nothing.
    tPointer<cOptionPaneOptions> none(new cOptionPaneOptions());
    none->setOptionType(nullptr);
    // Even a press of the first button answers null here, as there is no type to map it with.
    answers->push(KitAlertResponse::FIRST_BUTTON);
    EXPECT_EQ(cOptionPane::show(none.get()), nullptr);
}

TEST_F(OptionPaneTest, EscapeAndTheCloseButtonAnswerCancelTheOnlyButtonOrNothing)
{
    // The table is shared with the next test, so a pane closed by the user and one ended by the
    // program are held to the same answers. Its type may be null, hence the check in the trace.
    for (const optionPaneTest::sDismissal& c : optionPaneTest::dismissals()) {
        SCOPED_TRACE(c.type != nullptr ? c.type->toString().toStdString() : "no option type");
        tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(nullptr, cString("Text"), cString("Title")));
        // Set after construction, because null given to the constructor would turn into OK.
        options->setOptionType(c.type);
        answers->pushDismissal();
        EXPECT_EQ(cOptionPane::show(options.get()), c.answer);
    }
}

// A program that must end while its panes wait (nobody is left to answer) ends them as Escape
// would, whatever answer was still to come; a pane shown over another one ends with it.
TEST_F(OptionPaneTest, PanesEndedFromTheProgramAnswerAsDismissed)
{
    for (const optionPaneTest::sDismissal& c : optionPaneTest::dismissals()) {
        SCOPED_TRACE(c.type != nullptr ? c.type->toString().toStdString() : "no option type");
        tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(nullptr, cString("Text"), cString("Title")));
        options->setOptionType(c.type);
        // The user's answer, the second button where there is one, comes after the end.
        answers->push({KitAlertResponse::SECOND_BUTTON, false, [] { cOptionPane::dismissShown(); }});
        EXPECT_EQ(cOptionPane::show(options.get()), c.answer);
    }
    // Starts with a value the inner pane must not return, so the null below proves that the pane
    // ran and was dismissed.
    const cUserOptionType* inner = cUserOptionType::YES;
    answers->push({KitAlertResponse::FIRST_BUTTON, false, [&] {
                       // Pushed from inside the outer pane's callback, so that the inner pane
                       // opened on the next line takes it. Its single dismissShown has to end both
                       // panes.
                       answers->push({KitAlertResponse::FIRST_BUTTON, false, [] { cOptionPane::dismissShown(); }});
                       inner = cOptionPane::show(nullptr, cString("Inner"), cString("Title"), cOptionType::YES_NO_OPTION);
                   }});
    // The outer pane's scripted first button would answer OK. CANCEL shows that the dismissal made
    // inside the inner pane reached this one too.
    EXPECT_EQ(cOptionPane::show(nullptr, cString("Outer"), cString("Title"), cOptionType::OK_CANCEL_OPTION),
              cUserOptionType::CANCEL.get());
    // "Yes no" has no Cancel and more than one button, so its dismissal has no answer to give.
    EXPECT_EQ(inner, nullptr);
    EXPECT_EQ(answers->pending(), 0u);
    settle();
}

TEST_F(OptionPaneTest, TitleHeadsTheAlertAndMessageTypesChooseTheStyle)
{
    const std::pair<const cOptionPaneMessageType*, KitAlertStyle> styles[] = {
        {cOptionPaneMessageType::PLAIN_MESSAGE.get(), KitAlertStyle::INFORMATIONAL},
        {cOptionPaneMessageType::ERROR_MESSAGE.get(), KitAlertStyle::CRITICAL},
        {cOptionPaneMessageType::INFORMATION_MESSAGE.get(), KitAlertStyle::INFORMATIONAL},
        // The warning is critical too, as the program always showed it.
        {cOptionPaneMessageType::WARNING_MESSAGE.get(), KitAlertStyle::CRITICAL},
        {cOptionPaneMessageType::QUESTION_MESSAGE.get(), KitAlertStyle::INFORMATIONAL},
        {nullptr, KitAlertStyle::INFORMATIONAL},
    };
    for (const auto& [type, style] : styles) {
        tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(nullptr, cString("The text"), cString("Headline")));
        // The setter lets the null row through as null; it must show as informational like a plain
        // message.
        options->setMessageType(type);
        cOptionPane::show(options.get());
        EXPECT_EQ(lastAlert().alertStyle, style);
        EXPECT_EQ(lastAlert().messageText, "Headline");
        EXPECT_EQ(lastAlert().informativeText, "The text");
    }
    // Absent texts count as empty.
    tPointer<cOptionPaneOptions> empty(new cOptionPaneOptions());
    cOptionPane::show(empty.get());
    EXPECT_EQ(lastAlert().messageText, "");
    EXPECT_EQ(lastAlert().informativeText, "");
}

TEST_F(OptionPaneTest, TheSuppressionBoxShowsWithATextAndAFlagAndWritesTheFlagAfterEveryAnswer)
{
    // Starts as true so that the box opens ticked and the first answer, which leaves it unticked,
    // makes a visible change.
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(true));
    tPointer<cOptionPaneOptions> options(new cOptionPaneOptions(nullptr, cString("Text"), cString("Title"),
                                                                cOptionType::OK_CANCEL_OPTION.get()));
    options->setSuppressionText(new cString("Do not ask again"));
    options->setSuppressionFlag(flag.get());
    // The second field is the state of the box when the pane closes, here unticked.
    answers->push({KitAlertResponse::SECOND_BUTTON, false, {}});
    EXPECT_EQ(cOptionPane::show(options.get()), cUserOptionType::CANCEL.get());
    EXPECT_TRUE(lastAlert().showsSuppressionButton);
    EXPECT_EQ(lastAlert().suppressionButtonTitle, "Do not ask again");
    // The alert records the state the box opened with, not the one it closed with. It is true here
    // although the answer unticks it, and false after the second pane, which opens with the false
    // just written.
    EXPECT_TRUE(lastAlert().suppressionButtonState);
    EXPECT_FALSE(flag->get()); // written also for "cancel"
    answers->push({KitAlertResponse::FIRST_BUTTON, true, {}});
    cOptionPane::show(options.get());
    EXPECT_FALSE(lastAlert().suppressionButtonState);
    EXPECT_TRUE(flag->get());

    // An empty text or no flag: no box, and the flag is left alone.
    for (const bool withText : {false, true}) {
        // The first pass has the flag but an empty text, the second a text but no flag: either one
        // missing is enough to leave out the box.
        tPointer<cOptionPaneOptions> without(new cOptionPaneOptions(nullptr, cString("Text"), cString("Title")));
        without->setSuppressionText(new cString(withText ? "Ask no more" : ""));
        if (!withText)
            without->setSuppressionFlag(flag.get());
        answers->push({KitAlertResponse::FIRST_BUTTON, false, {}});
        cOptionPane::show(without.get());
        EXPECT_FALSE(lastAlert().showsSuppressionButton);
        // The scripted answer says unticked, so a pane that wrote the flag without showing a box
        // would turn it to false here.
        EXPECT_TRUE(flag->get());
    }
}

TEST_F(OptionPaneTest, WhileTheAlertRunsTheOwnerWindowIsMarkedAndPointerAndRecyclingPause)
{
    cNativeWindow* mainPeer = windowTest::peerOf(mainWindow.get());
    cMacApplication* shell = cMacApplication::sharedApplication();
    tPointer<cPanel> panel(new cPanel());
    struct sSeen
    {
        bool marked, suppressed, collecting;
    };
    std::vector<sSeen> seen;
    // Runs as the callback of the alert, the one moment at which the three states differ from
    // those before and after the call.
    const auto look = [&] {
        seen.push_back({mainPeer->isModalAlertShown(), cNativeMouseEventProducer::areEventsSuppressed(),
                        shell->isEventCollectionAllowed()});
    };
    answers->push({KitAlertResponse::FIRST_BUTTON, false, look});
    answers->push({KitAlertResponse::FIRST_BUTTON, false, look});
    cOptionPane::show(mainWindow.get(), cString("Text"), cString("Over the window"));
    cOptionPane::show(panel.get(), cString("Text"), cString("Over a panel"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].marked);
    EXPECT_FALSE(seen[1].marked); // not a window: nothing is marked
    for (const auto& s : seen) {
        // These two pauses hold for the panel as well: they do not depend on the owner being a
        // window.
        EXPECT_TRUE(s.suppressed);
        EXPECT_FALSE(s.collecting);
    }
    // The mark and both pauses must be undone by the time show returns, or the pointer would stay
    // dead after the first alert.
    EXPECT_FALSE(mainPeer->isModalAlertShown());
    EXPECT_FALSE(cNativeMouseEventProducer::areEventsSuppressed());
    EXPECT_TRUE(shell->isEventCollectionAllowed());
}

TEST_F(OptionPaneTest, WithoutAMainWindowOnScreenThePaneReturnsAfterOneMoreInput)
{
    // A call queued while the alert runs is still waiting when the pane returns over a main
    // window; without one the loop has handled it first.
    for (const bool onScreen : {true, false}) {
        SCOPED_TRACE(onScreen ? "main window on screen" : "no main window");
        // Hidden, not destroyed: a main window that is not on screen counts as none.
        if (!onScreen)
            mainWindow->getDisplayable()->set(false);
        bool ran = false;
        // The call is posted from within the open alert, so it is queued behind the answer that
        // ends it. Whether it has run when show returns tells if the loop made its extra pass.
        answers->push(
            {KitAlertResponse::FIRST_BUTTON, false, [&] { zebPlatform::RunLoop::main().post([&] { ran = true; }); }});
        EXPECT_EQ(cOptionPane::show(nullptr, cString("Text"), cString("Title")), cUserOptionType::OK.get());
        EXPECT_EQ(ran, !onScreen);
        // The waiting call holds a reference to `ran`, so it has to be worked off before this pass
        // ends and the variable goes away.
        settle();
    }
}
