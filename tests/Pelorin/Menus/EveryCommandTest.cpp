// Every command of the main window's menu bar and toolbar chosen once as a user would, after the
// real start-up on the demo body, in the default template and in each other one: the menus'
// enabled items through the kit's main menu (the application's and the Window menu's included),
// the toolbar's buttons by a click and its pop-ups' entries by a choice. Each dialog a command
// opens is answered both ways (an alert's two buttons, a file panel cancelled and then given a
// path, a modal window by Escape and then by Return). No command may crash, hang, leave a
// modal run or a sheet open, or tell the user of an error (a cancelled dialog is none).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Networking/support/LoopbackHTTPServer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Areas/cViewTemplate.h"
#include "Pelorin/Menus/cToolbarInitializer.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/Shell/cPelorin.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/NetworkSettings.h"
#include "Platform/RunLoop.h"
#include "Platform/Workspace.h"
#include "UI/Application/cMacApplication.h"
#include "UI/Menus/cToolbar.h"
#include "UI/Windows/cMacWindow.h"
#include "UI/Windows/cNativeWindow.h"
#include "UI/Windows/cWindow.h"

using namespace Pelorin;
using namespace std::chrono_literals;

namespace everyCommandTest {

using zebPlatform::KitApplication;
using zebPlatform::KitMenu;
using zebPlatform::KitMenuItem;
using zebPlatform::KitMenuItem;
using zebPlatform::KitWindow;

// A text that is a message number in place of its localised text (a missing entry of the
// string table).
bool isMessageNumber(const std::string& text)
{
    return text.size() >= 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The texts of the views' buttons and tool tips in the view and below it that are message
// numbers.
void collectMessageNumbers(const zebPlatform::KitView& view, std::vector<std::string>& into)
{
    if (isMessageNumber(view.toolTip()))
        into.push_back("tool tip " + view.toolTip());
    if (const auto* button = dynamic_cast<const zebPlatform::KitButton*>(&view); button != nullptr)
        if (isMessageNumber(button->title()))
            into.push_back("button " + button->title());
    for (const auto& subview : view.subviews())
        if (subview)
            collectMessageNumbers(*subview, into);
}

// How the user answers what a command asks: "no" cancels every dialog (an alert's second
// button, a file panel's Cancel, Escape in a modal window), "yes" accepts it (the first button,
// a path in the test's folder, Return).
enum class eAnswer
{
    NO,
    YES,
};

// The user's answers to alerts and file panels, noting each.
class cUser : public zebPlatform::KitScriptedAnswers
{
public:
    void runAlert(const zebPlatform::KitAlert& alert, KitWindow* window,
                  std::function<void(long response, bool suppressed)> done) override
    {
        asked.push_back("alert \"" + alert.messageText + "\" \"" + alert.informativeText + "\"");
        // An alert of one button has no other answer.
        push(answer == eAnswer::YES || alert.buttons.size() < 2 ? zebPlatform::KitAlertResponse::FIRST_BUTTON
                                                                 : zebPlatform::KitAlertResponse::SECOND_BUTTON);
        KitScriptedAnswers::runAlert(alert, window, std::move(done));
    }
    void runOpenPanel(zebPlatform::KitOpenPanel& panel, KitWindow* window,
                      std::function<void(const zebPlatform::KitPanelAnswer& answer)> done) override
    {
        asked.push_back("open panel of" + typesOf(panel));
        if (answer == eAnswer::YES) {
            pushPanel({openPath(panel)});
            asked.back() += " given " + openPath(panel);
        }
        KitScriptedAnswers::runOpenPanel(panel, window, std::move(done));
    }
    void runSavePanel(zebPlatform::KitSavePanel& panel, KitWindow* window,
                      std::function<void(const zebPlatform::KitPanelAnswer& answer)> done) override
    {
        asked.push_back("save panel of" + typesOf(panel) + " named \"" + panel.nameFieldStringValue() + "\"");
        if (answer == eAnswer::YES) {
            std::string name = panel.nameFieldStringValue();
            if (name.empty())
                name = "saved";
            if (std::filesystem::path(name).extension().empty() && !panel.allowedFileTypes().empty())
                name += "." + panel.allowedFileTypes().front();
            pushPanel({folder + "/" + std::to_string(++saved) + "-" + name});
            asked.back() += " given " + folder + "/" + std::to_string(saved) + "-" + name;
        }
        KitScriptedAnswers::runSavePanel(panel, window, std::move(done));
    }

    static std::string typesOf(zebPlatform::KitSavePanel& panel)
    {
        std::string text;
        for (const std::string& type : panel.allowedFileTypes())
            text += " " + type;
        return text.empty() ? " any type" : text;
    }

    // What an open panel is given: a file of the test's folder of the first allowed type.
    std::string openPath(zebPlatform::KitOpenPanel& panel) const
    {
        const std::vector<std::string> types = panel.allowedFileTypes();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (types.empty() || (entry.path().has_extension() &&
                                  std::find(types.begin(), types.end(), entry.path().extension().string().substr(1)) !=
                                      types.end()))
                return entry.path().string();
        return folder + "/missing" + (types.empty() ? std::string() : "." + types.front());
    }

    eAnswer answer = eAnswer::NO;
    std::string folder;
    std::vector<std::string> asked;
    int saved = 0;
};

// Ends the process with the command's name when one takes longer than a user would wait.
class cWatchdog
{
public:
    cWatchdog()
        : mThread([this] { watch(); })
    {
    }
    ~cWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mEnd = true;
        }
        mChanged.notify_all();
        mThread.join();
    }
    void begin(const std::string& what)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWhat = what;
        mSince = std::chrono::steady_clock::now();
        mChanged.notify_all();
    }
    void end()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWhat.clear();
        mChanged.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mMutex);
        while (!mEnd) {
            if (mWhat.empty()) {
                mChanged.wait(lock);
                continue;
            }
            const auto limit = mSince + LIMIT;
            if (mChanged.wait_until(lock, limit) == std::cv_status::timeout && !mWhat.empty() &&
                std::chrono::steady_clock::now() >= limit) {
                std::fprintf(stderr, "hangs: %s\n", mWhat.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    static constexpr std::chrono::seconds LIMIT{60};
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::string mWhat;
    std::chrono::steady_clock::time_point mSince;
    bool mEnd = false;
    std::thread mThread;
};

class EveryCommandTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        zebPlatform::Workspace::setShared(&workspace);
        user = std::make_shared<cUser>();
        user->folder = folders->home() + "/files";
        std::filesystem::create_directories(user->folder);
        answers = user;
        KitApplication::shared().setAnswerProvider(user);
        resolver.answer = {"direct://"};
        zebPlatform::ProxyResolver::setShared(&resolver);
        // The sharing service answers with an address.
        networkingTest::LoopbackHTTPServer::Route shared;
        shared.status = 200;
        shared.reason = "OK";
        shared.body = "<?xml version=\"1.0\"?><response><url>http://www.halvane.net/share/abc</url></response>";
        shared.headers = {{"Content-Type", "application/vnd.halvane.pelorin-state+xml"}};
        server.route("/services/share", shared);
    }
    // After the run has made the options: the services are the test's own.
    void useTestServices()
    {
        cOptions::getInstance()
            ->getURIOption(cOptionType::WEB_SERVICES_DOMAIN)
            ->assign(zebIO::cURI(zebCore::cString(server.url("/"))));
    }
    void TearDown() override
    {
        ApplicationFixture::TearDown();
        zebPlatform::ProxyResolver::setShared(nullptr);
        zebPlatform::Workspace::setShared(nullptr);
    }

    // Runs the main loop until what the command set going has run its course: the posted
    // calls, the main loop's timers moved on by a second of its clock, and the work of the
    // program's other threads that comes back to it.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            bool marker = false;
            zebPlatform::RunLoop::main().post([&] { marker = true; });
            zebPlatform::RunLoop::main().runUntil([&] { return marker; }, 20s);
            clock->advance(1s);
            zebPlatform::RunLoop::main().runUntil([] { return false; }, 5ms);
        }
    }

    // While the command runs: each modal window that comes up is answered (Escape or Return),
    // once each; a window that stays up after its answer is noted.
    void answerModalWindows(const std::shared_ptr<bool>& running, const std::shared_ptr<std::vector<std::string>>& seen)
    {
        auto last = std::make_shared<std::weak_ptr<zebPlatform::KitWindow>>();
        auto poll = std::make_shared<std::function<void()>>();
        auto polls = std::make_shared<int>(0);
        const eAnswer answer = user->answer;
        std::shared_ptr<zebPlatform::ManualRunLoopClock> clock = this->clock;
        *poll = [running, seen, last, poll, polls, answer, clock] {
            if (!*running) {
                *poll = nullptr;
                return;
            }
            KitWindow* window = KitApplication::shared().modalWindow();
            if (window == nullptr)
                if (KitWindow* key = KitApplication::shared().keyWindow(); key != nullptr)
                    window = key->attachedSheet();
            // File panels are the answers' own.
            if (dynamic_cast<zebPlatform::KitSavePanel*>(window) != nullptr)
                window = nullptr;
            if (window != nullptr && window != last->lock().get()) {
                *last = window->weak_from_this();
                *polls = 0;
                seen->push_back("modal window \"" + window->title() + "\"");
                // A field that wants a text gets one before Return.
                if (answer == eAnswer::YES && zebPlatform::KitInput::acceptsTextInput(*window))
                    zebPlatform::KitInput::insertText(*window, "Audit");
                zebPlatform::KitInput::keyDown(*window, answer == eAnswer::YES ? "\r" : "\x1b");
            } else if (window != nullptr && ++*polls % 200 == 0) {
                // Still up a while after its answer (a wait, a button enabled later, a retry):
                // the user answers again, then the other way.
                const bool again = (*polls / 200) % 2 == 1;
                seen->push_back("modal window \"" + window->title() + "\" stays after its answer");
                zebPlatform::KitInput::keyDown(*window, (answer == eAnswer::YES) == again ? "\r" : "\x1b");
            }
            // Time goes by meanwhile, for the timers of a modal run.
            clock->advance(20ms);
            std::this_thread::sleep_for(1ms);
            zebPlatform::RunLoop::main().post(*poll);
        };
        zebPlatform::RunLoop::main().post(*poll);
    }

    // What the user was told of during one command.
    struct sOutcome
    {
        std::string command;
        std::vector<std::string> asked;
        std::vector<std::string> errors;
        bool modalLeftOpen = false;
        bool quit = false;
        bool untitled = false;
    };

    // Chooses the command with `choose` (which answers whether it ran), answering what it asks
    // the given way.
    sOutcome perform(const std::string& command, eAnswer answer, const std::function<bool()>& choose)
    {
        sOutcome outcome;
        outcome.command = command + (answer == eAnswer::YES ? " (yes)" : " (no)");
        user->answer = answer;
        user->asked.clear();
        const std::size_t consoleBefore = console.size();
        auto running = std::make_shared<bool>(true);
        auto modal = std::make_shared<std::vector<std::string>>();
        answerModalWindows(running, modal);
        watchdog.begin(outcome.command);
        choose();
        settle();
        watchdog.end();
        *running = false;
        settle();
        outcome.asked = user->asked;
        outcome.asked.insert(outcome.asked.end(), modal->begin(), modal->end());
        for (std::size_t i = consoleBefore; i < console.size(); ++i)
            outcome.errors.push_back(console[i]);
        KitWindow* main = mainKitWindow();
        outcome.modalLeftOpen = KitApplication::shared().modalDepth() != 0 ||
                                (main != nullptr && main->attachedSheet() != nullptr);
        outcome.quit = application->getQuitRequested()->get();
        if (std::getenv("PELORIN_EVERY_COMMAND_LOG") != nullptr) {
            std::string line = outcome.command;
            for (const auto& a : outcome.asked)
                line += "\n    asked: " + a;
            for (const auto& e : outcome.errors)
                line += "\n    console: " + e;
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        return outcome;
    }

    KitWindow* mainKitWindow() const
    {
        zebUI::cWindow* window = application != nullptr ? application->getMainWindow() : nullptr;
        auto* peer = window != nullptr ? dynamic_cast<zebUI::cNativeWindow*>(window->getNativeComponent()) : nullptr;
        return peer != nullptr ? peer->getNSWindow() : nullptr;
    }

    // Every shown item of the menu and its submenus that a user can choose, by its path.
    void chooseAll(const std::shared_ptr<KitMenu>& menu, const std::string& path, std::vector<sOutcome>& outcomes)
    {
        // Choosing may add items (a favourite): the count is read again each time.
        for (int i = 0; i < menu->numberOfItems(); ++i) {
            std::shared_ptr<KitMenuItem> item = menu->itemAtIndex(i);
            if (!item || item->separator || item->hidden)
                continue;
            const std::string name = path.empty() ? item->title : path + " > " + item->title;
            if (item->submenu) {
                item->submenu->update();
                chooseAll(item->submenu, name, outcomes);
                continue;
            }
            // The program's end is chosen last, by the test itself.
            if (skipped.count(item->title) != 0)
                continue;
            for (eAnswer answer : {eAnswer::NO, eAnswer::YES}) {
                menu->update();
                if (!item->isEnabledIn(*menu) || !item->action)
                    break;
                const int index = menu->indexOfItem(item.get());
                if (index < 0)
                    break;
                // The item's text as the user reads it, before and after (an undo item's
                // text follows the history).
                const bool untitled = item->title.empty() || isMessageNumber(item->title);
                outcomes.push_back(perform(name, answer, [&] { return menu->performActionForItemAtIndex(index); }));
                outcomes.back().untitled = untitled || item->title.empty() || isMessageNumber(item->title);
                restoreWindow();
            }
        }
    }

    // What a command left that the user undoes before the next one: a minimised main window
    // comes back and is the key window again.
    void restoreWindow()
    {
        zebUI::cWindow* window = application->getMainWindow();
        if (window != nullptr && window->getMinimized()->get())
            window->getMinimized()->set(false);
        if (KitWindow* kit = mainKitWindow())
            kit->makeKeyAndOrderFront();
        settle();
    }

    // The toolbar's items: buttons clicked, pop-ups' entries chosen (the template pop-up
    // apart: the test switches the templates with it).
    void chooseToolbar(std::vector<sOutcome>& outcomes)
    {
        KitWindow* main = mainKitWindow();
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->toolbar());
        const auto items = main->toolbar()->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::shared_ptr<zebPlatform::KitView>& view = items[i]->view();
            if (!view || view == templatePopUp())
                continue;
            const std::string name = "toolbar > " + (items[i]->label().empty() ? std::to_string(i) : items[i]->label());
            if (auto popUp = std::dynamic_pointer_cast<zebPlatform::KitToolbarPopUpButton>(view)) {
                // A pull-down's first item is its face.
                for (int entry = popUp->pullsDown() ? 1 : 0; entry < popUp->numberOfItems(); ++entry) {
                    std::shared_ptr<KitMenuItem> item = popUp->itemAtIndex(entry);
                    if (!item || item->separator)
                        continue;
                    for (eAnswer answer : {eAnswer::NO, eAnswer::YES})
                        outcomes.push_back(perform(name + " > " + item->title, answer, [&] {
                            popUp->chooseItemAtIndex(entry);
                            return true;
                        }));
                }
                continue;
            }
            auto control = std::dynamic_pointer_cast<zebPlatform::KitControl>(view);
            if (!control)
                continue;
            for (eAnswer answer : {eAnswer::NO, eAnswer::YES}) {
                if (!control->isEnabled())
                    break;
                outcomes.push_back(perform(name, answer, [&] {
                    control->performClick();
                    return true;
                }));
                restoreWindow();
            }
        }
    }

    std::shared_ptr<zebPlatform::KitToolbarPopUpButton> templatePopUp() const
    {
        cToolbarInitializer* toolbar = application->getToolbarInitializer();
        auto* button = toolbar != nullptr ? toolbar->getViewTemplatePopupButton() : nullptr;
        KitWindow* main = mainKitWindow();
        if (button == nullptr || main == nullptr || !main->toolbar())
            return nullptr;
        // The template pop-up is the toolbar's first item.
        for (const auto& item : main->toolbar()->items())
            if (auto popUp = std::dynamic_pointer_cast<zebPlatform::KitToolbarPopUpButton>(item->view()))
                return popUp;
        return nullptr;
    }

    std::shared_ptr<cUser> user;
    zebPlatform::RecordingWorkspace workspace;
    cWatchdog watchdog;
    std::set<std::string> skipped;
    networkingTest::LoopbackHTTPServer server;
    zebPlatform::FixedProxyResolver resolver;
};

} // namespace everyCommandTest

