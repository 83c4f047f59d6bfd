#pragma once

#include <memory>
#include <string>

#include "Platform/Kit/KitControl.h"
#include "Platform/Kit/KitTextLayout.h"

namespace zebPlatform {

class KitPicture;

// How a button behaves and shows its state (the values AppKit gives its button types).
namespace KitButtonType {
constexpr int MOMENTARY_LIGHT = 0;
constexpr int PUSH_ON_PUSH_OFF = 1;
constexpr int TOGGLE = 2;            // shows the alternate picture while on
constexpr int SWITCH = 3;            // a check box
constexpr int RADIO = 4;
constexpr int MOMENTARY_CHANGE = 5;  // shows the alternate picture while pressed
constexpr int ON_OFF = 6;
constexpr int MOMENTARY_PUSH_IN = 7; // a push button
} // namespace KitButtonType

// The frame a bordered button draws (AppKit's bezel styles, by their values).
namespace KitBezelStyle {
constexpr int ROUNDED = 1;
constexpr int REGULAR_SQUARE = 2;
constexpr int SHADOWLESS_SQUARE = 6;
constexpr int CIRCULAR = 7;
// A toolbar's button: flat until the pointer is over it or it is pushed in.
constexpr int TEXTURED_ROUNDED = 11;
} // namespace KitBezelStyle

// Where the picture goes beside the title.
namespace KitImagePosition {
constexpr int NO_IMAGE = 0;
constexpr int IMAGE_ONLY = 1;
constexpr int IMAGE_LEFT = 2;
constexpr int IMAGE_RIGHT = 3;
constexpr int IMAGE_BELOW = 4;
constexpr int IMAGE_ABOVE = 5;
constexpr int IMAGE_OVERLAPS = 6;
} // namespace KitImagePosition

// How the picture fits the room it has.
namespace KitImageScaling {
constexpr int PROPORTIONALLY_DOWN = 0;
constexpr int AXES_INDEPENDENTLY = 1;
constexpr int NONE = 2;
constexpr int PROPORTIONALLY_UP_OR_DOWN = 3;
} // namespace KitImageScaling

// A title with the attributes a button shows over its whole length: a foreground colour, a
// paragraph alignment and a shadow, each only when set.
struct KitAttributedTitle
{
    std::string text;
    bool hasColor = false;
    KitColor color;
    bool hasAlignment = false;
    int alignment = KitTextAlignment::NATURAL;
    bool hasShadow = false;
    KitColor shadowColor{0, 0, 0, 1.0 / 3.0};
    KitSize shadowOffset{0, -1};
    double shadowBlurRadius = 0;

    bool operator==(const KitAttributedTitle&) const = default;
};

// The cell of a button: type, bezel, title, pictures and state, drawn in the theme's look
// (hover, pressed, focused, disabled), measured by the metric service.
class KitButtonCell : public KitCell
{
public:
    KitButtonCell();

    int buttonType() const { return mButtonType; }
    void setButtonType(int type);
    int bezelStyle() const { return mBezelStyle; }
    void setBezelStyle(int style);
    bool isBordered() const { return mBordered; }
    void setBordered(bool bordered);

    const std::string& title() const { return mTitle.text; }
    void setTitle(const std::string& title);
    const KitAttributedTitle& attributedTitle() const { return mTitle; }
    void setAttributedTitle(const KitAttributedTitle& title);

    const std::shared_ptr<const KitPicture>& image() const { return mImage; }
    void setImage(std::shared_ptr<const KitPicture> image);
    const std::shared_ptr<const KitPicture>& alternateImage() const { return mAlternateImage; }
    void setAlternateImage(std::shared_ptr<const KitPicture> image);
    int imagePosition() const { return mImagePosition; }
    void setImagePosition(int position);
    int imageScaling() const { return mImageScaling; }
    void setImageScaling(int scaling);

