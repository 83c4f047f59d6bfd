// The about and splash window: its size from the product picture at either scale, the version,
// build number and copyright regions, the progress line's layout and its rules in and out of
// about mode, the stop button, the OpenGL probe of its first child and its place in the error
// chain.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Core/Application/cErrorType.h"
#include "Core/Values/cDate.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitImage.h"
#include "Pelorin/Shell/cAboutWindow.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "Utilities/Errors/cConcreteProgress.h"
#include "support/SocketSafeFolder.h"

using Pelorin::cAboutWindow;
using zebTypes::tPointer;

namespace aboutWindowTest {

// A bundle folder of the test's own: pictures of the sizes given, version keys and texts.
class cBundleFolder
{
public:
    // The folder starts out empty and is not yet in use. A test writes its pictures, keys and
    // texts first and then calls use().
    cBundleFolder()
    {
        mFolder = zebTest::makeTemporaryFolder("zeb-about-");
    }
    // The bundle path and the cached strings tables outlive this object, so both are let go before
    // the folder they came from is deleted. The error code overload keeps a failed removal from
    // throwing out of the destructor.
    ~cBundleFolder()
    {
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::clearStringsTableCache();
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    // The name comes without its extension. Only the picture's size matters to these tests, so
    // nothing is drawn into it. A failed write is reported but does not stop the test.
    void picture(const std::string& name, int width, int height) const
    {
        zebPlatform::KitImage image(width, height);
        EXPECT_TRUE(image.writePNG(mFolder + "/" + name + ".png"));
    }
    // Writes both keys in one go, so a second call replaces the whole file.
    void version(const std::string& shortVersion, const std::string& build) const
    {
        std::ofstream(mFolder + "/Info.strings") << "\"CFBundleShortVersionString\" = \"" << shortVersion
                                                 << "\";\n\"CFBundleVersion\" = \"" << build << "\";\n";
    }
    // The lines must already be in strings file form, with quotes and semicolons. The result of
    // mkdir is not looked at, so a second call finds the folder there and simply replaces the
    // file.
    void texts(const std::string& lines) const
    {
        ::mkdir((mFolder + "/English.lproj").c_str(), 0700);
        std::ofstream(mFolder + "/English.lproj/Localizable.strings") << lines;
    }
    // The cache is cleared so that texts read under an earlier bundle are not served for this one.
    // Called before the window is made, since the window's size and texts are expected to come
    // from this folder.
    void use() const
    {
        zebPlatform::clearStringsTableCache();
        zebPlatform::Bundle::setMainBundlePath(mFolder);
    }

private:
    std::string mFolder;
};

std::string text(const zebUI::cTextRegion* region)
{
    return region->getText()->toStdString();
}

// Gives "x y width height", with fractions cut off rather than rounded, so one comparison covers
// the whole rectangle and a failure prints all four numbers.
std::string rectangle(const zebMath::cRectangle<float>* r)
{
    return std::to_string(int(r->getLocation()->x)) + " " + std::to_string(int(r->getLocation()->y)) + " " +
           std::to_string(int(r->getSize()->x)) + " " + std::to_string(int(r->getSize()->y));
}

// A missing constraint and one of another type both give "none", because the cast yields null in
// either case.
std::string constraint(const zebUI::cComponent* component)
{
    const auto* r = dynamic_cast<const zebMath::cRectangle<int>*>(component->getConstraint());
    if (r == nullptr)
        return "none";
    return std::to_string(r->getLocation()->x) + " " + std::to_string(r->getLocation()->y) + " " +
           std::to_string(r->getSize()->x) + " " + std::to_string(r->getSize()->y);
}

class AboutWindowTest : public pelorinTest::AboutWindowFixture
{
protected:
    zebUI::cTextRegion* region(int index) const { return about->getImageViewer()->getTextRegions()->get(index); }
};

} // namespace aboutWindowTest

using aboutWindowTest::AboutWindowTest;
using aboutWindowTest::cBundleFolder;
using aboutWindowTest::constraint;
using aboutWindowTest::rectangle;
using aboutWindowTest::text;

TEST_F(AboutWindowTest, TheWindowIsThePictureInPointsAtEitherScale)
{
    struct sCase
    {
        int doubledWidth; // 0: no "@2x" picture
        int plainWidth;   // 0: no plain picture
        int width;
        int height;
        float scale;
    };
    // The doubled picture counts at half its pixels: 1200 x 800 gives 600 x 400 at scale 0.5. In
    // the last case both pictures exist and the scale of 0.5 shows that the doubled one is taken.
    const sCase cases[] = {
        {1200, 0, 600, 400, 0.5f},
        {0, 600, 600, 400, 1.0f},
        // Points are truncated: 600.5 gives 600.
        {1201, 600, 600, 400, 0.5f},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.doubledWidth);
        cBundleFolder bundle;
        if (c.doubledWidth > 0)
            bundle.picture("About@2x", c.doubledWidth, 800);
        if (c.plainWidth > 0)
            bundle.picture("About", c.plainWidth, 400);
        bundle.use();
        about = new cAboutWindow();
        EXPECT_EQ(about->getBounds()->getSize()->x, c.width);
        EXPECT_EQ(about->getBounds()->getSize()->y, c.height);
        EXPECT_FLOAT_EQ(about->getImageViewer()->getImageScale()->get(), c.scale);
        // The same numbers hold for each case, so the regions are laid out in points and do not
        // follow the picture's scale.
        EXPECT_EQ(rectangle(region(0)->getRectangle()), "30 103 540 30");
        EXPECT_EQ(rectangle(region(2)->getRectangle()), "0 5 590 400");
        EXPECT_TRUE(about->getDisplayable()->get());
        EXPECT_FALSE(about->getVisible()->get());
        // The window is given up inside the loop, while its bundle folder still exists; the folder
        // goes at the end of the same pass.
        about->getDisplayable()->set(false);
        about = nullptr;
    }
    // The bundle's own picture, drawn by the artwork tool.
    about = new cAboutWindow();
    // The last test folder has been destroyed by now, and its destructor has reset the bundle
    // path.
    EXPECT_EQ(about->getBounds()->getSize()->x, 600);
    EXPECT_EQ(about->getBounds()->getSize()->y, 400);
    EXPECT_FLOAT_EQ(about->getImageViewer()->getImageScale()->get(), 0.5f);
}