using everyCommandTest::EveryCommandTest;
using everyCommandTest::collectMessageNumbers;
using everyCommandTest::isMessageNumber;
using zebPlatform::KitApplication;
using zebPlatform::KitMenu;
using zebPlatform::KitMenuItem;

TEST_F(EveryCommandTest, EveryMenuAndToolbarCommandInEveryTemplate)
{
    ASSERT_EQ(run({"-debug"}), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    ASSERT_NE(application->getMainWindow(), nullptr);
    useTestServices();
    cUIManager* manager = application->getUIManager();
    ASSERT_NE(manager, nullptr);
    const std::shared_ptr<KitMenu>& menuBar = KitApplication::shared().mainMenu();
    ASSERT_TRUE(menuBar);
    settle();
    const std::string quit = zebUI::cMacApplication::localizedText(422);
    skipped = {quit};
    auto templates = templatePopUp();
    ASSERT_TRUE(templates);
    ASSERT_TRUE(templates->pullsDown());

    std::vector<EveryCommandTest::sOutcome> outcomes;
    // Every menu of the bar as it stands (the application's menu comes in once the program
    // has finished launching), then the toolbar.
    auto chooseEverything = [&](const std::string& name) {
        std::vector<EveryCommandTest::sOutcome> these;
        const std::vector<std::shared_ptr<zebPlatform::KitMenuItem>> menus = menuBar->items();
        for (const auto& menu : menus)
            if (menu->submenu && !menu->hidden) {
                menu->submenu->update();
                chooseAll(menu->submenu, menu->title, these);
            }
        chooseToolbar(these);
        for (auto& outcome : these) {
            outcome.command = name + outcome.command;
            outcomes.push_back(outcome);
        }
    };
    const int count = manager->getViewTemplates()->size();
    ASSERT_GE(count, 5);
    for (int t = 0; t < count; ++t) {
        if (t > 0) {
            templates->chooseItemAtIndex(t + 1);
            settle();
        }
        ASSERT_EQ(manager->getViewTemplates()->getSelectedIndex()->get(), t);
        // What the window shows is in words.
        std::vector<std::string> numbers;
        collectMessageNumbers(*mainKitWindow()->contentView(), numbers);
        for (const auto& item : mainKitWindow()->toolbar()->items()) {
            if (isMessageNumber(item->label()) || isMessageNumber(item->toolTip()))
                numbers.push_back("toolbar item " + item->label() + " " + item->toolTip());
            if (item->view())
                collectMessageNumbers(*item->view(), numbers);
        }
        EXPECT_TRUE(numbers.empty()) << templates->itemAtIndex(t + 1)->title << ": " << ::testing::PrintToString(numbers);
        chooseEverything("[" + templates->itemAtIndex(t + 1)->title + "] ");
    }
    // Once more in the default template with the 2D views (the View menu's choice).
    templates->chooseItemAtIndex(1);
    zebCore::cBoolean* gl = cOptions::getInstance()->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED);
    gl->set(false);
    settle();
    chooseEverything("[" + templates->itemAtIndex(1)->title + ", 2D] ");
    gl->set(true);
    settle();

    // What a user expects to be told: this test program has no lesson installer beside it (the
    // program's own start tests install a lesson through it).
    const std::string installer = Pelorin::localizedText(9301).toStdString();
    std::vector<std::string> faults;
    for (const auto& outcome : outcomes) {
        if (outcome.untitled)
            faults.push_back(outcome.command + ": the item shows no text of its own");
        if (outcome.modalLeftOpen)
            faults.push_back(outcome.command + ": a modal run or sheet stays open");
        if (outcome.quit)
            faults.push_back(outcome.command + ": the program was asked to quit");
        for (const auto& error : outcome.errors)
            if (error.find(installer) == std::string::npos)
                faults.push_back(outcome.command + ": " + error);
    }
    if (std::getenv("PELORIN_EVERY_COMMAND_LOG") != nullptr)
        for (const auto& entry : std::filesystem::directory_iterator(user->folder))
            std::fprintf(stderr, "file %s %ld\n", entry.path().filename().c_str(),
                         entry.is_regular_file() ? long(entry.file_size()) : -1L);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_GT(outcomes.size(), 600u);
    // The main window is as the user left it.
    zebUI::cWindow* window = application->getMainWindow();
    EXPECT_TRUE(window->getVisible()->get());
    EXPECT_FALSE(window->getMinimized()->get());

    // Last, the application menu's Quit asks the program to end.
    std::shared_ptr<KitMenu> applicationMenu = menuBar->itemAtIndex(0)->submenu;
    ASSERT_TRUE(applicationMenu);
    std::shared_ptr<KitMenuItem> item = applicationMenu->itemWithTitle(quit);
    ASSERT_TRUE(item);
    EXPECT_TRUE(applicationMenu->performActionForItemAtIndex(applicationMenu->indexOfItem(item.get())));
    EXPECT_TRUE(application->getQuitRequested()->get());
    application->getQuitRequested()->set(false);
}

