#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/support/ChangeRecorder.h"
#include "UI/Listeners/cListenerAdaptor.h"
#include "UI/support/CallbackLog.h"

using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;

namespace adaptorTest {

// A model with one value of each subscription kind: an enabled boolean (vetoable), a label
// string (modifiable), a plain mode, and a hover boolean it derives and never replaces.
class cGadget : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cGadget)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* LABEL_PROPERTY;
    static const zebCore::cProperty* MODE_PROPERTY;
    static const zebCore::cProperty* OTHER_PROPERTY;

    cBoolean* getEnabled() const { return mEnabled.get(); }
    bool setEnabled(cBoolean* enabled) { return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled); }
    cString* getLabel() const { return mLabel.get(); }
    bool setLabel(cString* label) { return setObjectProperty(this, LABEL_PROPERTY, mLabel, label); }
    zebCore::cObject* getMode() const { return mMode.get(); }
    bool setMode(zebCore::cObject* mode) { return setObjectProperty(this, MODE_PROPERTY, mMode, mode); }
    cBoolean* getHover() const { return mHover.get(); }

private:
    tPointer<cBoolean> mEnabled{new cBoolean(true)};
    tPointer<cString> mLabel{new cString("label")};
    tPointer<zebCore::cObject> mMode;
    tPointer<cBoolean> mHover{new cBoolean(false)};
};

// The gadget's adaptor: all it declares is its bits, callbacks and table.
class cGadgetListener : public virtual zebCore::cEventListener,
                        public zebUI::cListenerAdaptor<cGadgetListener, cGadget>,
                        public uiTest::sCallbackLog
{
public:
    ZEB_DECLARE_CLASS(cGadgetListener)
    class cGadgetListenerChangeListener;
    using Adaptor = zebUI::cListenerAdaptor<cGadgetListener, cGadget>;
    enum : std::uint32_t
    {
        ENABLED = 1u << 0,
        ENABLED_VETO = 1u << 1,
        LABEL = 1u << 2,
        LABEL_MODIFIABLE = 1u << 3,
        MODE = 1u << 4,
        HOVER = 1u << 5,
    };

    explicit cGadgetListener(const Adaptor::tTable& table = TABLE);
    ~cGadgetListener() override { setGadget(nullptr); }

    cGadget* getGadget() const { return getObserved(); }
    void setGadget(cGadget* gadget) { retarget(gadget); }

    ZEB_LISTENER_FLAG(Enabled, ENABLED)
    ZEB_LISTENER_FLAG(EnabledVeto, ENABLED_VETO)
    ZEB_LISTENER_FLAG(Label, LABEL)
    ZEB_LISTENER_FLAG(LabelModifiable, LABEL_MODIFIABLE)
    ZEB_LISTENER_FLAG(Mode, MODE)
    ZEB_LISTENER_FLAG(Hover, HOVER)
    void switchOn(std::uint32_t bits)
    {
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
            if ((bits & bit) != 0)
                setFlag(bit, true);
    }

    virtual void enabledChanged(zebCore::cPropertyChangeEvent*) { add("enabledChanged"); }
    virtual bool vetoableEnabledChange(zebCore::cPropertyChangeEvent*) { return veto("vetoableEnabledChange"); }
    virtual void enabledChangeCancelled(zebCore::cPropertyChangeEvent*) { add("enabledChangeCancelled"); }
    virtual void labelChanged(zebCore::cPropertyChangeEvent*) { add("labelChanged"); }
    // Puts `modify` in place of the proposed label.
    virtual bool modifiableLabelChange(zebCore::cModifiableChangeEvent* event)
    {
        add("modifiableLabelChange");
        auto* proposed = dynamic_cast<cString*>(event->getModifiedValue());
        if (modify.empty() || proposed->toStdString() == modify)
            return false;
        proposed->set(cString(modify));
        return true;
    }
    virtual void modeChanged(zebCore::cPropertyChangeEvent*) { add("modeChanged"); }
    virtual void hoverChanged(zebCore::cPropertyChangeEvent*) { add("hoverChanged"); }

    std::string modify;

    static const Adaptor::tTable TABLE;
    // The same rows, joining the object again on every re-targeting and with every hook.
    static const Adaptor::tTable HOOKED;
};

class cGadgetListener::cGadgetListenerChangeListener final
    : public zebUI::cListenerAdaptorChangeListener<cGadgetListener, cGadget>,
      public zebUI::cVetoableRoute<cGadgetListener::cGadgetListenerChangeListener>,
      public zebUI::cModifiableRoute<cGadgetListener::cGadgetListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cGadgetListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

using tRow = cGadgetListener::Adaptor::tRow;
using G = cGadgetListener;