TEST_F(AboutWindowTest, VersionBuildNumberAndCopyrightAreWrittenOverThePicture)
{
    EXPECT_EQ(cAboutWindow::versionText(tPointer<zebCore::cVersion>(new zebCore::cVersion("5.1.0.123"))).toStdString(),
              "5.1");
    EXPECT_EQ(cAboutWindow::buildText(tPointer<zebCore::cVersion>(new zebCore::cVersion("5.1.0.123"))).toStdString(),
              "123");
    EXPECT_EQ(cAboutWindow::versionText(tPointer<zebCore::cVersion>(new zebCore::cVersion("5.0.0.7"))).toStdString(),
              "5");
    // A null version is allowed and gives an empty text.
    EXPECT_EQ(cAboutWindow::versionText(nullptr).toStdString(), "");

    struct sCase
    {
        const char* shortVersion;
        const char* build;
        const char* version;
        const char* buildNumber;
    };
    const sCase cases[] = {
        {"5.1.0", "123", "Release 5.1", "123"},
        // A version of three parts has no build number: nothing, not "0".
        {"5.1", "7", "Release 5.1.7", ""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.shortVersion);
        // The application is taken down before the bundle changes and started again only after
        // use(), so that it starts with this case's version keys.
        reset();
        cBundleFolder bundle;
        bundle.picture("About", 600, 400);
        bundle.version(c.shortVersion, c.build);
        bundle.texts("\"551\" = \"Release\";\n\"638\" = \"(c) <YEAR> Maker, <YEAR>\";\n");
        bundle.use();
        start();
        about = new cAboutWindow();
        EXPECT_EQ(text(region(1)), c.version);
        EXPECT_EQ(text(region(2)), c.buildNumber);
        // Taken from today's date, so that the expected text does not go stale with the calendar.
        const std::string year = std::to_string(tPointer<zebCore::cDate>(zebCore::cDate::createToday())->getYear()->get());
        EXPECT_EQ(text(region(3)), "(c) " + year + " Maker, " + year);
        about->getDisplayable()->set(false);
        about = nullptr;
    }
    reset();
    start();
    about = new cAboutWindow();
    // The build's own version keys: four parts.
    EXPECT_EQ(text(region(2)), std::to_string(application->getVersion()->getBuild()));
    // Outside about mode the build number region is disabled, yet its text is already filled in.
    EXPECT_FALSE(region(2)->getEnabled()->get());
    EXPECT_EQ(region(2)->getHorizontalTextAlignment(), zebUI::cHorizontalAlignmentType::RIGHT.get());
    EXPECT_EQ(rectangle(region(1)->getRectangle()), "30 143 280 80");
    EXPECT_EQ(region(1)->getFont()->getSize()->get(), 20);
    EXPECT_TRUE(region(1)->getFont()->getItalic()->get());
    ASSERT_NE(region(1)->getShadow(), nullptr);
    EXPECT_EQ(rectangle(region(3)->getRectangle()), "140 10 340 54");
    EXPECT_FALSE(region(3)->getFillRectangle()->get());
    EXPECT_TRUE(region(3)->getMultiline()->get());
    EXPECT_EQ(region(3)->getFont()->getSize()->get(), 9);
}

