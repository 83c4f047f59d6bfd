/*
 * Keeps the text of each string in step with the objects it observes: a change event reaches
 * propertyChange or listChanged, which leads to update, and update rebuilds the whole text and
 * stores it with set. The replace and property strings listen to their sources themselves; the
 * concatenated strings do so through one listener object that their base class holds, for the
 * parts, the part list and the separator alike. The base class walks the parts and leaves the
 * pairing to the virtual join, which is where a separator comes in.
 */
#include "Utilities/Text/cDerivedStrings.h"

#include "Core/Application/cSystem.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"

namespace zebUtilities {

// ------------------------------------------------------------------------ replace string

cReplaceString::cReplaceString(zebCore::cString* source, const zebCore::cString& search,
                               const zebCore::cString& replacement)
    : mSource(source)
    , mSearch(search)
    , mReplacement(replacement)
{
    if (mSource)
        mSource->addPropertyChangeListener(this);
    update();
}

cReplaceString::~cReplaceString()
{
    if (mSource)
        mSource->removePropertyChangeListener(this);
}

bool cReplaceString::setSourceString(zebCore::cString* source)
{
    zebCore::cEventProducer::setObservedObjectProperty(this, SOURCE_STRING_PROPERTY, mSource, source, this, nullptr,
                                                       nullptr);
    update();
    return true;
}

// With source "a-b-c", search "-" and replacement "+" the text becomes "a+b+c". Without a source
// it returns before set, so taking the source away leaves the last text in place.
void cReplaceString::update()
{
    if (!mSource || mSearch.isEmpty())
        return;
    set(mSource->replaceAll(mSearch, mReplacement));
}

void cReplaceString::propertyChange(zebCore::cPropertyChangeEvent*)
{
    update();
}

// ------------------------------------------------------------------------ property string

cPropertyString::cPropertyString(const zebCore::cProperty* property, zebCore::cEventProducer* object)
    : mProperty(property)
    , mObject(object)
{
    // Two subscriptions: the object tells when the property gets another value, and the value, if
    // it produces events, tells when its own content changes.
    if (mProperty != nullptr && mObject) {
        mObject->addPropertyChangeListener(this);
        zebCore::cObject* value = mObject->getPropertyValue(mProperty);
        if (auto* producer = dynamic_cast<zebCore::cEventProducer*>(value)) {
            producer->addPropertyChangeListener(this);
            mWatchedValue = value;
        }
    }
    update();
}

cPropertyString::~cPropertyString()
{
    if (mObject)
        mObject->removePropertyChangeListener(this);
}

bool cPropertyString::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    mFormatter = formatter;
    update();
    return true;
}

void cPropertyString::update()
{
    // A missing property, a missing object and a null value all end in the default text.
    zebCore::cObject* value = mProperty != nullptr && mObject ? mObject->getPropertyValue(mProperty) : nullptr;
    if (value == nullptr) {
        set(mDefaultText);
        return;
    }
    set(mFormatter ? mFormatter->format(value) : zebCore::cString(value->toString()));
}

void cPropertyString::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr || mProperty == nullptr || !mObject)
        return;
    // Events come from two kinds of source. One from the object counts only for the watched
    // property, so its other properties cause no recomputation.
    zebCore::cEventProducer* source = event->getSource();
    if (source == mObject.get()) {
        if (event->getProperty() == mProperty)
            update();
        return;
    }
    // An event from a value counts only while that value is still the property's current one; a
    // value since replaced no longer affects the text.
    const zebCore::cObject* current = mObject->getPropertyValue(mProperty);
    if (current != nullptr && static_cast<const zebCore::cObject*>(source) == current)
        update();
}

// ------------------------------------------------------------------------ concatenated string

cConcatenatedString::cConcatenatedStringChangeListener::cConcatenatedStringChangeListener(cConcatenatedString* owner)
    : mOwner(owner)
{
}

void cConcatenatedString::cConcatenatedStringChangeListener::propertyChange(zebCore::cPropertyChangeEvent*)
{
    mOwner->update();
}

// Runs before the list changes, while the indices still lead to the outgoing parts. Replacing A by
// B at index 1 drops A here, and listChanged then takes on B at the same index. The range includes
// both ends.
void cConcatenatedString::cConcatenatedStringChangeListener::listChanging(zebCore::cListEvent<zebCore::cString*>* event)
{
    const zebCore::cCollectionEventType* type = event->getType();
    if (type != zebCore::cCollectionEventType::REMOVE.get() && type != zebCore::cCollectionEventType::CHANGE.get())
        return;
    zebCore::cArrayList<zebCore::cString*>* parts = mOwner->getStrings();
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (zebCore::cString* part = parts->get(i))
            part->removePropertyChangeListener(this);
}

void cConcatenatedString::cConcatenatedStringChangeListener::listChanged(zebCore::cListEvent<zebCore::cString*>* event)
{
    const zebCore::cCollectionEventType* type = event->getType();
    if (type == zebCore::cCollectionEventType::ADD.get() || type == zebCore::cCollectionEventType::CHANGE.get()) {
        zebCore::cArrayList<zebCore::cString*>* parts = mOwner->getStrings();
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
            if (zebCore::cString* part = parts->get(i))
                part->addPropertyChangeListener(this);
    }
    // A removal needs no subscription work here, but the text must still be rebuilt without the
    // part.
    mOwner->update();
}

