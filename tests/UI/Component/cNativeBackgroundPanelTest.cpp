#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Math/Tuples/cColor.h"
#include "UI/Component/cNativeBackgroundPanel.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/support/CallbackLog.h"

using zebTypes::tPointer;
using zebUI::cBackgroundPanel;
using zebUI::cBackgroundPanelListener;
using Color = zebMath::cColor4<unsigned char>;
using Log = std::vector<std::string>;

namespace {

class cColorLog : public cBackgroundPanelListener, public uiTest::sCallbackLog
{
public:
    void backgroundColorChanged(zebCore::cPropertyChangeEvent*) override { add("background"); }
    void outlineColorChanged(zebCore::cPropertyChangeEvent*) override { add("outline"); }
};

struct sCase
{
    const char* name;
    void (cBackgroundPanelListener::*enable)(const bool&);
    void (*change)(cBackgroundPanel*);
    Log expected;
};

const sCase CASES[] = {
    {"background", &cBackgroundPanelListener::setBackgroundColorListenerEnabled,
     [](cBackgroundPanel* p) { p->getBackgroundColor()->setValue(0, 9); }, {"background"}},
    {"outline", &cBackgroundPanelListener::setOutlineColorListenerEnabled,
     [](cBackgroundPanel* p) { p->getOutlineColor()->setValue(0, 9); }, {"outline"}},
    {"background replaced", &cBackgroundPanelListener::setBackgroundColorListenerEnabled,
     [](cBackgroundPanel* p) { p->setBackgroundColor(new Color(1, 2, 3, 4)); }, {"background"}},
    {"background removed", &cBackgroundPanelListener::setBackgroundColorListenerEnabled,
     [](cBackgroundPanel* p) { p->setBackgroundColor(nullptr); }, {"background"}},
    {"the other colour", &cBackgroundPanelListener::setBackgroundColorListenerEnabled,
     [](cBackgroundPanel* p) {
         p->setOutlineColor(new Color(1, 2, 3, 4));
         p->getOutlineColor()->setValue(0, 9);
     },
     {}},
    {"the old colour after a replacement", &cBackgroundPanelListener::setOutlineColorListenerEnabled,
     [](cBackgroundPanel* p) {
         tPointer<Color> old(p->getOutlineColor());
         p->setOutlineColor(new Color(1, 2, 3, 4));
         old->setValue(0, 9);
         p->getOutlineColor()->setValue(0, 9);
     },
     {"outline", "outline"}},
};

} // namespace

TEST(NativeBackgroundPanelTest, TheListenerFollowsEachColourByItsBit)
{
    for (const sCase& c : CASES) {
        SCOPED_TRACE(c.name);
        zebCore::cMemoryManager::getInstance()->recyclePool();
        tPointer<cBackgroundPanel> panel(new cBackgroundPanel());
        panel->setBackgroundColor(new Color(0, 0, 0, 255));
        panel->setOutlineColor(new Color(0, 0, 0, 255));
        tPointer<cColorLog> adaptor(new cColorLog());
        adaptor->setBackgroundPanel(panel.get());
        (adaptor.get()->*c.enable)(true);
        c.change(panel.get());
        EXPECT_EQ(adaptor->names, c.expected);
        // Off again: nothing more.
        adaptor->names.clear();
        (adaptor.get()->*c.enable)(false);
        c.change(panel.get());
        EXPECT_TRUE(adaptor->names.empty());
    }
}

TEST(NativeBackgroundPanelTest, ThePeerFollowsItsPanelWithoutCallbacks)
{
    tPointer<cBackgroundPanel> panel(new cBackgroundPanel());
    auto* peer = dynamic_cast<zebUI::cNativeBackgroundPanel*>(panel->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(peer->cBackgroundPanelListener::getBackgroundPanel(), panel.get());
    EXPECT_FALSE(peer->isBackgroundColorListenerEnabled());
    EXPECT_FALSE(peer->isOutlineColorListenerEnabled());
}
