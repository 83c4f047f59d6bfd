// Labels: the model, its adaptor, its peer on the kit, and the line-break modes.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTextLayout.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cLabelListener.h"
#include "UI/Controls/cLineBreakModeType.h"
#include "UI/Controls/cMacLabel.h"
#include "UI/Controls/cNativeLabel.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cBoolean;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cHorizontalAlignmentType;
using zebUI::cLabel;
using zebUI::cLabelListener;
using zebUI::cLineBreakModeType;
using zebUI::cMacLabel;
using zebUI::cVerticalAlignmentType;
using zebUI::cMacVerticallyAlignedTextFieldCell;
using Log = std::vector<std::string>;
using tLabelColor = zebMath::cColor3<int>;

namespace {

// Each override hands its own name to the helpers inherited from sCallbackLog, so a test can
// compare `names` with the callbacks it expects. The strings are matched literally by the table
// below and by the subscription test, so renaming one here means renaming it there too. Plain
// notifications use add, while those with a bool result return what ask or veto answers, which
// lets a test steer the outcome through `vetoes`.
class cLabelLog : public cLabelListener, public sCallbackLog
{
public:
    void textChanged(zebCore::cPropertyChangeEvent*) override { add("textChanged"); }
    bool textModifiableChange(zebCore::cModifiableChangeEvent*) override { return ask("textModifiableChange"); }
    void horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent*) override { add("horizontal"); }
    void verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent*) override { add("vertical"); }
    void transparentBackgroundEnabledChanged(zebCore::cPropertyChangeEvent*) override { add("transparent"); }
    bool transparentBackgroundEnabledVetoableChange(zebCore::cPropertyChangeEvent*) override
    {
        return veto("transparentVeto");
    }
    void transparentBackgroundEnabledVetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override
    {
        add("transparentCancelled");
    }
    void textColorChanged(zebCore::cPropertyChangeEvent*) override { add("color"); }
    bool textColorModifiableChange(zebCore::cModifiableChangeEvent*) override { return ask("colorModifiable"); }
    void textWrapEnabledChanged(zebCore::cPropertyChangeEvent*) override { add("wrap"); }
    bool textWrapEnabledVetoableChange(zebCore::cPropertyChangeEvent*) override { return veto("wrapVeto"); }
    void textWrapEnabledVetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override { add("wrapCancelled"); }
};

// One row of the routing test: switch on a single listener bit, make a single change to the label,
// then compare the complete log. A new listener bit needs a row of its own here to be covered.
struct sLabelBitCase
{
    const char* name;
    // A pointer to member, so a row can name the switch it is about; the loop calls it with true
    // on an adaptor that has no other bit switched on by the test.
    void (cLabelListener::*enable)(const bool&);
    void (*change)(cLabel*);
    // The exact sequence of callbacks, not a subset. An empty log states that the change must stay
    // silent for the enabled bit.
    Log expected;
};

