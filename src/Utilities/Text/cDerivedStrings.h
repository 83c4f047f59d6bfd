#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Text/cStringFormatter.h"

namespace zebUtilities {

// Strings whose text follows other observable objects. Each recomputes inside the change
// event of its source, and its own changes reach observers as ordinary value changes.

// The source's text with every occurrence of a search text replaced (left to right, never
// overlapping). An empty search text leaves the value as it was.
class cReplaceString : public zebCore::cString, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cReplaceString)
    static const zebCore::cProperty* SOURCE_STRING_PROPERTY;

    // A null source reads as no source: the value stays "".
    cReplaceString(zebCore::cString* source, const zebCore::cString& search, const zebCore::cString& replacement);
    ~cReplaceString() override;

    zebCore::cString* getSourceString() const { return mSource.get(); }
    // Moves the listening to the new source (firing SOURCE_STRING_PROPERTY when it differs),
    // then recomputes in every case.
    bool setSourceString(zebCore::cString* source);
    void update();
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cString> mSource;
    zebCore::cString mSearch;
    zebCore::cString mReplacement;
};

// The text of one property of one object (through a formatter when one is set), or a
// default text when the property has no value.
class cPropertyString : public zebCore::cString, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cPropertyString)
    static const zebCore::cProperty* PROPERTY_PROPERTY;
    static const zebCore::cProperty* OBJECT_PROPERTY;

    cPropertyString(const zebCore::cProperty* property, zebCore::cEventProducer* object);
    ~cPropertyString() override;

    const zebCore::cProperty* getProperty() const { return mProperty; }
    zebCore::cEventProducer* getObject() const { return mObject.get(); }
    zebCore::cStringFormatter* getStringFormatter() const { return mFormatter.get(); }
    // Recomputes in every case.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);
    zebCore::cString getDefaultText() const { return mDefaultText; }
    // Shows from the next recomputation on.
    void setDefaultText(const zebCore::cString& text) { mDefaultText = text; }
    void update();
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    const zebCore::cProperty* mProperty;
    zebTypes::tPointer<zebCore::cEventProducer> mObject;
    zebTypes::tPointer<zebCore::cStringFormatter> mFormatter;
    zebCore::cString mDefaultText;
    // The value object listened to since construction (not retained: only compared).
    const zebCore::cObject* mWatchedValue = nullptr;
};

// The concatenation of a list of strings; the list is live: changing it recomputes.
class cConcatenatedString : public zebCore::cString
{
public:
    ZEB_DECLARE_CLASS(cConcatenatedString)

    // Recomputes on any change of a part's text and on any change of the part list.
    class cConcatenatedStringChangeListener : public zebCore::cPropertyChangeListener,
                                              public zebCore::cListEventListener<zebCore::cString*>
    {
    public:
        ZEB_DECLARE_CLASS(cConcatenatedStringChangeListener)
        explicit cConcatenatedStringChangeListener(cConcatenatedString* owner);
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void listChanging(zebCore::cListEvent<zebCore::cString*>* event) override;
        void listChanged(zebCore::cListEvent<zebCore::cString*>* event) override;

    private:
        cConcatenatedString* mOwner;
    };

    cConcatenatedString();
    // Null parts are skipped.
    cConcatenatedString(zebCore::cString* first, zebCore::cString* second, zebCore::cString* third = nullptr);
    ~cConcatenatedString() override;

    zebCore::cArrayList<zebCore::cString*>* getStrings() const { return mParts.get(); }
    cConcatenatedStringChangeListener* getChangeListener() const { return mListener.get(); }
    virtual void update();
    // A new string: left followed by right.
    virtual zebCore::cString join(const zebCore::cString& left, const zebCore::cString& right);

protected:
    void detachParts();

private:
    zebTypes::tPointer<zebCore::cArrayList<zebCore::cString*>> mParts;
    zebTypes::tPointer<cConcatenatedStringChangeListener> mListener;
    bool mDetached = false;
};

// A concatenation with a separator between the non-empty parts ("\n" by default).
class cSeparatorString : public cConcatenatedString
{
public:
    ZEB_DECLARE_CLASS(cSeparatorString)

    cSeparatorString();
    ~cSeparatorString() override;

    zebCore::cString* getSeparator() const { return mSeparator.get(); }
    // A null separator reads as an empty one.
    bool setSeparator(zebCore::cString* separator);
    zebCore::cString join(const zebCore::cString& left, const zebCore::cString& right) override;

private:
    zebTypes::tPointer<zebCore::cString> mSeparator;
};

} // namespace zebUtilities
