// A lesson page written by an author and read by a student, on the model web engine over the
// tiny demo body: in development mode a click on a "#" link records the view into it, the
// page is saved, opened again, and the link's click brings the recorded view back.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Pelorin/Lessons/LessonLinks.h"
#include "Pelorin/Lessons/cLessonView.h"
#include "Pelorin/Scripts/cScript.h"
#include "Pelorin/Shell/cOptionType.h"
#include "Pelorin/Shell/cOptions.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "Pelorin/support/StateTestSupport.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/RunLoop.h"
#include "Platform/Web/ModelWebEngine.h"
#include "UI/HTML/cHTMLPane.h"
#include "UI/HTML/cNativeHTMLPane.h"
#include "UI/Windows/cFrame.h"

namespace lessonRoundTripTest {

namespace fs = std::filesystem;
using lessonsTest::fileURL;
using lessonsTest::readText;
using zebCore::cString;
using zebTypes::tPointer;

class LessonRoundTripTest : public stateTest::StateFixture
{
protected:
    void SetUp() override
    {
        StateFixture::SetUp();
        if (HasFatalFailure())
            return;
        engine = std::make_shared<zebPlatform::ModelWebEngine>();
        zebPlatform::WebEngine::setCurrent(engine);
        std::string pattern = (fs::path(::testing::TempDir()) / "zeb-round-trip-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        showMainWindow();
    }
    void TearDown() override
    {
        if (view) {
            mainWindow->getComponents()->remove(view.get());
            view = nullptr;
        }
        zebCore::cMemoryManager::getInstance()->recyclePool();
        // The windows and their web views go before the engine.
        StateFixture::TearDown();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::WebEngine::setCurrent(nullptr);
        engine.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The file as the model engine serves it now, loaded into the view.
    void open(const fs::path& file)
    {
        engine->setPage(fileURL(file), {readText(file)});
        view->getHTMLPane()->loadURL(new zebIO::cURI(cString(fileURL(file))));
        engine->settle();
    }
    zebPlatform::ModelWebView* web() const
    {
        return dynamic_cast<zebPlatform::ModelWebView*>(view->getHTMLPane()->getNativeHTMLPane()->getWebView());
    }
    // Lets the main loop run what the click left for after it.
    static void settleLoop()
    {
        zebPlatform::RunLoop::main().runUntil([] { return false; }, std::chrono::milliseconds(20));
    }

    std::shared_ptr<zebPlatform::ModelWebEngine> engine;
    fs::path folder;
    tPointer<Pelorin::cLessonView> view;
};

} // namespace lessonRoundTripTest

using namespace lessonRoundTripTest;

TEST_F(LessonRoundTripTest, ARecordedLinkIsSavedIntoThePageAndBringsItsViewBackWhenOpenedAgain)
{
    const fs::path file = folder / "lesson.html";
    {
        std::ofstream out(file, std::ios::binary);
        out << "<html><head><title>Heart</title></head><body>\n<p>The heart.</p>\n<a href=\"#\">first</a>\n"
               "<a href=\"#\">second</a>\n</body></html>\n";
    }
    ::chmod(file.c_str(), 0644);
    const fs::path index = folder / "index.html";
    std::ofstream(index) << "<html><body>Index</body></html>";
    engine->setPage(fileURL(index), {readText(index)});
    tPointer<zebIO::cURI> local(new zebIO::cURI(cString(fileURL(index))));
    view = new Pelorin::cLessonView(nullptr, local.get());
    view->setQuestion(application);
    windowTest::setBounds(view.get(), 0, 0, 400, 300);
    mainWindow->getComponents()->add(view.get());
    engine->settle();
    open(file);
    ASSERT_NE(view->getLessonFile(), nullptr);

    // The author hides structure 4, records that view into the second link, and saves.
    auto* model = dataset->getIdentifiableObjectStateModel();
    model->setObjectAdded(4, false);
    ASSERT_EQ(model->getState(4), 1);
    Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED)->set(true);
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    web()->clickLink(1);
    settleLoop();
    ASSERT_TRUE(view->getScript());
    ASSERT_EQ(view->getScript()->getLessonStates()->size(), 1);
    const std::string link = Pelorin::lessonLinks::stateLink(0).toStdString();
    ASSERT_EQ(view->getHTMLPane()->getAnchorCount(), 2);
    EXPECT_EQ(view->getHTMLPane()->getAnchor(0)->getHref()->toString().toStdString(), "#");
    EXPECT_EQ(view->getHTMLPane()->getAnchor(1)->getHref()->toString().toStdString(), link);
    view->saveLesson();
    EXPECT_FALSE(view->getDocumentEdited()->get());
    const std::string saved = readText(file);
    EXPECT_NE(saved.find("<a href=\"#\">first</a>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<a href=\"" + link + "\">second</a>"), std::string::npos) << saved;
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    // A new file gets the usual mode of the user's new files.
    const fs::path copy = folder / "copy.html";
    tPointer<zebIO::cFile> target(new zebIO::cFile(lessonsTest::pathOf(copy)));
    view->saveLessonTo(target.get(), *Pelorin::cScript::getCurrentVersion());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_EQ(::stat(copy.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666u & ~unsigned(mask));
    EXPECT_NE(readText(copy).find("<a href=\"" + link + "\">second</a>"), std::string::npos);

    // Everything shows again; the page opened again follows its link to the recorded view,
    // and recording into the same link replaces its state instead of adding one.
    model->setAllAdded(true);
    ASSERT_EQ(model->getState(4), 2);
    open(file);
    ASSERT_TRUE(view->getScript());
    EXPECT_EQ(view->getScript()->getLessonStates()->size(), 1);
    web()->clickLink(1);
    EXPECT_EQ(view->getCurrentStateId(), 0);
    EXPECT_EQ(model->getState(4), 1);
    Pelorin::cOptions::getInstance()->getBooleanOption(Pelorin::cOptionType::LESSON_DEVELOPMENT_ENABLED)->set(true);
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    web()->clickLink(1);
    settleLoop();
    EXPECT_EQ(view->getScript()->getLessonStates()->size(), 1);
    EXPECT_EQ(view->getHTMLPane()->getAnchor(1)->getHref()->toString().toStdString(), link);
}