// Several rows make the same change under different bits: editing the text gives "textChanged"
// under the text bit but "textModifiableChange" under the modifiable bit, which shows that the two
// are routed apart. The "replaced" rows swap the whole value object and expect the same callback
// as an edit in place. The last two rows expect nothing: one changes a property that has no bit,
// the other a property whose bit is off.
const sLabelBitCase LABEL_BITS[] = {
    {"text", &cLabelListener::setTextListenerEnabled, [](cLabel* l) { l->getText()->set("a"); }, {"textChanged"}},
    {"text modifiable", &cLabelListener::setTextModifiableListenerEnabled, [](cLabel* l) { l->getText()->set("a"); },
     {"textModifiableChange"}},
    {"text replaced", &cLabelListener::setTextListenerEnabled, [](cLabel* l) { l->setText(new cString("b")); },
     {"textChanged"}},
    {"horizontal", &cLabelListener::setHorizontalTextAlignmentListenerEnabled,
     [](cLabel* l) { l->setHorizontalTextAlignment(cHorizontalAlignmentType::RIGHT.get()); }, {"horizontal"}},
    {"vertical", &cLabelListener::setVerticalTextAlignmentListenerEnabled,
     [](cLabel* l) { l->setVerticalTextAlignment(cVerticalAlignmentType::TOP.get()); }, {"vertical"}},
    {"transparent", &cLabelListener::setTransparentBackgroundEnabledListenerEnabled,
     [](cLabel* l) { l->getTransparentBackgroundEnabled()->set(true); }, {"transparent"}},
    {"transparent veto", &cLabelListener::setTransparentBackgroundEnabledVetoListenerEnabled,
     [](cLabel* l) { l->getTransparentBackgroundEnabled()->set(true); }, {"transparentVeto"}},
    {"color", &cLabelListener::setTextColorListenerEnabled, [](cLabel* l) { l->getTextColor()->setValue(0, 9); },
     {"color"}},
    {"color modifiable", &cLabelListener::setTextColorModifiableListenerEnabled,
     [](cLabel* l) { l->getTextColor()->setValue(0, 9); }, {"colorModifiable"}},
    {"color replaced", &cLabelListener::setTextColorListenerEnabled, [](cLabel* l) { l->setTextColor(new tLabelColor()); },
     {"color"}},
    {"wrap", &cLabelListener::setTextWrapEnabledListenerEnabled, [](cLabel* l) { l->getTextWrapEnabled()->set(true); },
     {"wrap"}},
    {"wrap veto", &cLabelListener::setTextWrapEnabledVetoListenerEnabled,
     [](cLabel* l) { l->getTextWrapEnabled()->set(true); }, {"wrapVeto"}},
    {"embossed has no bit", &cLabelListener::setTextListenerEnabled,
     [](cLabel* l) { l->setEmbossed(new cBoolean(true)); }, {}},
    {"another value than the bit's", &cLabelListener::setTextColorListenerEnabled,
     [](cLabel* l) { l->getTextWrapEnabled()->set(true); }, {}},
};

class LabelTest : public changeRecord::cChangeTest
{
};

} // namespace

TEST_F(LabelTest, ANewLabelHasItsDefaultsAndRefusesNull)
{
    tPointer<cLabel> label(new cLabel());
    EXPECT_EQ(label->getText()->toStdString(), "");
    EXPECT_EQ(label->getHorizontalTextAlignment(), cHorizontalAlignmentType::LEFT.get());
    EXPECT_EQ(label->getVerticalTextAlignment(), cVerticalAlignmentType::BOTTOM.get());
    EXPECT_FALSE(label->getTransparentBackgroundEnabled()->get());
    EXPECT_EQ((std::vector<int>{label->getTextColor()->x, label->getTextColor()->y, label->getTextColor()->z}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(label->getTextWrapEnabled()->get());
    EXPECT_FALSE(label->getEmbossed()->get());
    EXPECT_NE(dynamic_cast<zebUI::cNativeLabel*>(label->getNativeComponent()), nullptr);
    EXPECT_EQ(tPointer<cLabel>(new cLabel(cString("Name")))->getText()->toStdString(), "Name");

    // The recorder is a local declared after the label, so it is destroyed first. That is why the
    // test unregisters it at the end; otherwise the label would be left holding a pointer to a
    // dead listener.
    changeRecord::cRecorder recorder(&log);
    label->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(label->setText(nullptr));
    EXPECT_FALSE(label->setTextColor(nullptr));
    EXPECT_FALSE(label->setHorizontalTextAlignment(nullptr));
    // Setting the value that is already there counts as success but fires nothing, unlike null,
    // which is refused with false. The empty log afterwards covers both cases.
    EXPECT_TRUE(label->setTextColor(label->getTextColor()));
    EXPECT_TRUE(log.empty());
    // A value changed in place fires on the value; a replaced one on the label.
    label->getText()->set("in place");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(label->setText(new cString("replaced")));
    // A fatal check, because the next line reads log[0].
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].property, cLabel::TEXT_PROPERTY);
    // The label's own properties are no reflective ones.
    EXPECT_EQ(label->getPropertyValue(cLabel::TEXT_PROPERTY), nullptr);
    EXPECT_FALSE(label->setPropertyValue(cLabel::TEXT_PROPERTY, new cString("x")));
    label->removePropertyChangeListener(&recorder);
}