TEST_F(EveryCommandTest, OrganizeLessonsWithoutTheInstallerTellsTheUserSo)
{
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    settle();
    // This test program has no installer beside it, as a damaged installation has none.
    const std::string organize = Pelorin::localizedText(238).toStdString();
    std::shared_ptr<KitMenu> lessons;
    for (const auto& menu : KitApplication::shared().mainMenu()->items())
        if (menu->submenu && menu->submenu->itemWithTitle(organize))
            lessons = menu->submenu;
    ASSERT_TRUE(lessons);
    lessons->update();
    const std::size_t before = console.size();
    const auto outcome = perform("Organize Lessons", everyCommandTest::eAnswer::YES, [&] {
        return lessons->performActionForItemAtIndex(lessons->indexOfItem(lessons->itemWithTitle(organize).get()));
    });
    const std::string missing = Pelorin::localizedText(9301).toStdString();
    ASSERT_EQ(outcome.asked.size(), 1u);
    EXPECT_NE(outcome.asked[0].find(missing), std::string::npos) << outcome.asked[0];
    ASSERT_GT(console.size(), before);
    EXPECT_NE(console.back().find(missing), std::string::npos);
    EXPECT_FALSE(cOptions::getInstance()->getBooleanOption(cOptionType::IS_LESSON_INSTALLING)->get());
}
