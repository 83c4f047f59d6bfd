#pragma once

namespace zebCore {

class cStringBase;

// Root of every framework class. Holds no data; identity equality and hash,
// and a text form made from the demangled run-time type name.
class cObjectBase
{
public:
    virtual ~cObjectBase() = default;

    virtual bool equals(const cObjectBase* other) const;
    virtual int hashCode() const;
    virtual cStringBase toString() const;
};

} // namespace zebCore