constexpr tRow ROWS[] = {
    tRow::value<&cGadget::getEnabled>(&cGadget::ENABLED_PROPERTY)
        .changed(G::ENABLED, &G::enabledChanged)
        .vetoable(G::ENABLED_VETO, &G::vetoableEnabledChange, &G::enabledChangeCancelled),
    tRow::value<&cGadget::getLabel>(&cGadget::LABEL_PROPERTY)
        .changed(G::LABEL, &G::labelChanged)
        .modifiable(G::LABEL_MODIFIABLE, &G::modifiableLabelChange),
    tRow::plain(&cGadget::MODE_PROPERTY).changed(G::MODE, &G::modeChanged),
    tRow::value<&cGadget::getHover>(nullptr).changed(G::HOVER, &G::hoverChanged),
};

constinit const cGadgetListener::Adaptor::tTable cGadgetListener::TABLE{.rows = ROWS};
constinit const cGadgetListener::Adaptor::tTable cGadgetListener::HOOKED{
    .rows = ROWS,
    .keepsSameTarget = false,
    .follow = [](G* adaptor, cGadget* gadget) { adaptor->add(gadget != nullptr ? "follow" : "follow none"); },
    .replaced = [](G* adaptor, zebCore::cPropertyChangeEvent*) { adaptor->add("replaced"); },
    .releasing = [](G* adaptor, zebCore::cObject*) { adaptor->add("releasing"); },
    .released = [](G* adaptor) { adaptor->add("released"); },
};

cGadgetListener::cGadgetListener(const Adaptor::tTable& table)
    : Adaptor(table, new cGadgetListenerChangeListener(this))
{
}

} // namespace adaptorTest

