// The lesson manager over the installed-lessons manifest: read in order, created empty when
// missing, an unreadable one reported; lookups of lessons and their pages; the refresh rules.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Objects/cPoolScope.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Pelorin/Lessons/cLessonManager.h"
#include "Pelorin/Lessons/cOrganizeLessonsDialog.h"
#include "Pelorin/Shell/cFeatureType.h"
#include "Pelorin/support/LessonsTestSupport.h"
#include "UI/Dialogs/cQuestion.h"
#include "UI/Menus/cActionEventProducerStore.h"

using zebCore::cString;
using zebTypes::tPointer;

namespace lessonManagerTest {

using namespace lessonsTest;

class LessonManagerTest : public LessonsFixture
{
};

// A question that says when it goes.
class cCountedQuestion : public zebUI::cQuestion
{
public:
    explicit cCountedQuestion(bool& gone)
        : mGone(gone)
    {
    }
    ~cCountedQuestion() override { mGone = true; }
    const zebUI::cUserOptionType* ask(zebUI::cQuestionOptions*) override { return nullptr; }

private:
    bool& mGone;
};

// The application that asks the organizer's questions holds the manager, which holds the
// organizer, which holds its dialog while it runs: the dialog must not hold the application in
// turn, or a quit with the dialog open would keep the whole program (its views' threads too).
TEST_F(LessonManagerTest, TheOrganizeDialogDoesNotKeepItsQuestionAlive)
{
    bool gone = false;
    tPointer<Pelorin::cOrganizeLessonsDialog> dialog(new Pelorin::cOrganizeLessonsDialog(nullptr, nullptr, nullptr));
    {
        // What the block makes goes with its pool.
        const zebCore::cPoolScope pool;
        tPointer<cCountedQuestion> question(new cCountedQuestion(gone));
        dialog->setQuestion(question.get());
        EXPECT_EQ(dialog->getQuestion(), question.get());
    }
    EXPECT_TRUE(gone) << "the dialog kept its question";
    EXPECT_EQ(dialog->getQuestion(), nullptr);
}

TEST_F(LessonManagerTest, AMissingManifestIsCreatedEmptyAndNeverWrittenOtherwise)
{
    ASSERT_FALSE(fs::exists(manifest));
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    EXPECT_TRUE(fs::exists(manifest));
    ASSERT_NE(manager->getLessonDescriptors(), nullptr);
    EXPECT_EQ(manager->getLessonDescriptors()->size(), 0);
    // Lessons the installer reports change the list, not the file.
    const auto written = fs::last_write_time(manifest);
    const auto size = fs::file_size(manifest);
    tPointer<zebLessons::cLessonDescriptor> added(lesson("com.example.heart", "Heart"));
    manager->getLessonDescriptors()->add(added.get());
    EXPECT_EQ(fs::last_write_time(manifest), written);
    EXPECT_EQ(fs::file_size(manifest), size);
    EXPECT_FALSE(manager->needsAdministratorRights());
}

TEST_F(LessonManagerTest, TheManifestsLessonsInTheirOrderAndTheirPages)
{
    writeManifest(manifest, {lesson("com.example.heart", "Heart"), lesson("com.example.web", "Web", "http://h/x.html"),
                             lesson("org.b.c", "Brain", "pages/start.html")});
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    Pelorin::cLessonManager::tDescriptors* lessons = manager->getLessonDescriptors();
    ASSERT_EQ(lessons->size(), 3);
    EXPECT_EQ(lessons->get(0)->getName()->toStdString(), "Heart");
    EXPECT_EQ(lessons->get(2)->getName()->toStdString(), "Brain");

    zebLessons::cLessonDescriptor* heart = manager->findLessonDescriptor(cString("Com.Example.HEART"));
    ASSERT_EQ(heart, lessons->get(0));
    EXPECT_EQ(manager->findLessonDescriptor(cString("com.example")), nullptr);
    tPointer<zebIO::cUNCPath> page(manager->getLessonPagePath(heart));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->toFileSystemPath(), (manifest.parent_path() / "com/example/heart/index.html").string());
    // A lesson on the web has no local page.
    EXPECT_EQ(tPointer<zebIO::cUNCPath>(manager->getLessonPagePath(lessons->get(1))).get(), nullptr);
    EXPECT_EQ(tPointer<zebIO::cURI>(manager->getLessonPageURI(lessons->get(1))).get(), nullptr);

