/*
 * Connects a font's four values to the listener's hooks through a constant table of properties,
 * getters, bits and hooks. Both setFont and the destructor retarget through followFont, which does
 * not call fontChanged itself; setFont adds that call. A derived class can therefore switch fonts
 * quietly and announce it in its own way.
 */
#include "UI/Controls/cFontListener.h"

#include "UI/Controls/cFont.h"

namespace zebUI {

// Carries both routes because the rows need both: bold, italic and size can be vetoed, while the
// face has a modifiable hook.
class cFontListener::cFontListenerChangeListener final
    : public cListenerAdaptorChangeListener<cFontListener, cFont>,
      public cVetoableRoute<cFontListener::cFontListenerChangeListener>,
      public cModifiableRoute<cFontListener::cFontListenerChangeListener>
{
public:
    ZEB_DECLARE_CLASS(cFontListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
};

namespace fontListenerFile {
namespace {

using tRow = cFontListener::Adaptor::tRow;

// One veto bit covers two hooks, the question and the notice of cancellation, so a follower that
// switches it on gets the pair. The face row has no such pair and takes a modifiable hook under a
// bit of its own.
constexpr tRow ROWS[] = {
    tRow::value<&cFont::getBold>(&cFont::BOLD_PROPERTY)
        .changed(cFontListener::BOLD, &cFontListener::boldChanged)
        .vetoable(cFontListener::BOLD_VETO, &cFontListener::vetoableBoldChange, &cFontListener::boldChangeCancelled),
    tRow::value<&cFont::getFace>(&cFont::FACE_PROPERTY)
        .changed(cFontListener::FACE, &cFontListener::faceChanged)
        .modifiable(cFontListener::FACE_MODIFIABLE, &cFontListener::modifiableFaceChange),
    tRow::value<&cFont::getItalic>(&cFont::ITALIC_PROPERTY)
        .changed(cFontListener::ITALIC, &cFontListener::italicChanged)
        .vetoable(cFontListener::ITALIC_VETO, &cFontListener::vetoableItalicChange,
                  &cFontListener::italicChangeCancelled),
    tRow::value<&cFont::getSize>(&cFont::SIZE_PROPERTY)
        .changed(cFontListener::SIZE, &cFontListener::sizeChanged)
        .vetoable(cFontListener::SIZE_VETO, &cFontListener::vetoableSizeChange, &cFontListener::sizeChangeCancelled),
};

} // namespace
} // namespace fontListenerFile

// No shortcut for the same font; letting go of a destroyed font is told as well.
constinit const cFontListener::Adaptor::tTable cFontListener::TABLE{
    .rows = fontListenerFile::ROWS,
    .keepsSameTarget = false,
    .released = [](cFontListener* adaptor) { adaptor->fontChanged(); },
};

cFontListener::cFontListener()
    : Adaptor(TABLE, new cFontListenerChangeListener(this))
{
}

cFontListener::~cFontListener()
{
    // Uses followFont, not setFont: there is nobody left to tell, as a virtual call made here
    // would no longer reach a derived class's fontChanged.
    followFont(nullptr);
}

void cFontListener::setFont(cFont* font)
{
    followFont(font);
    // Runs after the switch, so getFont already answers with the new font, or with null when
    // following has ended; overrides have to cope with both.
    fontChanged();
}

bool cFontListener::isFontEvent(const zebCore::cEvent* event) const
{
    return Adaptor::isFollowedEvent(event);
}

void cFontListener::followFont(cFont* font)
{
    Adaptor::retarget(font);
}

} // namespace zebUI

// The interfaces listed for the change listener match its vetoable and modifiable routes.
ZEB_DEFINE_CLASS(zebUI::cFontListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cFontListener::cFontListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener, zebCore::cModifiableChangeListener)
