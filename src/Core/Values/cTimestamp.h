#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Values/cDate.h"
#include "Core/Objects/cObject.h"
#include "Core/Values/cTime.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A date and a time of day, either of which may be missing. Its text is the date in
// "MM/dd/yyyy", "_", then the time in its own text form, and reads back to the same value.
class cTimestamp : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cTimestamp)
    static const cProperty* TIME_PROPERTY;
    static const cProperty* DATE_PROPERTY;

    // No time and no date.
    cTimestamp();
    // Holds (retains) both.
    cTimestamp(cTime* time, cDate* date);
    // Copies of the other's time and date.
    cTimestamp(const cTimestamp& other);
    cTimestamp& operator=(const cTimestamp&) = delete;
    ~cTimestamp() override;

    // The current time and today's date.
    static cTimestamp* createCurrentTimestamp();

    cTime* getTime() const { return mTime.get(); }
    cDate* getDate() const { return mDate.get(); }
    // Replace the member and report TIME_PROPERTY / DATE_PROPERTY; null is refused (false).
    bool setTime(cTime* time);
    bool setDate(cDate* date);

    // -1, 0 or 1: dates first, then times; a missing member is less than a present one.
    int compare(const cTimestamp& other) const;
    bool isLess(const cTimestamp& other) const { return compare(other) < 0; }
    bool isGreater(const cTimestamp& other) const { return compare(other) > 0; }
    // The same object, or another timestamp with compare 0.
    virtual bool equalsObject(const cObject* other) const;

    // This moment minus the other, in milliseconds (a missing member counts as 0).
    long long differenceInMilliseconds(const cTimestamp& other) const;

    // Adds the time to the time and the duration to the date, each only when both are there.
    void add(const cTime* time, const cDate* duration);

    // Empty unless both members are there.
    cStringBase toString() const override;
    // Reads the text form. False, and nothing changed, unless the text holds "_" after its
    // first character with a date before it and a time after it.
    bool parse(const cStringBase& text);

private:
    zebTypes::tPointer<cTime> mTime;
    zebTypes::tPointer<cDate> mDate;
};

} // namespace zebCore
