// An installation batch across its threads: the question and the error the installation thread
// hands to the main thread, a cancel from the main thread while the extraction runs, and the
// commit or roll-back on the main thread.

#include <gtest/gtest.h>

#include "Core/Text/cNativeLocalization.h"
#include "Kestrin/framework/Utilities/cCombinedProgress.h"
#include "Kestrin/support/KestrinTestSupport.h"

using namespace kestrinTest;

namespace kestrinBatchTest {

class KestrinBatchTest : public KestrinFixture
{
};

} // namespace kestrinBatchTest

using namespace kestrinBatchTest;

TEST_F(KestrinBatchTest, QuestionsAndErrorsOfTheInstallationThreadAreShownOnTheMainThread)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    const std::string bad = folder.archive("bad.zlp", lessonEntries(Package{"org.example.bad"}, {{"../x", "x"}}));
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    EXPECT_EQ(install({same}), 0);
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "<html><body>Heart 1.0</body></html>");
    reset();
    EXPECT_EQ(install({bad}), 0);
    ASSERT_EQ(alerts().size(), 2u);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.bad")));
}

TEST_F(KestrinBatchTest, ACancelFromTheMainThreadUndoesTheBatch)
{
    folder.writeManifest({Package{}});
    folder.writeLessonFolder(Package{}, "old");
    const std::string first = folder.archive("first.zlp", lessonEntries(Package{"org.example.liver"}));
    const std::string same = folder.archive("same.zlp", lessonEntries(Package{}));
    // The cancel comes from the main thread while the installation thread waits for an answer.
    zebPlatform::KitScriptedAnswers::Answer answer;
    answer.during = [this] { kestrin->cancelInstallation(); };
    answers->push(answer);
    EXPECT_EQ(install({first, same}), 0);
    EXPECT_FALSE(fs::exists(folder.folderOf("org.example.liver")));
    EXPECT_EQ(readFile(folder.folderOf("org.example.heart") / "index.html"), "old");
    EXPECT_EQ(folder.manifestIdentifiers(), std::vector<std::string>{"org.example.heart"});
}