TEST_F(AboutWindowTest, TheProgressLineTakesTheBarAndForACancelableProgressTheStopButton)
{
    about = new cAboutWindow();
    const int barHeight = about->getProgressBar()->getBounds()->getPreferredSize()->y;
    // The bar is centred on y = 300 whatever its height: a bar 20 high starts at 290. The height
    // is read from the bar instead of being fixed here.
    const int y = 300 - barHeight / 2;
    tPointer<zebUtilities::cConcreteProgress> progress(new zebUtilities::cConcreteProgress());
    about->setProgress(progress);
    EXPECT_EQ(about->getProgress(), progress.get());
    EXPECT_EQ(constraint(about->getProgressBar()), "30 " + std::to_string(y) + " 540 " + std::to_string(barHeight));
    EXPECT_TRUE(about->getProgressBar()->getVisible()->get());
    EXPECT_FALSE(about->getStopButton()->getVisible()->get());
    // The status line shows the progress's own status string.
    EXPECT_EQ(region(0)->getText(), progress->getStatusString());

    tPointer<zebUtilities::cConcreteProgress> cancelable(new zebUtilities::cConcreteProgress());
    // Set before the progress is attached, since setProgress is expected to lay out the line with
    // or without the button. The new progress replaces the first without a detach in between.
    cancelable->getCancelable()->set(true);
    about->setProgress(cancelable);
    const int bw = about->getStopButton()->getBounds()->getSize()->x;
    const int bh = about->getStopButton()->getBounds()->getSize()->y;
    // The 67 is the margin of 30 on each side plus a gap of 7 before the button. With a button 80
    // wide the bar is 453 wide and ends at 483, and the button runs from 490 to 570, where the bar
    // alone would have ended.
    EXPECT_EQ(constraint(about->getProgressBar()),
              "30 " + std::to_string(y) + " " + std::to_string(600 - bw - 67) + " " + std::to_string(barHeight));
    EXPECT_EQ(constraint(about->getStopButton()), std::to_string(600 - 30 - bw) + " " + std::to_string(300 - bh / 2) +
                                                      " " + std::to_string(bw) + " " + std::to_string(bh));
    EXPECT_TRUE(about->getStopButton()->getVisible()->get());
    // The stop button cancels the progress attached.
    about->getStopButton()->fireActionPerformed();
    EXPECT_TRUE(cancelable->getDidCancel()->get());
}

TEST_F(AboutWindowTest, WithoutAProgressTheStatusLineGoesOutsideAboutMode)
{
    about = new cAboutWindow();
    tPointer<zebUtilities::cConcreteProgress> progress(new zebUtilities::cConcreteProgress());
    progress->getCancelable()->set(true);
    // In about mode: the bar and the button go, the status line keeps its state.
    about->getAboutMode()->set(true);
    // About mode turns the build number on; it was off in a window just made.
    EXPECT_TRUE(region(2)->getEnabled()->get());
    about->setProgress(progress);
    about->setProgress(nullptr);
    EXPECT_FALSE(about->getProgressBar()->getVisible()->get());
    EXPECT_FALSE(about->getStopButton()->getVisible()->get());
    EXPECT_TRUE(region(0)->getEnabled()->get());
    // Out of about mode the status line goes too, and does not come back with a later progress;
    // the build number stays.
    about->getAboutMode()->set(false);
    // Leaving about mode is enough to turn the status line off here, as no progress is attached at
    // that moment.
    EXPECT_FALSE(region(0)->getEnabled()->get());
    EXPECT_TRUE(region(2)->getEnabled()->get());
    about->setProgress(progress);
    EXPECT_TRUE(about->getProgressBar()->getVisible()->get());
    EXPECT_TRUE(about->getStopButton()->getVisible()->get());
    EXPECT_FALSE(region(0)->getEnabled()->get());
    // Pressed with nothing attached, the stop button does nothing.
    about->setProgress(nullptr);
    about->getStopButton()->fireActionPerformed();
    // This progress is cancelable and was attached until just before, so a button still holding on
    // to it would show up here.
    EXPECT_FALSE(progress->getDidCancel()->get());
}