ZEB_DEFINE_CLASS(adaptorTest::cGadget, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(adaptorTest::cGadget, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(adaptorTest::cGadget, LABEL_PROPERTY, "label", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(adaptorTest::cGadget, MODE_PROPERTY, "mode", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(adaptorTest::cGadget, OTHER_PROPERTY, "other", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_CLASS(adaptorTest::cGadgetListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(adaptorTest::cGadgetListener::cGadgetListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener,
                 zebCore::cModifiableChangeListener)

using adaptorTest::cGadget;
using adaptorTest::cGadgetListener;
using G = adaptorTest::cGadgetListener;
using Log = std::vector<std::string>;

namespace {

class ListenerAdaptorTest : public changeRecord::cChangeTest
{
protected:

    // Whether anything listens to the producer, by kind.
    static std::string listenedBy(const zebCore::cEventProducer* producer)
    {
        std::string kinds;
        kinds += producer->hasPropertyChangeListeners() ? "p" : "-";
        kinds += producer->hasVetoableChangeListeners() ? "v" : "-";
        kinds += producer->hasModifiableChangeListeners() ? "m" : "-";
        return kinds;
    }

    tPointer<cGadget> gadget{new cGadget()};
    tPointer<cGadgetListener> adaptor{new cGadgetListener()};
};

struct sRouteCase
{
    const char* name;
    std::uint32_t bits;
    void (*change)(cGadget*);
    Log expected;
};

const sRouteCase ROUTE_CASES[] = {
    {"a value change under its change bit", G::ENABLED, [](cGadget* g) { g->getEnabled()->set(false); },
     {"enabledChanged"}},
    {"a value change without bits", 0, [](cGadget* g) { g->getEnabled()->set(false); }, {}},
    {"a value change under the veto bit only is asked, not told", G::ENABLED_VETO,
     [](cGadget* g) { g->getEnabled()->set(false); }, {"vetoableEnabledChange"}},
    {"both bits: asked before, told after", G::ENABLED | G::ENABLED_VETO,
     [](cGadget* g) { g->getEnabled()->set(false); }, {"vetoableEnabledChange", "enabledChanged"}},
    {"a modifiable change of the label", G::LABEL_MODIFIABLE, [](cGadget* g) { g->getLabel()->set(cString("x")); },
     {"modifiableLabelChange"}},
    {"a label change under both bits", G::LABEL | G::LABEL_MODIFIABLE,
     [](cGadget* g) { g->getLabel()->set(cString("x")); }, {"modifiableLabelChange", "labelChanged"}},
    {"a replaced value is told once through its change callback", G::ENABLED | G::ENABLED_VETO,
     [](cGadget* g) { g->setEnabled(new cBoolean(false)); }, {"enabledChanged"}},
    {"a replaced value without its change bit is not told", G::ENABLED_VETO,
     [](cGadget* g) { g->setEnabled(new cBoolean(false)); }, {}},
    {"a replaced label set to none", G::LABEL, [](cGadget* g) { g->setLabel(nullptr); }, {"labelChanged"}},
    {"a plain property under its bit", G::MODE, [](cGadget* g) { g->setMode(new cString("m")); }, {"modeChanged"}},
    {"a plain property without its bit", G::ENABLED, [](cGadget* g) { g->setMode(new cString("m")); }, {}},
    {"a derived value under its bit", G::HOVER, [](cGadget* g) { g->getHover()->set(true); }, {"hoverChanged"}},
    {"a property no row names", ~0u,
     [](cGadget* g) { g->firePropertyChange(cGadget::OTHER_PROPERTY, nullptr, g->getEnabled()); }, {}},
};

} // namespace

TEST_F(ListenerAdaptorTest, ChangesReachTheCallbacksTheirBitsSwitchOn)
{
    for (const sRouteCase& c : ROUTE_CASES) {
        SCOPED_TRACE(c.name);
        tPointer<cGadget> g(new cGadget());
        tPointer<cGadgetListener> a(new cGadgetListener());
        a->setGadget(g.get());
        a->switchOn(c.bits);
        c.change(g.get());
        EXPECT_EQ(a->names, c.expected);
    }
}

TEST_F(ListenerAdaptorTest, ReTargetingMakesNoCallbackAndTheSameObjectChangesNothing)
{
    adaptor->switchOn(G::ENABLED | G::ENABLED_VETO | G::LABEL | G::LABEL_MODIFIABLE | G::MODE | G::HOVER);
    adaptor->setGadget(gadget.get());
    adaptor->setGadget(gadget.get());
    EXPECT_TRUE(adaptor->names.empty());
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "pv-");
    EXPECT_EQ(listenedBy(gadget->getLabel()), "p-m");

    adaptor->setGadget(nullptr);
    EXPECT_EQ(adaptor->getGadget(), nullptr);
    EXPECT_EQ(listenedBy(gadget.get()), "---");
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "---");
    EXPECT_EQ(listenedBy(gadget->getLabel()), "---");
    EXPECT_EQ(listenedBy(gadget->getHover()), "---");
    EXPECT_TRUE(adaptor->names.empty());
}

TEST_F(ListenerAdaptorTest, BitsSetWhileDetachedSubscribeAtTheNextReTargetingAndPersistAcrossIt)
{
    adaptor->setEnabledVetoListenerEnabled(true);
    EXPECT_TRUE(adaptor->isEnabledVetoListenerEnabled());
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "---");

    adaptor->setGadget(gadget.get());
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "-v-");

    tPointer<cGadget> other(new cGadget());
    adaptor->setGadget(other.get());
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "---");
    EXPECT_EQ(listenedBy(other->getEnabled()), "-v-");
    EXPECT_TRUE(adaptor->isEnabledVetoListenerEnabled());
}

TEST_F(ListenerAdaptorTest, SwitchingABitTwiceSubscribesOnceAndOffWhenOffUnsubscribesNothing)
{
    adaptor->setGadget(gadget.get());
    adaptor->setLabelListenerEnabled(true);
    adaptor->setLabelListenerEnabled(true);
    EXPECT_EQ(listenedBy(gadget->getLabel()), "p--");
    adaptor->setLabelListenerEnabled(false);
    EXPECT_EQ(listenedBy(gadget->getLabel()), "---");
    EXPECT_FALSE(adaptor->isLabelListenerEnabled());

    // Off while off leaves another bit's subscription of the same value alone.
    adaptor->setLabelModifiableListenerEnabled(true);
    adaptor->setLabelListenerEnabled(false);
    EXPECT_EQ(listenedBy(gadget->getLabel()), "--m");
}

TEST_F(ListenerAdaptorTest, AReplacedValueMovesTheSubscriptionsToTheNewOne)
{
    adaptor->setGadget(gadget.get());
    adaptor->switchOn(G::ENABLED | G::ENABLED_VETO);
    tPointer<cBoolean> old(gadget->getEnabled());
    tPointer<cBoolean> replacement(new cBoolean(true));
    gadget->setEnabled(replacement.get());
    EXPECT_EQ(adaptor->names, (Log{"enabledChanged"}));
    EXPECT_EQ(listenedBy(old.get()), "---");
    EXPECT_EQ(listenedBy(replacement.get()), "pv-");

    adaptor->names.clear();
    old->set(false);
    EXPECT_TRUE(adaptor->names.empty());
    replacement->set(false);
    EXPECT_EQ(adaptor->names, (Log{"vetoableEnabledChange", "enabledChanged"}));
}

TEST_F(ListenerAdaptorTest, AVetoKeepsTheValueAndListenersAskedBeforeAreTold)
{
    changeRecord::cRecorder before(&log);
    gadget->getEnabled()->addVetoableChangeListener(&before);
    adaptor->setGadget(gadget.get());
    adaptor->switchOn(G::ENABLED | G::ENABLED_VETO);
    adaptor->vetoes = true;

    EXPECT_FALSE(gadget->getEnabled()->set(false));
    EXPECT_TRUE(gadget->getEnabled()->get());
    EXPECT_EQ(adaptor->names, (Log{"vetoableEnabledChange"}));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].kind, "cancelled");
    gadget->getEnabled()->removeVetoableChangeListener(&before);
}