TEST_F(LabelTest, EachAdaptorBitRoutesItsValueAndItsReplacement)
{
    for (const sLabelBitCase& c : LABEL_BITS) {
        SCOPED_TRACE(c.name);
        // A fresh label and adaptor for each row, so no bit, subscription or log entry carries
        // over from the row before.
        tPointer<cLabel> label(new cLabel());
        tPointer<cLabelLog> adaptor(new cLabelLog());
        // The label is attached before the bit is switched on, so enabling must subscribe to a
        // label that is already there. The next test takes the opposite order, bits first and
        // label second.
        adaptor->setLabel(label.get());
        (adaptor.get()->*c.enable)(true);
        c.change(label.get());
        // Comparing the whole vector also catches a callback that arrives twice or one that
        // belongs to another bit.
        EXPECT_EQ(adaptor->names, c.expected);
    }
}

TEST_F(LabelTest, AReplacedTextMovesTheSubscriptionsAndADestroyedLabelIsLetGo)
{
    tPointer<cLabel> label(new cLabel());
    tPointer<cLabelLog> adaptor(new cLabelLog());
    adaptor->setTextListenerEnabled(true);
    adaptor->setTextWrapEnabledVetoListenerEnabled(true);
    adaptor->setLabel(label.get());
    // Holding the old string keeps it alive after the label lets go of it, so it can still be
    // edited and asked for its listeners.
    tPointer<cString> old(label->getText());
    label->setText(new cString("new"));
    // Replacing the text is itself reported as "textChanged", as the table above shows. Without
    // clearing, that entry would spoil the check that an edit of the old string is silent.
    adaptor->names.clear();
    old->set("old edit");
    EXPECT_TRUE(adaptor->names.empty());
    EXPECT_FALSE(old->hasChangeListeners());
    label->getText()->set("new edit");
    EXPECT_EQ(adaptor->names, (Log{"textChanged"}));
    // A vetoing adaptor keeps the wrap flag; a later veto is told as cancelled.
    adaptor->vetoes = true;
    // The refusal shows in two places: set returns false, and the flag still reads false
    // afterwards.
    EXPECT_FALSE(label->getTextWrapEnabled()->set(true));
    EXPECT_FALSE(label->getTextWrapEnabled()->get());

    // These pointers outlive the label, so the values can be checked for leftover subscriptions
    // once it is gone.
    tPointer<cString> text(label->getText());
    tPointer<cBoolean> wrap(label->getTextWrapEnabled());
    label = nullptr;
    // The pool is recycled before the checks, which expect the label to be really destroyed and
    // not merely dropped by this test's pointer.
    manager->recyclePool();
    EXPECT_EQ(adaptor->getLabel(), nullptr);
    EXPECT_FALSE(text->hasChangeListeners());
    EXPECT_FALSE(wrap->hasChangeListeners());
}

