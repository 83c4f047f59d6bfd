/*
 * Checks that a font listener passes on changes of a font's bold, face, italic and size as its
 * enable bits ask, by logging callbacks as words and comparing the log. A table drives a fresh
 * font and listener through one bit and one change per row; the other tests share a font and an
 * adaptor from the fixture. They follow the subscriptions through setting the same font twice,
 * replacing a value object, moving to another font and destroying the font. Since setFont itself
 * logs fontChanged, the names are cleared before a step whose callbacks are compared on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/support/ChangeRecorder.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cFontListener.h"
#include "UI/Graphics2D/cNativeFont.h"
#include "UI/support/CallbackLog.h"

using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cFont;
using zebUI::cFontListener;
using Log = std::vector<std::string>;

namespace {

// Logs every callback; can veto.
class cFontLog : public cFontListener, public uiTest::sCallbackLog
{
public:
    void fontChanged() override { add("fontChanged"); }
    void boldChanged(zebCore::cPropertyChangeEvent*) override { add("boldChanged"); }
    // The answer comes from the callback log, so a test steers it from outside: with vetoes set to
    // true the change is refused, as the size test below relies on.
    bool vetoableBoldChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoableBoldChange"); }
    void boldChangeCancelled(zebCore::cPropertyChangeEvent*) override { add("boldChangeCancelled"); }
    void faceChanged(zebCore::cPropertyChangeEvent*) override { add("faceChanged"); }
    bool modifiableFaceChange(zebCore::cModifiableChangeEvent*) override { return ask("modifiableFaceChange"); }
    void italicChanged(zebCore::cPropertyChangeEvent*) override { add("italicChanged"); }
    bool vetoableItalicChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoableItalicChange"); }
    void italicChangeCancelled(zebCore::cPropertyChangeEvent*) override { add("italicChangeCancelled"); }
    void sizeChanged(zebCore::cPropertyChangeEvent*) override { add("sizeChanged"); }
    bool vetoableSizeChange(zebCore::cPropertyChangeEvent*) override { return veto("vetoableSizeChange"); }
    void sizeChangeCancelled(zebCore::cPropertyChangeEvent*) override { add("sizeChangeCancelled"); }
};

// Each test starts with a font of Serif 12 and an adaptor that does not follow it yet, so the test
// itself chooses whether bits are enabled before or after setFont.
class FontListenerTest : public changeRecord::cChangeTest
{
protected:
    void SetUp() override
    {
        cChangeTest::SetUp();
        // The font's own native side follows it too: the tests count the adaptor's
        // subscriptions alone.
        font->getNativeFont()->setFont(nullptr);
    }

    tPointer<cFont> font{new cFont("Serif", 12)};
    tPointer<cFontLog> adaptor{new cFontLog()};
};

// One row holds the single bit to enable, the change to make and the exact callbacks that must
// follow, in order. An empty expected log says that the bit must not let the change through.
struct sBitCase
{
    const char* name;
    void (cFontListener::*enable)(const bool&);
    // Only lambdas without captures convert to this plain function pointer, so a row keeps no
    // state and gets its font as the argument.
    void (*change)(cFont*);
    Log expected;
};

// The plain rows write into the value object the font already holds; the replaced rows hand the
// font a new object, which must reach the same callback. Replacing the size under the veto bit
// alone expects nothing, so a replacement is not put to vetoableSizeChange.
const sBitCase BIT_CASES[] = {
    {"bold", &cFontListener::setBoldListenerEnabled, [](cFont* f) { f->getBold()->set(true); }, {"boldChanged"}},
    {"bold veto", &cFontListener::setBoldVetoListenerEnabled, [](cFont* f) { f->getBold()->set(true); },
     {"vetoableBoldChange"}},
    {"face", &cFontListener::setFaceListenerEnabled, [](cFont* f) { f->getFace()->set(cString("Mono")); },
     {"faceChanged"}},
    {"face modifiable", &cFontListener::setFaceModifiableListenerEnabled,
     [](cFont* f) { f->getFace()->set(cString("Mono")); }, {"modifiableFaceChange"}},
    {"italic", &cFontListener::setItalicListenerEnabled, [](cFont* f) { f->getItalic()->set(true); },
     {"italicChanged"}},
    {"italic veto", &cFontListener::setItalicVetoListenerEnabled, [](cFont* f) { f->getItalic()->set(true); },
     {"vetoableItalicChange"}},
    {"size", &cFontListener::setSizeListenerEnabled, [](cFont* f) { f->getSize()->set(14); }, {"sizeChanged"}},
    {"size veto", &cFontListener::setSizeVetoListenerEnabled, [](cFont* f) { f->getSize()->set(14); },
     {"vetoableSizeChange"}},
    {"replaced bold", &cFontListener::setBoldListenerEnabled, [](cFont* f) { f->setBold(new cBoolean(true)); },
     {"boldChanged"}},
    {"replaced face", &cFontListener::setFaceListenerEnabled, [](cFont* f) { f->setFace(new cString("Mono")); },
     {"faceChanged"}},
    {"replaced italic", &cFontListener::setItalicListenerEnabled, [](cFont* f) { f->setItalic(new cBoolean(true)); },
     {"italicChanged"}},
    {"replaced size", &cFontListener::setSizeListenerEnabled,
     [](cFont* f) { f->setSize(new zebCore::cNumber<int>(9)); }, {"sizeChanged"}},
    {"replaced size under the veto bit only", &cFontListener::setSizeVetoListenerEnabled,
     [](cFont* f) { f->setSize(new zebCore::cNumber<int>(9)); }, {}},
    {"another value than the bit's", &cFontListener::setBoldListenerEnabled,
     [](cFont* f) { f->getItalic()->set(true); }, {}},
};

} // namespace

TEST_F(FontListenerTest, EachBitRoutesItsValueAndItsReplacement)
{
    for (const sBitCase& c : BIT_CASES) {
        SCOPED_TRACE(c.name);
        // Made anew for every row, so that neither a bit nor a value from an earlier row can
        // affect this one.
        tPointer<cFont> f(new cFont("Serif", 12));
        tPointer<cFontLog> a(new cFontLog());
        // The font is set before the bit is enabled, which covers a bit turned on while a font is
        // already followed. The clear below then drops the fontChanged logged here.
        a->setFont(f.get());
        (a.get()->*c.enable)(true);
        a->names.clear();
        c.change(f.get());
        EXPECT_EQ(a->names, c.expected);
    }
}

// Setting the held font again calls fontChanged again but must not subscribe again: one change of
// bold gives one boldChanged, where a doubled subscription would log two.
TEST_F(FontListenerTest, SettingTheSameFontTellsFontChangedOnceAndSubscribesOnce)
{
    // Here the bit comes first, so it is setFont that has to make the subscription, the reverse of
    // the order in the table test.
    adaptor->setBoldListenerEnabled(true);
    adaptor->setFont(font.get());
    adaptor->setFont(font.get());
    EXPECT_EQ(adaptor->names, (Log{"fontChanged", "fontChanged"}));
    adaptor->names.clear();
    font->getBold()->set(true);
    EXPECT_EQ(adaptor->names, (Log{"boldChanged"}));

    adaptor->names.clear();
    adaptor->setFont(nullptr);
    EXPECT_EQ(adaptor->names, (Log{"fontChanged"}));
    // Both objects are asked, because the listener has to leave the font as well as the value
    // object it followed for the bit.
    EXPECT_FALSE(font->hasChangeListeners());
    EXPECT_FALSE(font->getBold()->hasChangeListeners());
}

TEST_F(FontListenerTest, TheFaceIsFollowedAsModifiableAndLeftWithTheFont)
{
    adaptor->setFaceModifiableListenerEnabled(true);
    adaptor->setFont(font.get());
    // With only the modifiable bit on, the face must have a listener of that kind and none of the
    // plain property kind.
    EXPECT_TRUE(font->getFace()->hasModifiableChangeListeners());
    EXPECT_FALSE(font->getFace()->hasPropertyChangeListeners());

    // A replaced face takes the modifiable subscription along.
    tPointer<cString> oldFace(font->getFace());
    // oldFace still holds the former object, so its listeners can be asked about after the font
    // has let it go.
    font->setFace(new cString("Mono"));
    EXPECT_FALSE(oldFace->hasModifiableChangeListeners());
    EXPECT_TRUE(font->getFace()->hasModifiableChangeListeners());

    tPointer<cFont> other(new cFont("Sans", 10));
    adaptor->setFont(other.get());
    adaptor->names.clear();
    // The font left behind is changed first and must stay silent; only the change to the newly
    // followed one may be logged.
    font->getFace()->set(cString("Gone"));
    EXPECT_TRUE(adaptor->names.empty());
    other->getFace()->set(cString("Here"));
    EXPECT_EQ(adaptor->names, (Log{"modifiableFaceChange"}));
}

// Covers two refusals. When the adaptor refuses, set returns false and the size stays 12. When the
// adaptor agrees but another listener refuses, the adaptor has already been asked and must also be
// told that the change was cancelled.
TEST_F(FontListenerTest, AVetoOfTheSizeKeepsItAndALaterVetoIsToldAsCancelled)
{
    adaptor->setFont(font.get());
    adaptor->setSizeVetoListenerEnabled(true);
    adaptor->setItalicVetoListenerEnabled(true);
    adaptor->names.clear();
    adaptor->vetoes = true;
    EXPECT_FALSE(font->getSize()->set(30));
    EXPECT_EQ(font->getSize()->get(), 12);

    adaptor->vetoes = false;
    changeRecord::cRecorder later(&log);
    later.mVeto = true;
    // Has to be added after the adaptor's own subscription: the expected log needs the adaptor to
    // be asked before this listener refuses.
    font->getItalic()->addVetoableChangeListener(&later);
    adaptor->names.clear();
    EXPECT_FALSE(font->getItalic()->set(true));
    EXPECT_EQ(adaptor->names, (Log{"vetoableItalicChange", "italicChangeCancelled"}));
    // The recorder lives on the stack while the font belongs to the fixture and outlives it, so it
    // must be taken off before this scope ends.
    font->getItalic()->removeVetoableChangeListener(&later);
}

TEST_F(FontListenerTest, ADestroyedFontIsLetGoOfAndTold)
{
    adaptor->setSizeListenerEnabled(true);
    // Held separately so that the size value outlives its font and can still be asked whether a
    // listener was left on it.
    tPointer<zebCore::cNumber<int>> size(font->getSize());
    adaptor->setFont(font.get());
    adaptor->names.clear();
    manager->recyclePool();
    // The adaptor must not keep the font alive: clearing the fixture's pointer is enough to end
    // it, after which the adaptor answers null and has logged a single fontChanged.
    font = nullptr;
    EXPECT_EQ(adaptor->getFont(), nullptr);
    EXPECT_EQ(adaptor->names, (Log{"fontChanged"}));
    EXPECT_FALSE(size->hasChangeListeners());
}

// An event counts as the font's when it comes from the font itself or from one of its value
// objects, even with no bit enabled. An event of an unrelated boolean and a null event both give
// false.
TEST_F(FontListenerTest, FontEventsAreThoseOfTheFontAndItsValues)
{
    adaptor->setFont(font.get());
    tPointer<zebCore::cPropertyChangeEvent> ofSize(
        new zebCore::cPropertyChangeEvent(font->getSize(), zebCore::cNumber<int>::VALUE_PROPERTY, nullptr, nullptr));
    tPointer<zebCore::cPropertyChangeEvent> ofFont(
        new zebCore::cPropertyChangeEvent(font.get(), cFont::SIZE_PROPERTY, nullptr, nullptr));
    tPointer<cBoolean> stranger(new cBoolean());
    tPointer<zebCore::cPropertyChangeEvent> ofStranger(
        new zebCore::cPropertyChangeEvent(stranger.get(), cBoolean::VALUE_PROPERTY, nullptr, nullptr));
    EXPECT_TRUE(adaptor->isFontEvent(ofSize.get()));
    EXPECT_TRUE(adaptor->isFontEvent(ofFont.get()));
    EXPECT_FALSE(adaptor->isFontEvent(ofStranger.get()));
    EXPECT_FALSE(adaptor->isFontEvent(nullptr));
}