TEST_F(ListenerAdaptorTest, AChangeVetoedByALaterListenerIsToldAsCancelled)
{
    adaptor->setGadget(gadget.get());
    adaptor->switchOn(G::ENABLED | G::ENABLED_VETO);
    changeRecord::cRecorder after(&log);
    after.mVeto = true;
    gadget->getEnabled()->addVetoableChangeListener(&after);

    EXPECT_FALSE(gadget->getEnabled()->set(false));
    EXPECT_EQ(adaptor->names, (Log{"vetoableEnabledChange", "enabledChangeCancelled"}));
    gadget->getEnabled()->removeVetoableChangeListener(&after);
}

TEST_F(ListenerAdaptorTest, AModifiableCallbackChangesTheValueThatIsStored)
{
    adaptor->setGadget(gadget.get());
    adaptor->switchOn(G::LABEL | G::LABEL_MODIFIABLE);
    adaptor->modify = "adjusted";
    gadget->getLabel()->set(cString("proposed"));
    EXPECT_EQ(gadget->getLabel()->toStdString(), "adjusted");
    // Asked again until a pass changes nothing, then told.
    EXPECT_EQ(adaptor->names, (Log{"modifiableLabelChange", "modifiableLabelChange", "labelChanged"}));
}

TEST_F(ListenerAdaptorTest, ADestroyedObjectDetachesTheAdaptorAndALaterDetachIsHarmless)
{
    adaptor->switchOn(G::ENABLED | G::LABEL);
    tPointer<cBoolean> enabled(gadget->getEnabled());
    adaptor->setGadget(gadget.get());
    manager->recyclePool();
    gadget = nullptr;
    EXPECT_EQ(adaptor->getGadget(), nullptr);
    EXPECT_EQ(listenedBy(enabled.get()), "---");
    adaptor->setGadget(nullptr);
    enabled->set(false);
    EXPECT_TRUE(adaptor->names.empty());
}

TEST_F(ListenerAdaptorTest, ADestroyedAdaptorLeavesNoListenerBehind)
{
    adaptor->switchOn(G::ENABLED | G::ENABLED_VETO | G::LABEL_MODIFIABLE);
    adaptor->setGadget(gadget.get());
    manager->recyclePool();
    adaptor = nullptr;
    EXPECT_EQ(listenedBy(gadget.get()), "---");
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "---");
    EXPECT_EQ(listenedBy(gadget->getLabel()), "---");
    EXPECT_TRUE(gadget->getEnabled()->set(false));
}

TEST_F(ListenerAdaptorTest, TheHooksOfATableRunInTheirPlaces)
{
    tPointer<cGadgetListener> hooked(new cGadgetListener(cGadgetListener::HOOKED));
    hooked->switchOn(G::ENABLED);
    hooked->setGadget(gadget.get());
    hooked->setGadget(gadget.get());
    EXPECT_EQ(hooked->names, (Log{"follow", "follow none", "follow"}));
    EXPECT_EQ(listenedBy(gadget->getEnabled()), "p--");

    hooked->names.clear();
    gadget->firePropertyChange(cGadget::OTHER_PROPERTY, nullptr, nullptr);
    gadget->setEnabled(new cBoolean(false));
    EXPECT_EQ(hooked->names, (Log{"replaced", "enabledChanged"}));

    hooked->names.clear();
    manager->recyclePool();
    gadget = nullptr;
    EXPECT_EQ(hooked->names, (Log{"releasing", "follow none", "released"}));
    EXPECT_EQ(hooked->getGadget(), nullptr);
}

TEST_F(ListenerAdaptorTest, AnObjectThatIsNotCountedIsLetGoOfWhenItEnds)
{
    tPointer<cGadgetListener> hooked(new cGadgetListener(cGadgetListener::HOOKED));
    tPointer<cBoolean> enabled;
    {
        cGadget local;
        enabled = local.getEnabled();
        hooked->switchOn(G::ENABLED | G::MODE);
        hooked->setGadget(&local);
        hooked->names.clear();
    }
    EXPECT_EQ(hooked->names, (Log{"releasing", "follow none", "released"}));
    EXPECT_EQ(hooked->getGadget(), nullptr);
    hooked->names.clear();
    enabled->set(false);
    EXPECT_TRUE(hooked->names.empty());
}
