#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Text/cString.h"

namespace zebCore {

class cPropertyChangeListener;
class cStringFormatter;

// Reads and writes one property of any object through the property's value object, as the
// class registry hands it out (`getPropertyValue`): reads copy out of it, writes go through its
// own setter (so its events fire), and listeners are attached to it. A read that fails leaves
// its out argument as it was.
class cPropertyAccessor : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cPropertyAccessor)

    virtual void addPropertyChangeListener(cObject* object, const cProperty* property,
                                           cPropertyChangeListener* listener) = 0;
    virtual void removePropertyChangeListener(cObject* object, const cProperty* property,
                                              cPropertyChangeListener* listener) = 0;
    virtual bool getBoolean(cObject* object, const cProperty* property, bool& value) = 0;
    virtual bool setBoolean(cObject* object, const cProperty* property, bool value) = 0;
    virtual bool getIndeterminateBoolean(cObject* object, const cProperty* property, int& state) = 0;
    virtual bool setIndeterminateBoolean(cObject* object, const cProperty* property, int state) = 0;
    virtual bool getString(cObject* object, const cProperty* property, cString& text,
                           const cStringFormatter* formatter) = 0;
    virtual bool setString(cObject* object, const cProperty* property, const cString& text) = 0;
};

// The accessor of every table column that is given no other: it works on booleans,
// three-state booleans and strings (any value through a formatter).
class cDefaultPropertyAccessor : public cPropertyAccessor
{
public:
    ZEB_DECLARE_CLASS(cDefaultPropertyAccessor)

    void addPropertyChangeListener(cObject* object, const cProperty* property,
                                   cPropertyChangeListener* listener) override;
    void removePropertyChangeListener(cObject* object, const cProperty* property,
                                      cPropertyChangeListener* listener) override;
    bool getBoolean(cObject* object, const cProperty* property, bool& value) override;
    bool setBoolean(cObject* object, const cProperty* property, bool value) override;
    bool getIndeterminateBoolean(cObject* object, const cProperty* property, int& state) override;
    bool setIndeterminateBoolean(cObject* object, const cProperty* property, int state) override;
    bool getString(cObject* object, const cProperty* property, cString& text,
                   const cStringFormatter* formatter) override;
    bool setString(cObject* object, const cProperty* property, const cString& text) override;

    // The property's value object; null for a null object or property.
    static cObject* getValue(cObject* object, const cProperty* property);
};

} // namespace zebCore
