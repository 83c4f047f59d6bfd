#pragma once

#include <cstdint>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "UI/Listeners/cListenerAdaptor.h"

namespace zebUI {

class cFont;

// Follows one font: its bold, face, italic and size values and their replacement, each kind
// switched by its own bit. Re-targeting always starts anew and is told to fontChanged, so a
// follower can recompute everything from the new font at once.
class cFontListener : public virtual zebCore::cEventListener, public cListenerAdaptor<cFontListener, cFont>
{
public:
    ZEB_DECLARE_CLASS(cFontListener)
    class cFontListenerChangeListener;
    using Adaptor = cListenerAdaptor<cFontListener, cFont>;
    // The bits of the table.
    enum : std::uint32_t
    {
        BOLD = 1u << 0,
        BOLD_VETO = 1u << 1,
        FACE = 1u << 2,
        FACE_MODIFIABLE = 1u << 3,
        ITALIC = 1u << 4,
        ITALIC_VETO = 1u << 5,
        SIZE = 1u << 6,
        SIZE_VETO = 1u << 7,
    };

    cFontListener();
    ~cFontListener() override;

    cFont* getFont() const { return Adaptor::getObserved(); }
    // Leaves the font followed so far and follows this one (null: none), also when it is the
    // same, then calls fontChanged.
    void setFont(cFont* font);

    ZEB_LISTENER_FLAG(Bold, BOLD)
    ZEB_LISTENER_FLAG(BoldVeto, BOLD_VETO)
    ZEB_LISTENER_FLAG(Face, FACE)
    ZEB_LISTENER_FLAG(FaceModifiable, FACE_MODIFIABLE)
    ZEB_LISTENER_FLAG(Italic, ITALIC)
    ZEB_LISTENER_FLAG(ItalicVeto, ITALIC_VETO)
    ZEB_LISTENER_FLAG(Size, SIZE)
    ZEB_LISTENER_FLAG(SizeVeto, SIZE_VETO)

    // True for an event of the followed font or of one of its values. A class that is also a
    // component listener hears the font's size and its bounds' size through one sizeChanged:
    // this tells them apart.
    bool isFontEvent(const zebCore::cEvent* event) const;

    // The followed font was replaced, or let go of.
    virtual void fontChanged() {}
    virtual void boldChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableBoldChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void boldChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void faceChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool modifiableFaceChange(zebCore::cModifiableChangeEvent* event) { return false; }
    virtual void italicChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableItalicChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void italicChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
    virtual void sizeChanged(zebCore::cPropertyChangeEvent* event) {}
    virtual bool vetoableSizeChange(zebCore::cPropertyChangeEvent* event) { return false; }
    virtual void sizeChangeCancelled(zebCore::cPropertyChangeEvent* event) {}

protected:
    // Follows the font as setFont does, without calling fontChanged: for holders that tell
    // the replacement themselves.
    void followFont(cFont* font);

private:
    static const Adaptor::tTable TABLE;
};

} // namespace zebUI
