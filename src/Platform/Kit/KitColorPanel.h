#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

class KitColorPanel;

// A named list of colours, each under a key, in the order the list shows them. One the user
// may not edit answers false to isEditable.
class KitColorList
{
public:
    explicit KitColorList(std::string name);
    virtual ~KitColorList();
    KitColorList(const KitColorList&) = delete;
    KitColorList& operator=(const KitColorList&) = delete;

    const std::string& name() const { return mName; }
    // Puts the colour under the key at the index (at the end when the index lies beyond it).
    void insertColor(const KitColor& color, const std::string& key, std::size_t index);
    const std::vector<std::string>& allKeys() const { return mKeys; }
    std::optional<KitColor> colorWithKey(const std::string& key) const;
    virtual bool isEditable() const { return true; }

private:
    std::string mName;
    std::vector<std::string> mKeys;
    std::vector<KitColor> mColors;
};

// Hears the colour panel's action: the user chose a colour.
class KitColorPanelTarget
{
public:
    virtual ~KitColorPanelTarget();
    virtual void colorChanged(KitColorPanel& sender) = 0;
};

// The modes of the colour panel that the program sets.
namespace KitColorPanelMode {
constexpr int COLOR_LIST = 5;
} // namespace KitColorPanelMode

// The program's one colour panel, made on first request. Its dialog is shown by the
// application's answer provider (the desktop's colour chooser on screen, a script in tests);
// it does not block. The user's choice becomes the panel's colour and goes to its target (at
// the end of a choice, or while choosing when continuous). Closing it tells its delegate
// windowWillClose. Main thread only.
class KitColorPanel : public KitWindow
{
public:
    static bool sharedColorPanelExists();
    static std::shared_ptr<KitColorPanel> sharedColorPanel();
    // Lets the shared panel go (tests start afresh).
    static void releaseSharedColorPanel();

    bool isShownByAnswerProvider() const override { return true; }

    bool isContinuous() const { return mContinuous; }
    void setContinuous(bool continuous) { mContinuous = continuous; }
    int mode() const { return mMode; }
    void setMode(int mode) { mMode = mode; }
    void attachColorList(std::shared_ptr<KitColorList> list);
    void detachColorList(const std::shared_ptr<KitColorList>& list);
    const std::vector<std::shared_ptr<KitColorList>>& colorLists() const { return mColorLists; }
    const std::shared_ptr<KitColorPanelTarget>& target() const { return mTarget; }
    void setTarget(std::shared_ptr<KitColorPanelTarget> target) { mTarget = std::move(target); }
    bool showsAlpha() const { return mShowsAlpha; }
    void setShowsAlpha(bool shows) { mShowsAlpha = shows; }
    const KitColor& color() const { return mColor; }
    void setColor(const KitColor& color) { mColor = color; }

    // Shows the panel (through the answer provider) and makes it key.
    void orderFrontColorPanel();
    // The user chose a colour in the dialog: it becomes the panel's, then the target hears it.
    void chooseColor(const KitColor& color);

private:
    friend class KitWindow;
    KitColorPanel();

    bool mContinuous = true;
    int mMode = 0;
    std::vector<std::shared_ptr<KitColorList>> mColorLists;
    std::shared_ptr<KitColorPanelTarget> mTarget;
    bool mShowsAlpha = false;
    KitColor mColor{1, 1, 1, 1};
};

} // namespace zebPlatform