    // The key that clicks the button ("\r" makes it the default button).
    const std::string& keyEquivalent() const { return mKeyEquivalent; }
    void setKeyEquivalent(const std::string& key);

    // The picture shown now (the alternate one while the type asks for it), or null.
    std::shared_ptr<const KitPicture> shownImage() const;
    // The rectangle of the frame that a bordered button fills; the frame itself otherwise.
    KitRect bezelRect(const KitRect& frame) const;

    // Whether a click also passes through the mixed state: off, then mixed, then on, then off.
    bool allowsMixedState() const { return mAllowsMixedState; }
    void setAllowsMixedState(bool allows) { mAllowsMixedState = allows; }

    int nextState() const override;
    bool acceptsFirstResponder() const override { return true; }
    KitSize cellSize() const override;
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
    void trackMouseDown(KitPoint point, KitControl& view) override;
    void trackMouseDragged(KitPoint point, KitControl& view) override;
    void trackMouseUp(KitPoint point, KitControl& view) override;
    bool trackKeyDown(const KitEvent& event, KitControl& view) override;
    void performClick(KitControl& view) override;

private:
    bool hasBezelInsets() const;
    bool isToggleKind() const;
    void drawToggle(KitGraphics& graphics, const KitRect& frame, KitControl& view);
    void drawButton(KitGraphics& graphics, const KitRect& frame, KitControl& view);

    int mButtonType = KitButtonType::MOMENTARY_PUSH_IN;
    bool mAllowsMixedState = false;
    int mBezelStyle = KitBezelStyle::ROUNDED;
    bool mBordered = true;
    KitAttributedTitle mTitle;
    std::shared_ptr<const KitPicture> mImage;
    std::shared_ptr<const KitPicture> mAlternateImage;
    int mImagePosition = KitImagePosition::NO_IMAGE;
    int mImageScaling = KitImageScaling::PROPORTIONALLY_DOWN;
    std::string mKeyEquivalent;
};

// A button: a control with a button cell, whose settings it passes on.
class KitButton : public KitControl
{
public:
    explicit KitButton(const KitRect& frame = {});

    KitButtonCell* buttonCell() const;
    void setButtonType(int type) { buttonCell()->setButtonType(type); }
    void setBezelStyle(int style) { buttonCell()->setBezelStyle(style); }
    int bezelStyle() const { return buttonCell()->bezelStyle(); }
    bool isBordered() const { return buttonCell()->isBordered(); }
    void setBordered(bool bordered) { buttonCell()->setBordered(bordered); }
    const std::string& title() const { return buttonCell()->title(); }
    void setTitle(const std::string& title) { buttonCell()->setTitle(title); }
    const KitAttributedTitle& attributedTitle() const { return buttonCell()->attributedTitle(); }
    void setAttributedTitle(const KitAttributedTitle& title) { buttonCell()->setAttributedTitle(title); }
    const std::shared_ptr<const KitPicture>& image() const { return buttonCell()->image(); }
    void setImage(std::shared_ptr<const KitPicture> image) { buttonCell()->setImage(std::move(image)); }
    const std::shared_ptr<const KitPicture>& alternateImage() const { return buttonCell()->alternateImage(); }
    void setAlternateImage(std::shared_ptr<const KitPicture> image) { buttonCell()->setAlternateImage(std::move(image)); }
    int imagePosition() const { return buttonCell()->imagePosition(); }
    void setImagePosition(int position) { buttonCell()->setImagePosition(position); }
    int state() const { return buttonCell()->state(); }
    void setState(int state) { buttonCell()->setState(state); }
    const std::string& keyEquivalent() const { return buttonCell()->keyEquivalent(); }
    void setKeyEquivalent(const std::string& key) { buttonCell()->setKeyEquivalent(key); }

    // Its key equivalent, typed without command, control or option, clicks an enabled button.
    bool performKeyEquivalent(const KitEvent& event) override;
};

} // namespace zebPlatform
