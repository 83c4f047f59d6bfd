#include "UI/Windows/cFrameListener.h"

#include "UI/Windows/cFrame.h"

namespace zebUI {

namespace {

zebCore::cObject* objectOf(cFrame* frame)
{
    return static_cast<cMouseEventProducer*>(frame);
}

} // namespace

cFrameListener::cFrameListenerChangeListener::cFrameListenerChangeListener(cFrameListener* adaptor)
    : mAdaptor(adaptor)
{
}

void cFrameListener::cFrameListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    if (mAdaptor != nullptr && mAdaptor->mFrame != nullptr && object == objectOf(mAdaptor->mFrame))
        mAdaptor->setFrame(nullptr);
}

void cFrameListener::cFrameListenerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cFrame* frame = mAdaptor != nullptr ? mAdaptor->mFrame : nullptr;
    if (frame == nullptr || event == nullptr)
        return;
    if (frame->getStatusString() != nullptr &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(frame->getStatusString())) {
        mAdaptor->statusStringChanged(event);
        return;
    }
    if (event->getSource() != static_cast<zebCore::cEventProducer*>(frame) ||
        event->getProperty() != cFrame::STATUS_STRING_PROPERTY)
        return;
    mAdaptor->subscribe(dynamic_cast<zebCore::cEventProducer*>(event->getOldValue()), 3u, false);
    mAdaptor->subscribe(dynamic_cast<zebCore::cEventProducer*>(event->getNewValue()), mAdaptor->mFlags, true);
    if (mAdaptor->isStatusStringListenerEnabled())
        mAdaptor->statusStringChanged(event);
}

bool cFrameListener::cFrameListenerChangeListener::modifiableChange(zebCore::cModifiableChangeEvent* event)
{
    cFrame* frame = mAdaptor != nullptr ? mAdaptor->mFrame : nullptr;
    if (frame == nullptr || event == nullptr || frame->getStatusString() == nullptr ||
        event->getSource() != static_cast<zebCore::cEventProducer*>(frame->getStatusString()))
        return false;
    return mAdaptor->statusStringModifying(event);
}

cFrameListener::cFrameListener()
    : mChangeListener(new cFrameListenerChangeListener(this))
{
}

cFrameListener::~cFrameListener()
{
    setFrame(nullptr);
    mChangeListener->mAdaptor = nullptr;
    mChangeListener = nullptr;
}

void cFrameListener::subscribe(zebCore::cEventProducer* string, std::uint32_t bits, bool on)
{
    if (string == nullptr)
        return;
    if (bits & 1u) {
        if (on)
            string->addPropertyChangeListener(mChangeListener.get());
        else
            string->removePropertyChangeListener(mChangeListener.get());
    }
    if (bits & 2u) {
        if (on)
            string->addModifiableChangeListener(mChangeListener.get());
        else
            string->removeModifiableChangeListener(mChangeListener.get());
    }
}

void cFrameListener::setFrame(cFrame* frame)
{
    if (frame == mFrame)
        return;
    if (mFrame != nullptr) {
        objectOf(mFrame)->removeObjectListener(mChangeListener.get());
        mFrame->removePropertyChangeListener(mChangeListener.get());
        subscribe(mFrame->getStatusString(), mFlags, false);
    }
    mFrame = frame;
    if (mFrame == nullptr)
        return;
    objectOf(mFrame)->addObjectListener(mChangeListener.get());
    mFrame->addPropertyChangeListener(mChangeListener.get());
    subscribe(mFrame->getStatusString(), mFlags, true);
}

void cFrameListener::setBit(int bit, bool on)
{
    const std::uint32_t mask = 1u << bit;
    if (((mFlags & mask) != 0) == on)
        return;
    mFlags = on ? (mFlags | mask) : (mFlags & ~mask);
    if (mFrame != nullptr)
        subscribe(mFrame->getStatusString(), mask, on);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cFrameListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cFrameListener::cFrameListenerChangeListener, ZEB_NO_FACTORY, zebCore::cObjectListener,
                 zebCore::cPropertyChangeListener, zebCore::cModifiableChangeListener)