TEST(LineBreakModeTypeTest, SixModesInOrderWithTheirKitValues)
{
    // The order of the entries is part of the test: a mode's index must equal both its position in
    // getValues and its native number. TRUNCATING_TAIL, for example, stands at index 4, so it must
    // be the fifth value and map to 4.
    const std::vector<std::pair<const cLineBreakModeType*, std::string>> modes = {
        {cLineBreakModeType::WORD_WRAPPING.get(), "word wrapping"},
        {cLineBreakModeType::CHAR_WRAPPING.get(), "char wrapping"},
        {cLineBreakModeType::CLIPPING.get(), "clipping"},
        {cLineBreakModeType::TRUNCATING_HEAD.get(), "truncating head"},
        {cLineBreakModeType::TRUNCATING_TAIL.get(), "truncating tail"},
        {cLineBreakModeType::TRUNCATING_MIDDLE.get(), "truncating middle"},
    };
    const auto& values = zebCore::cEnumeration<cLineBreakModeType>::getValues();
    // Fatal, because the loop below reads six entries from the list.
    ASSERT_EQ(values->getCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(values->get(i), modes[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(values->get(i)->toString().toStdString(), modes[static_cast<std::size_t>(i)].second);
        EXPECT_EQ(cLineBreakModeType::getNativeLineBreakMode(modes[static_cast<std::size_t>(i)].first), i);
        EXPECT_EQ(static_cast<int>(static_cast<zebPlatform::KitLineBreakMode>(i)), i);
    }
    // A null mode falls back to 2, the number that CLIPPING has in the table above.
    EXPECT_EQ(cLineBreakModeType::getNativeLineBreakMode(nullptr), 2);
}

// Labels on screen in a kit window.
class NativeLabelTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the label is added to its root. Bounds are set before
        // the window is shown.
        UiFixture::SetUp();
        label = new cLabel(cString("Lung"));
        setBounds(label.get(), 10, 10, 120, 40);
        add(root.get(), label.get());
        show();
    }
    void TearDown() override
    {
        // The label is released before the base fixture takes down what it set up.
        label = nullptr;
        UiFixture::TearDown();
    }
    // Gives null if the peer's view is of another class; the first test below asserts that it is
    // not.
    cMacLabel* view() const { return dynamic_cast<cMacLabel*>(label->getNativeComponent()->getNativeView().get()); }
    // Measures with the kit's own metrics, so the expected sizes need no fixed pixel numbers. It
    // assumes the control font, which holds as long as the label has no font of its own.
    zebPlatform::KitSize cellOf(const std::string& text) const
    {
        return zebPlatform::KitMetrics::labelCellSize(text, zebPlatform::KitMetrics::controlFont());
    }
    // Width and height in turn for minimum, preferred and maximum, so index 0 is the minimum
    // width. The minimum and maximum come from the peer, the preferred size from the model's
    // bounds.
    std::vector<int> sizes() const
    {
        const auto* peer = label->getNativeComponent();
        return {peer->getNativeMinimumSize()->x, peer->getNativeMinimumSize()->y,
                label->getBounds()->getPreferredSize()->x, label->getBounds()->getPreferredSize()->y,
                peer->getNativeMaximumSize()->x, peer->getNativeMaximumSize()->y};
    }

    tPointer<cLabel> label;
};

TEST_F(NativeLabelTest, TheViewShowsTheTextWithoutEditingSelectionOrBorder)
{
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->stringValue(), "Lung");
    EXPECT_FALSE(view()->isEditable());
    EXPECT_FALSE(view()->isSelectable());
    EXPECT_FALSE(view()->textFieldCell()->isBordered());
    EXPECT_FALSE(view()->textFieldCell()->isBezeled());
    EXPECT_TRUE(view()->textFieldCell()->drawsBackground());
    EXPECT_FALSE(view()->textFieldCell()->wraps());
    EXPECT_EQ(view()->textFieldCell()->lineBreakMode(), zebPlatform::KitLineBreakMode::TRUNCATING_TAIL);
    EXPECT_EQ(view()->textFieldCell()->alignment(), zebPlatform::KitTextAlignment::LEFT);
    EXPECT_EQ(view()->labelCell()->verticalAlignment(), cMacVerticallyAlignedTextFieldCell::BOTTOM);
    EXPECT_EQ(view()->menu(), nullptr);
    EXPECT_FALSE(view()->acceptsFirstResponder());
    // Passes if the window refuses the view or if it accepts but ends up with another first
    // responder; it fails only when the label really holds the focus.
    EXPECT_FALSE(window->makeFirstResponder(view()) && window->firstResponder() == view());
    EXPECT_FALSE(view()->acceptsFirstMouse({}));
    // Black, opaque, the kit's font (no model font).
    const zebPlatform::KitColor color = view()->textFieldCell()->textColor();
    EXPECT_EQ(color.red + color.green + color.blue, 0);
    EXPECT_EQ(view()->font(), zebPlatform::KitMetrics::controlFont());
}