TEST_F(AboutWindowTest, TheFirstChildProbesOpenGLTheFirstTimeTheWindowIsOnScreen)
{
    about = new cAboutWindow();
    // Making the window does not probe; until it has been shown there is no answer.
    EXPECT_EQ(about->getGraphicsCapabilities(0), nullptr);
    about->show();
    zebGraphics::cGLCapabilities* probed = about->getGraphicsCapabilities(0);
    ASSERT_NE(probed, nullptr);
    EXPECT_FALSE(probed->getRenderer().isEmpty());
    // The probe view hides itself once it has its answer.
    EXPECT_FALSE(about->getComponents()->get(0)->getVisible()->get());
    // Only the probe view answers.
    EXPECT_EQ(about->getGraphicsCapabilities(1), nullptr);
    EXPECT_EQ(about->getGraphicsCapabilities(9), nullptr);
    about->hide();
    about->show();
    // The same object comes back after a second showing, so the probe is not repeated.
    EXPECT_EQ(about->getGraphicsCapabilities(0), probed);
}

TEST_F(AboutWindowTest, TheSplashLeavesTheScreenForErrorsAndQuestions)
{
    // The application's own splash is tested here, not one made by the test, so the application
    // has to run first.
    ASSERT_EQ(run(), zebCore::cExitStatus::ZEB_EXIT_SUCCESS.get());
    cAboutWindow* splash = application->getAboutWindow();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->getHideWhenInactive()->get());
    showMainWindow();

    // An application error: the splash goes before the alert is shown.
    splash->show();
    // Starts as true, so the test also fails if the alert never comes up and the callback is not
    // run.
    bool visibleDuringAlert = true;
    zebPlatform::KitScriptedAnswers::Answer answer;
    answer.during = [&] { visibleDuringAlert = splash->getVisible()->get(); };
    answers->push(answer);
    tPointer<zebCore::cErrorProducer> raiser(new zebCore::cErrorProducer());
    raiser->fireError(new Pelorin::cPelorinError(raiser, zebCore::cErrorType::ZEB_ERROR, zebCore::cString("Failed"),
                                                 zebCore::cString()),
                      false);
    ASSERT_EQ(answers->shown().size(), 1u);
    EXPECT_FALSE(visibleDuringAlert);
    EXPECT_FALSE(splash->getVisible()->get());

    // Questions: the splash comes back as asked.
    struct sCase
    {
        int after;
        long response;
        bool shownAfter;
    };
    // With 0 the splash returns even after the second button, with 1 only after the first, and
    // with 2 not even after the first.
    const sCase cases[] = {
        {0, zebPlatform::KitAlertResponse::SECOND_BUTTON, true},
        {1, zebPlatform::KitAlertResponse::SECOND_BUTTON, false},
        {1, zebPlatform::KitAlertResponse::FIRST_BUTTON, true},
        {2, zebPlatform::KitAlertResponse::FIRST_BUTTON, false},
    };
    for (const sCase& c : cases) {
        // Shown afresh for each case, since the case before may have left it hidden.
        splash->show();
        zebPlatform::KitScriptedAnswers::Answer during;
        during.response = c.response;
        bool visible = true;
        during.during = [&] { visible = splash->getVisible()->get(); };
        answers->push(during);
        application->setSplashAfterQuestion(c.after);
        tPointer<zebUI::cQuestionOptions> question(new zebUI::cQuestionOptions(
            zebCore::cString("Go on?"), zebCore::cString(), zebUI::cOptionType::YES_NO_OPTION));
        application->ask(question);
        EXPECT_FALSE(visible) << c.after;
        EXPECT_EQ(splash->getVisible()->get(), c.shownAfter) << c.after << " " << c.response;
    }
    // A question while the splash is hidden leaves it hidden.
    splash->hide();
    answers->push(zebPlatform::KitAlertResponse::FIRST_BUTTON);
    // The setting 0 would bring a visible splash back, so what keeps it away here is that it was
    // hidden before the question.
    application->setSplashAfterQuestion(0);
    application->ask(tPointer<zebUI::cQuestionOptions>(new zebUI::cQuestionOptions(
        zebCore::cString("Again?"), zebCore::cString(), zebUI::cOptionType::YES_NO_OPTION)));
    EXPECT_FALSE(splash->getVisible()->get());
}
