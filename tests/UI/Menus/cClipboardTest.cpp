// The clipboard interface and plain text through the kit's pasteboard (headless: the kit's own).

#include <gtest/gtest.h>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/Presenter.h"
#include "UI/Menus/cClipboard.h"
#include "UI/support/MenuTestSupport.h"

using namespace zebUI;
using namespace menuTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Gives the editing commands empty bodies so that an object can be made. deleteSelection is not
// overridden, so calling it runs the inherited one.
class cTextClipboard : public cClipboard
{
public:
    void cut() override {}
    void copy() override {}
    void paste() override {}
    void selectAll() override {}
};

class ClipboardTest : public MenuFixture
{
};

} // namespace

TEST_F(ClipboardTest, FlagsStartFalseAndTheirSettersKeepTheRules)
{
    tPointer<cTextClipboard> clipboard(new cTextClipboard());
    for (cBoolean* flag : {clipboard->getCutEnabled(), clipboard->getCopyEnabled(), clipboard->getPasteEnabled(),
                           clipboard->getSelectAllEnabled(), clipboard->getDeleteEnabled()})
        EXPECT_FALSE(flag->get());
    tPointer<cPropertyNames> heard(new cPropertyNames());
    clipboard->addPropertyChangeListener(heard.get());
    // Setting the flag object already in place succeeds without an announcement, while null is
    // refused with false. Neither adds a name to the listener's list.
    EXPECT_TRUE(clipboard->setCopyEnabled(clipboard->getCopyEnabled()));
    EXPECT_FALSE(clipboard->setPasteEnabled(nullptr));
    EXPECT_TRUE(heard->names.empty());
    // A different flag object is a real change and is announced under its property name.
    EXPECT_TRUE(clipboard->setDeleteEnabled(new cBoolean(true)));
    EXPECT_EQ(heard->names, (std::vector<std::string>{"delete enabled"}));
    // Delete does nothing unless the implementer says otherwise.
    clipboard->deleteSelection();
}

TEST_F(ClipboardTest, TextGoesToTheClipboardAndComesBack)
{
    // Without a presenter the text goes to the kit's own pasteboard, whatever an earlier test had
    // installed.
    zebPlatform::KitApplication::shared().setPresenter(nullptr);
    EXPECT_TRUE(cClipboard::setString(cString("abc")));
    // Starts with another text, so that a read which wrote nothing would show.
    cString out("before");
    EXPECT_TRUE(cClipboard::getString(out));
    EXPECT_EQ(out.toStdString(), "abc");
    // An empty text writes nothing.
    EXPECT_FALSE(cClipboard::setString(cString("")));
    // The refused write has not cleared the clipboard either: the earlier "abc" is still there.
    EXPECT_TRUE(cClipboard::getString(out));
    EXPECT_EQ(out.toStdString(), "abc");
    // Letters beyond ASCII and a character above U+FFFF, which takes two UTF-16 units, must
    // survive the round trip.
    EXPECT_TRUE(cClipboard::setString(cString("\u00e9t\u00e9 \U0001F600")));
    EXPECT_TRUE(cClipboard::getString(out));
    EXPECT_EQ(out.toStdString(), "\u00e9t\u00e9 \U0001F600");
    // A clipboard that holds no text leaves the target as it was.
    zebPlatform::KitPasteboard::general().clearContents();
    cString kept("kept");
    EXPECT_FALSE(cClipboard::getString(kept));
    EXPECT_EQ(kept.toStdString(), "kept");
}

TEST_F(ClipboardTest, AClipboardOfThePresenterIsTheOneUsed)
{
    // Stands in for a platform clipboard. The optional tells "no text" apart from an empty text.
    class cClipboardPresenter : public zebPlatform::NullPresenter
    {
    public:
        bool hasClipboard() const override { return true; }
        void writeClipboardText(const std::string& text) override { held = text; }
        std::optional<std::string> readClipboardText() override { return held; }
        std::optional<std::string> held;
    };
    // The test keeps its own share of the presenter so that it can look at and change what is
    // held.
    auto presenter = std::make_shared<cClipboardPresenter>();
    zebPlatform::KitApplication::shared().setPresenter(presenter);
    cString out;
    // Nothing has been written yet, so there is no text to read and the answer is false.
    EXPECT_FALSE(cClipboard::getString(out));
    EXPECT_TRUE(cClipboard::setString(cString("link")));
    EXPECT_EQ(presenter->held, std::optional<std::string>("link"));
    // Changed behind the clipboard's back: the next read must return this text and not the "link"
    // written before.
    presenter->held = "from another program";
    EXPECT_TRUE(cClipboard::getString(out));
    EXPECT_EQ(out.toStdString(), "from another program");
    // The application object is shared, so the presenter is taken off again for the tests that
    // follow.
    zebPlatform::KitApplication::shared().setPresenter(nullptr);
}
