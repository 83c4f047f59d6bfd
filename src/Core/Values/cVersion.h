#pragma once

#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"

namespace zebCore {

// A dotted version number: integer components with a separator text between them, compared
// component by component with missing components counting as 0 (so 1.2 equals 1.2.0).
// A plain value: it has no property and fires no change event.
class cVersion : public cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cVersion)

    // No components, separator ".".
    cVersion();
    // The components of a text, separator ".".
    cVersion(const cStringBase& text);
    // The components of a text split at any character of the separator.
    cVersion(const cStringBase& text, const cStringBase& separator);
    // Takes the other's separator and reads the other's text with it (so a copy of a version
    // without components has the one component 0).
    cVersion(const cVersion& other);
    ~cVersion() override;

    // Reads the other's text with this version's own separator (the separator is kept).
    cVersion& operator=(const cVersion& other);

    // Replaces the components by one per piece of the text between separator characters:
    // runs of separators count as one, leading and trailing ones give nothing; each piece is
    // read as an integer (optional white space and sign, then its leading digits; 0 without
    // digits; beyond the int range, the nearest limit). Any text is accepted.
    void parse(const cStringBase& text);

    // The components with the separator between them, at least one.
    cStringBase toString() const override;
    // The same, padded with 0 components up to `minimum` (nothing is cut).
    cStringBase toString(int minimum) const;
    void fromSerializedString(const cString& text) override;

    // Replaces the separator only; the components stay as they are.
    void setSeparator(const cStringBase& separator);

    // 0 outside the components; a set outside them changes nothing.
    int getComponent(int index) const;
    void setComponent(int index, int value);
    int getMajor() const { return getComponent(0); }
    void setMajor(int value) { setComponent(0, value); }
    int getMinor() const { return getComponent(1); }
    void setMinor(int value) { setComponent(1, value); }
    int getRevision() const { return getComponent(2); }
    void setRevision(int value) { setComponent(2, value); }
    int getBuild() const { return getComponent(3); }
    void setBuild(int value) { setComponent(3, value); }

    // -1, 0 or 1. An extra component that is not 0 makes the longer version the greater one,
    // also when it is negative.
    int compare(const cVersion& other) const;
    using cObject::equals;
    bool equals(const cVersion& other) const { return compare(other) == 0; }
    bool isGreaterThan(const cVersion& other) const { return compare(other) == 1; }
    bool isLessThan(const cVersion& other) const { return compare(other) == -1; }
    // The same object, or another version with compare 0.
    virtual bool equalsObject(const cObject* other) const;

    // New versions with this version's separator:
    // the components from index `from` to `to` inclusive (0 beyond the end; empty when to is
    // below from), and from `from` to the last one.
    cVersion* subVersion(int from, int to) const;
    cVersion* subVersion(int from) const;
    // This version's components followed by the other's.
    cVersion* concatenate(const cVersion& other) const;
    // A copy without its trailing 0 components (0.0 gives a version without components).
    cVersion* trimTrailingZeros() const;

private:
    std::vector<int> mComponents;
    cString mSeparator;
};

} // namespace zebCore