TEST_F(NativeLabelTest, ANonWrappingLabelAsksForItsTextsSize)
{
    const zebPlatform::KitSize lung = cellOf("Lung");
    // Minimum and preferred size are both the measured text, while the maximum is left unbounded
    // in both directions.
    EXPECT_EQ(sizes(), (std::vector<int>{int(lung.width), int(lung.height), int(lung.width), int(lung.height),
                                          INT_MAX, INT_MAX}));
    label->getText()->set("Left lung, upper lobe");
    const zebPlatform::KitSize longer = cellOf("Left lung, upper lobe");
    EXPECT_EQ(sizes(), (std::vector<int>{int(longer.width), int(longer.height), int(longer.width),
                                          int(longer.height), INT_MAX, INT_MAX}));
    // The view keeps the model's frame.
    EXPECT_EQ(view()->frame().size.width, 120);
    // Wrapping: text changes leave the sizes alone; switching changes only the cell.
    label->getTextWrapEnabled()->set(true);
    EXPECT_TRUE(view()->textFieldCell()->wraps());
    EXPECT_EQ(view()->textFieldCell()->lineBreakMode(), zebPlatform::KitLineBreakMode::WORD_WRAPPING);
    label->getText()->set("x");
    // The text is now "x", yet the minimum width is still that of "Left lung, upper lobe": while
    // wrapping is on, the peer does not measure again.
    EXPECT_EQ(sizes()[0], int(longer.width));
    label->getTextWrapEnabled()->set(false);
    EXPECT_EQ(view()->textFieldCell()->lineBreakMode(), zebPlatform::KitLineBreakMode::TRUNCATING_TAIL);
    // Switching wrapping off does not measure again either, so the sizes still belong to the long
    // text although the label shows "x".
    EXPECT_EQ(sizes()[0], int(longer.width));
    // A replaced text string is followed from then on.
    tPointer<cString> old(label->getText());
    label->setText(new cString("Heart"));
    EXPECT_EQ(view()->stringValue(), "Heart");
    old->set("stale");
    EXPECT_EQ(view()->stringValue(), "Heart");
}

TEST_F(NativeLabelTest, ColourBackgroundAndAlignmentsReachTheView)
{
    label->setTextColor(new tLabelColor(200, 200, 200));
    zebPlatform::KitColor c = view()->textFieldCell()->textColor();
    // The model counts colour channels from 0 to 255 and the kit from 0 to 1, so 200 arrives as
    // 200 / 255, about 0.784.
    EXPECT_DOUBLE_EQ(c.red, 200 / 255.0);
    EXPECT_DOUBLE_EQ(c.alpha, 1);
    // Index 1 is green. The edit is made in place on the colour that was just set, so it reaches
    // the view only if the peer follows the replacement object.
    label->getTextColor()->setValue(1, 255);
    EXPECT_DOUBLE_EQ(view()->textFieldCell()->textColor().green, 1.0);
    label->getTransparentBackgroundEnabled()->set(true);
    // The kit's flag is the inverse of the model's: transparent means that no background is drawn.
    EXPECT_FALSE(view()->textFieldCell()->drawsBackground());
    label->getTransparentBackgroundEnabled()->set(false);
    EXPECT_TRUE(view()->textFieldCell()->drawsBackground());
    label->setHorizontalTextAlignment(cHorizontalAlignmentType::CENTER.get());
    EXPECT_EQ(view()->textFieldCell()->alignment(), zebPlatform::KitTextAlignment::CENTER);
    label->setHorizontalTextAlignment(cHorizontalAlignmentType::RIGHT.get());
    EXPECT_EQ(view()->textFieldCell()->alignment(), zebPlatform::KitTextAlignment::RIGHT);
    label->setVerticalTextAlignment(cVerticalAlignmentType::CENTER.get());
    EXPECT_EQ(view()->labelCell()->verticalAlignment(), cMacVerticallyAlignedTextFieldCell::CENTER);
    // The embossed flag shows nothing.
    label->getEmbossed()->set(true);
    EXPECT_EQ(view()->labelCell()->verticalAlignment(), cMacVerticallyAlignedTextFieldCell::CENTER);
}

