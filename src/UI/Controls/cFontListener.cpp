#include "UI/Controls/cFontListener.h"

#include "UI/Controls/cFont.h"

namespace zebUI {

class cFontListener::cChangeListener : public zebCore::cPropertyChangeListener, public zebCore::cObjectListener
{
public:
    explicit cChangeListener(cFontListener* owner)
        : mOwner(owner)
    {
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (mOwner != nullptr)
            mOwner->dispatch(event);
    }
    void objectReleased(zebCore::cObject* object) override
    {
        if (mOwner != nullptr && object == static_cast<zebCore::cObject*>(mOwner->mFont))
            mOwner->fontReleased();
    }
    cFontListener* mOwner;
};

cFontListener::cFontListener()
    : mChange(new cChangeListener(this))
{
}

cFontListener::~cFontListener()
{
    setFont(nullptr);
    mChange->mOwner = nullptr;
}

void cFontListener::subscribeValues(bool on)
{
    if (mFont == nullptr)
        return;
    zebCore::cEventProducer* values[] = {mFont->getBold(), mFont->getFace(), mFont->getItalic(), mFont->getSize()};
    const unsigned bits[] = {BOLD, FACE, ITALIC, SIZE};
    for (int i = 0; i < 4; ++i)
        if ((mBits & bits[i]) && values[i] != nullptr) {
            if (on)
                values[i]->addPropertyChangeListener(mChange.get());
            else
                values[i]->removePropertyChangeListener(mChange.get());
        }
}

void cFontListener::setFont(cFont* font)
{
    if (font == mFont)
        return;
    if (mFont != nullptr) {
        subscribeValues(false);
        mFont->removePropertyChangeListener(mChange.get());
        mFont->removeObjectListener(mChange.get());
    }
    mFont = font;
    if (mFont != nullptr) {
        mFont->addObjectListener(mChange.get());
        mFont->addPropertyChangeListener(mChange.get());
        subscribeValues(true);
    }
}

void cFontListener::fontReleased()
{
    mFont = nullptr;
}

void cFontListener::setBit(unsigned bit, bool on)
{
    if (((mBits & bit) != 0) == on)
        return;
    subscribeValues(false);
    mBits = on ? (mBits | bit) : (mBits & ~bit);
    subscribeValues(true);
}

void cFontListener::dispatch(zebCore::cPropertyChangeEvent* event)
{
    if (mFont == nullptr)
        return;
    const zebCore::cObject* source = event->getSource();
    if (source == static_cast<zebCore::cObject*>(mFont)) {
        const zebCore::cProperty* p = event->getProperty();
        // A replaced value: move the subscription, then report it.
        unsigned bit = p == cFont::BOLD_PROPERTY ? BOLD
                       : p == cFont::FACE_PROPERTY ? FACE
                       : p == cFont::ITALIC_PROPERTY ? ITALIC
                       : p == cFont::SIZE_PROPERTY ? SIZE
                                                   : 0;
        if (bit == 0 || !(mBits & bit))
            return;
        if (auto* old = dynamic_cast<zebCore::cEventProducer*>(const_cast<zebCore::cObject*>(event->getOldValue())))
            old->removePropertyChangeListener(mChange.get());
        if (auto* now = dynamic_cast<zebCore::cEventProducer*>(const_cast<zebCore::cObject*>(event->getNewValue())))
            now->addPropertyChangeListener(mChange.get());
        source = nullptr;
        if (bit == BOLD)
            fontBoldChanged(event);
        else if (bit == FACE)
            fontFaceChanged(event);
        else if (bit == ITALIC)
            fontItalicChanged(event);
        else
            fontSizeChanged(event);
        return;
    }
    if (source == static_cast<zebCore::cObject*>(mFont->getBold()) && (mBits & BOLD))
        fontBoldChanged(event);
    else if (source == static_cast<zebCore::cObject*>(mFont->getFace()) && (mBits & FACE))
        fontFaceChanged(event);
    else if (source == static_cast<zebCore::cObject*>(mFont->getItalic()) && (mBits & ITALIC))
        fontItalicChanged(event);
    else if (source == static_cast<zebCore::cObject*>(mFont->getSize()) && (mBits & SIZE))
        fontSizeChanged(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFontListener, ZEB_NO_FACTORY, zebCore::cEventListener)
