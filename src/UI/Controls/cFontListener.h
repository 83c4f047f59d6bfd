#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

class cFont;

// Follows one font: its replaced values and the values' own changes become typed callbacks.
// The four per-value callbacks come only while their switch is on.
class cFontListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cFontListener)

    cFontListener();
    ~cFontListener() override;

    cFont* getFont() const { return mFont; }
    void setFont(cFont* font);

    void setBoldListenerEnabled(const bool& on) { setBit(BOLD, on); }
    void setFaceListenerEnabled(const bool& on) { setBit(FACE, on); }
    void setItalicListenerEnabled(const bool& on) { setBit(ITALIC, on); }
    void setSizeListenerEnabled(const bool& on) { setBit(SIZE, on); }

    virtual void fontChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void fontBoldChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void fontFaceChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void fontItalicChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual void fontSizeChanged(zebCore::cPropertyChangeEvent* event) {}

private:
    enum : unsigned { BOLD = 1, FACE = 2, ITALIC = 4, SIZE = 8 };
    class cChangeListener;
    void setBit(unsigned bit, bool on);
    void subscribeValues(bool on);
    void dispatch(zebCore::cPropertyChangeEvent* event);
    void fontReleased();

    cFont* mFont = nullptr;
    unsigned mBits = 0;
    zebTypes::tPointer<cChangeListener> mChange;
};

} // namespace zebUI