TEST_F(NativeLabelTest, OnlyCentredTextMovesInATallerLabel)
{
    // The label is 40 high; its text one line.
    label->getTextWrapEnabled()->set(true);
    cMacVerticallyAlignedTextFieldCell* cell = view()->labelCell();
    const zebPlatform::KitRect bounds = view()->bounds();
    // The qualified call bypasses the cell's own override and gives the plain rectangle that the
    // alignments are compared with.
    const zebPlatform::KitRect plain = cell->KitTextFieldCell::drawingRectForBounds(bounds);
    const double line = zebPlatform::KitMetrics::lineHeight(zebPlatform::KitMetrics::controlFont());
    // The comma expression sets the alignment first and then yields the rectangle computed under
    // it. Top and bottom must both give the plain one.
    for (int alignment : {cMacVerticallyAlignedTextFieldCell::TOP, cMacVerticallyAlignedTextFieldCell::BOTTOM})
        EXPECT_EQ((cell->setVerticalAlignment(alignment), cell->drawingRectForBounds(bounds)), plain);
    cell->setVerticalAlignment(cMacVerticallyAlignedTextFieldCell::CENTER);
    const zebPlatform::KitRect centred = cell->drawingRectForBounds(bounds);
    EXPECT_DOUBLE_EQ(centred.size.height, line);
    // The spare height is split evenly above and below. With a plain height of 40 and a line of
    // 16, for instance, the text would start (40 - 16) / 2 = 12 below the plain top edge.
    EXPECT_DOUBLE_EQ(centred.minY(), plain.minY() + (plain.size.height - line) / 2);
    // A text as tall as the field or taller keeps the plain rectangle.
    const zebPlatform::KitRect short_{0, 0, 100, line - 2};
    // With less room than a line the same formula would turn negative: a plain height of line - 2
    // would shift the text by -1. The cell must return the plain rectangle instead, even though it
    // is still set to CENTER.
    EXPECT_EQ(cell->drawingRectForBounds(short_), cell->KitTextFieldCell::drawingRectForBounds(short_));
}

TEST_F(NativeLabelTest, AModelFontWithAFaceIsAppliedAndAnUnknownFaceGivesTheSystemFont)
{
    tPointer<zebUI::cFont> font(new zebUI::cFont("DejaVu Serif", 14));
    label->setFont(font.get());
    EXPECT_EQ(view()->font(), (zebPlatform::KitFont{"DejaVu Serif", 14, false, false}));
    // The font is changed after it was handed to the label, so the view must follow edits in place
    // and not only setFont.
    font->getBold()->set(true);
    EXPECT_TRUE(view()->font().bold);
    label->setFont(new zebUI::cFont("No Such Face", 11));
    // The unknown face is dropped but the requested size of 11 is kept.
    EXPECT_EQ(view()->font(), zebPlatform::KitFont::systemFont(11));
}

TEST_F(NativeLabelTest, AFrameWithoutHeightBecomesOneHighAndPressesReachTheModel)
{
    tPointer<cLabel> flat(new cLabel(cString("flat")));
    // This view is built directly from a model and a frame, apart from the fixture's window. The
    // model is declared first and so outlives it.
    cMacLabel made(flat.get(), {5, 5, 30, 0});
    EXPECT_EQ(made.frame().size.height, 1);
    std::vector<sSeen> seen;
    cRecorder recorder(&seen, "label");
    recorder.listenTo(label.get());
    // The first click into an inactive window only activates it.
    zebPlatform::KitInput::click(*window, at(label.get(), 5, 5));
    // The pointer's arrival is reported, but no press: this matches the view's refusal of the
    // first mouse click checked earlier.
    EXPECT_EQ(summary(seen), (std::vector<std::string>{"label entered"}));
    advance(std::chrono::seconds(1));
    zebPlatform::KitInput::click(*window, at(label.get(), 5, 5));
    // `seen` is not cleared between the clicks, so "label entered" is still the one from the first
    // click; the second adds only the press and the click.
    EXPECT_EQ(summary(seen), (std::vector<std::string>{"label entered", "label pressed", "label clicked"}));
    // The label sits at 10, 10 in the root, yet the event reports 5, 5, so positions reach the
    // model in the label's own coordinates.
    EXPECT_EQ(seen.back().x, 5);
    EXPECT_EQ(seen.back().y, 5);
}
