#pragma once

// Helpers of the menu and toolbar tests: listeners that write down the actions and property
// changes they hear, and the texts of kit menus.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Platform/Bundle.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitPicture.h"
#include "Utilities/Actions/cActionEvent.h"
#include "support/SocketSafeFolder.h"

namespace menuTest {

// The action commands it heard, in order, and optionally what it saw when it heard them.
class cHeard : public zebUI::cActionEventListener
{
public:
    void actionPerformed(const zebUI::cActionEvent* event) override
    {
        heard.push_back(event->getActionCommand()->toStdString());
        if (onAction)
            onAction();
    }
    std::vector<std::string> heard;
    std::function<void()> onAction;
};

// The names of a property's changes heard ("parent menu", "menu text"...), in order.
class cPropertyNames : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        names.push_back(event->getProperty() != nullptr ? zebCore::cString(event->getProperty()->getName()).toStdString() : "value");
    }
    std::vector<std::string> names;
};

// A kit menu's items as one line each: "title", "-" for a separator, with " [x]" for an
// item that is on, " <mask key>" for a key equivalent and " (off)" for a disabled item.
inline std::vector<std::string> describe(const zebPlatform::KitMenu& menu)
{
    std::vector<std::string> out;
    for (const auto& item : menu.items()) {
        if (item->separator) {
            out.push_back("-");
            continue;
        }
        std::string line = item->title;
        if (item->state == zebPlatform::KitMenuItemState::ON)
            line += " [x]";
        if (!item->keyEquivalent.empty())
            line += " <" + std::to_string(item->keyEquivalentModifierMask >> 16) + " " + item->keyEquivalent + ">";
        if (!item->enabled)
            line += " (off)";
        if (item->submenu)
            line += " >";
        out.push_back(line);
    }
    return out;
}

// A bundle of square pictures of the given names and sizes in a folder of its own, the main
// bundle while the object lives.
class cPictureBundle
{
public:
    explicit cPictureBundle(std::vector<std::pair<std::string, int>> pictures)
        : mPictures(std::move(pictures))
    {
        mFolder = zebTest::makeTemporaryFolder("zebpictures-");
        if (mFolder.empty())
            return;
        for (const auto& [name, size] : mPictures) {
            zebPlatform::KitImage image(size, size);
            EXPECT_TRUE(image.writePNG(mFolder + "/" + name + ".png"));
        }
        zebPlatform::Bundle::setMainBundlePath(mFolder);
        zebPlatform::KitPicture::forgetNamed();
    }
    ~cPictureBundle()
    {
        zebPlatform::Bundle::setMainBundlePath("");
        zebPlatform::KitPicture::forgetNamed();
        for (const auto& picture : mPictures)
            std::remove((mFolder + "/" + picture.first + ".png").c_str());
        if (!mFolder.empty())
            rmdir(mFolder.c_str());
    }

private:
    std::vector<std::pair<std::string, int>> mPictures;
    std::string mFolder;
};

// Empties the current pool after each test.
class MenuFixture : public ::testing::Test
{
protected:
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

} // namespace menuTest