    // The lesson whose page folder holds an address, with the path below that folder.
    zebIO::cPath relative;
    const zebIO::cURI inside(pathOf(manifest.parent_path() / "org/b/c/pages/more/d.html"));
    EXPECT_EQ(manager->findLessonDescriptorForURI(inside, relative), lessons->get(2));
    EXPECT_EQ(relative.toString().toStdString(), "more/d.html");
    zebIO::cPath untouched;
    const zebIO::cURI outside(pathOf(folder / "elsewhere.html"));
    EXPECT_EQ(manager->findLessonDescriptorForURI(outside, untouched), nullptr);
    EXPECT_TRUE(untouched.toString().isEmpty());
}

TEST_F(LessonManagerTest, AnUnreadableManifestIsReportedAndNothingCanBeInstalled)
{
    writeManifest(manifest, {lesson("com.example.heart", "Heart")});
    ::chmod(manifest.c_str(), 0);
    if (::access(manifest.c_str(), R_OK) == 0)
        GTEST_SKIP() << "the test runs with rights that read any file";
    tPointer<cErrorLog> errors(new cErrorLog());
    zebCore::cErrorProducer::setDefaultErrorListener(errors.get());
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
    ::chmod(manifest.c_str(), 0600);
    EXPECT_EQ(errors->messages.size(), 1u);
    EXPECT_EQ(manager->getLessonDescriptors(), nullptr);
    EXPECT_EQ(manager->getManifestPath(), nullptr);
    EXPECT_EQ(manager->findLessonDescriptor(cString("com.example.heart")), nullptr);
    EXPECT_FALSE(manager->installLessonsFromLocations(cString("file:///x/a.zlp"), cString("0")));
    manager->organizeLessons();
    EXPECT_EQ(manager->getOrganizer(), nullptr);
}

TEST_F(LessonManagerTest, LessonManagementOffRefusesArchivesButNotLinks)
{
    useInstaller("/bin/true");
    settings->setFeature(Pelorin::cFeatureType::LESSON_MANAGEMENT, false);
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    tPointer<zebIO::cFile> archive(new zebIO::cFile(pathOf(folder / "a.zlp")));
    EXPECT_FALSE(manager->installLesson(archive.get()));
    EXPECT_FALSE(manager->openLessonArchive());
    EXPECT_EQ(manager->getInstallClient(), nullptr);
    EXPECT_TRUE(manager->installLessonsFromLocations(cString("http://h/a.zlp"), cString("0")));
    EXPECT_NE(manager->getInstallClient(), nullptr);
    // The client is dropped once its run has ended.
    ASSERT_TRUE(runMainUntil([&] { return manager->getInstallClient() == nullptr; }));
    EXPECT_TRUE(manager->setHTMLPane(nullptr));
}

TEST_F(LessonManagerTest, AMissingInstallerIsReportedAndTheClientStays)
{
    useInstaller((folder / "none").string());
    tPointer<cErrorLog> errors(new cErrorLog());
    tPointer<Pelorin::cLessonManager> manager(new Pelorin::cLessonManager(pathOf(manifest)));
    manager->addErrorListener(errors.get());
    EXPECT_FALSE(manager->installLessonsFromLocations(cString("http://h/a.zlp"), cString("0")));
    ASSERT_EQ(errors->messages.size(), 1u);
    EXPECT_FALSE(errors->messages[0].empty());
    EXPECT_NE(manager->getInstallClient(), nullptr);
    manager->removeErrorListener(errors.get());
}

} // namespace lessonManagerTest