cConcatenatedString::cConcatenatedString()
    : mParts(new zebCore::cArrayList<zebCore::cString*>(0))
    , mListener(new cConcatenatedStringChangeListener(this))
{
    // The list is empty here, so there is nothing to subscribe to; parts added later arrive
    // through listChanged.
    mParts->addListEventListener(mListener.get());
}

cConcatenatedString::cConcatenatedString(zebCore::cString* first, zebCore::cString* second, zebCore::cString* third)
    : mParts(new zebCore::cArrayList<zebCore::cString*>(0))
    , mListener(new cConcatenatedStringChangeListener(this))
{
    // The parts are subscribed to and added before the list listener is attached. In the other
    // order each add would also go through listChanged, subscribing the part a second time and
    // rebuilding the text for each one.
    for (zebCore::cString* part : {first, second, third}) {
        if (part == nullptr)
            continue;
        part->addPropertyChangeListener(mListener.get());
        mParts->add(part);
    }
    mParts->addListEventListener(mListener.get());
    // During construction this virtual call, and the join inside it, reach this class's own
    // versions.
    update();
}

cConcatenatedString::~cConcatenatedString()
{
    detachParts();
}

// Runs twice when a cSeparatorString is destroyed, first from its destructor and then from the
// base one; the flag makes the second call do nothing.
void cConcatenatedString::detachParts()
{
    if (mDetached)
        return;
    mDetached = true;
    // The list can outlive this string if someone else holds it, and the listener's plain pointer
    // to its owner must not be used after that.
    mParts->removeListEventListener(mListener.get());
    for (int i = 0; i < mParts->size(); ++i)
        if (zebCore::cString* part = mParts->get(i))
            part->removePropertyChangeListener(mListener.get());
}

void cConcatenatedString::update()
{
    // Built in a local, so set is called once with the finished text and not after each part.
    zebCore::cString text;
    for (int i = 0; i < mParts->size(); ++i) {
        // A null part inserted into the list directly reads as empty.
        const zebCore::cString* part = mParts->get(i);
        text = join(text, part != nullptr ? *part : zebCore::cString());
    }
    set(text);
}

zebCore::cString cConcatenatedString::join(const zebCore::cString& left, const zebCore::cString& right)
{
    return left + right;
}

// ------------------------------------------------------------------------ separator string

cSeparatorString::cSeparatorString()
    : mSeparator(new zebCore::cString(zebCore::cSystem::getLineSeparator()))
{
    // The base constructor has already made the listener, so a change to the separator's own text
    // rebuilds the result just as a change to a part does.
    mSeparator->addPropertyChangeListener(getChangeListener());
}

cSeparatorString::~cSeparatorString()
{
    if (mSeparator)
        mSeparator->removePropertyChangeListener(getChangeListener());
    mSeparator = nullptr;
    detachParts();
}

bool cSeparatorString::setSeparator(zebCore::cString* separator)
{
    zebCore::cEventProducer::setObservedObjectProperty(this, nullptr, mSeparator, separator, getChangeListener(),
                                                       nullptr, nullptr);
    update();
    return true;
}

// The left side is the text gathered so far. With separator "," the parts "a", "", "b" give "a",
// then "a" again, then "a,b": empty parts add no separator, wherever they stand.
zebCore::cString cSeparatorString::join(const zebCore::cString& left, const zebCore::cString& right)
{
    const bool leftEmpty = left.isEmpty();
    const bool rightEmpty = right.isEmpty();
    if (leftEmpty)
        return rightEmpty ? zebCore::cString() : right;
    if (rightEmpty)
        return left;
    return left + (mSeparator ? *mSeparator : zebCore::cString()) + right;
}

} // namespace zebUtilities

// The classes without a factory can only be constructed with arguments; the two with one have a
// default constructor.
ZEB_DEFINE_CLASS(zebUtilities::cReplaceString, ZEB_NO_FACTORY, zebCore::cString, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebUtilities::cReplaceString, SOURCE_STRING_PROPERTY, "source string", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_CLASS(zebUtilities::cPropertyString, ZEB_NO_FACTORY, zebCore::cString, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebUtilities::cPropertyString, PROPERTY_PROPERTY, "property", zebCore::cProperty, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUtilities::cPropertyString, OBJECT_PROPERTY, "object", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebUtilities::cConcatenatedString, ZEB_FACTORY(zebUtilities::cConcatenatedString), zebCore::cString)
ZEB_DEFINE_CLASS(zebUtilities::cConcatenatedString::cConcatenatedStringChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cListEventListener<zebCore::cString*>)
ZEB_DEFINE_CLASS(zebUtilities::cSeparatorString, ZEB_FACTORY(zebUtilities::cSeparatorString),
                 zebUtilities::cConcatenatedString)
