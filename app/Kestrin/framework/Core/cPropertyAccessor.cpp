#include "Kestrin/framework/Core/cPropertyAccessor.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"

namespace zebCore {

cObject* cDefaultPropertyAccessor::getValue(cObject* object, const cProperty* property)
{
    if (object == nullptr || property == nullptr)
        return nullptr;
    return object->getPropertyValue(property);
}

void cDefaultPropertyAccessor::addPropertyChangeListener(cObject* object, const cProperty* property,
                                                         cPropertyChangeListener* listener)
{
    if (auto* producer = dynamic_cast<cEventProducer*>(getValue(object, property)))
        producer->addPropertyChangeListener(listener);
}

void cDefaultPropertyAccessor::removePropertyChangeListener(cObject* object, const cProperty* property,
                                                            cPropertyChangeListener* listener)
{
    if (auto* producer = dynamic_cast<cEventProducer*>(getValue(object, property)))
        producer->removePropertyChangeListener(listener);
}

bool cDefaultPropertyAccessor::getBoolean(cObject* object, const cProperty* property, bool& value)
{
    auto* flag = dynamic_cast<cBoolean*>(getValue(object, property));
    if (flag == nullptr)
        return false;
    value = flag->get();
    return true;
}

bool cDefaultPropertyAccessor::setBoolean(cObject* object, const cProperty* property, bool value)
{
    auto* flag = dynamic_cast<cBoolean*>(getValue(object, property));
    return flag != nullptr && flag->set(value);
}

bool cDefaultPropertyAccessor::getIndeterminateBoolean(cObject* object, const cProperty* property, int& state)
{
    auto* flag = dynamic_cast<cIndeterminateBoolean*>(getValue(object, property));
    if (flag == nullptr)
        return false;
    state = flag->get();
    return true;
}

bool cDefaultPropertyAccessor::setIndeterminateBoolean(cObject* object, const cProperty* property, int state)
{
    auto* flag = dynamic_cast<cIndeterminateBoolean*>(getValue(object, property));
    return flag != nullptr && flag->set(state);
}

bool cDefaultPropertyAccessor::getString(cObject* object, const cProperty* property, cString& text,
                                         const cStringFormatter* formatter)
{
    cObject* value = getValue(object, property);
    if (value == nullptr)
        return false;
    if (formatter != nullptr) {
        text = formatter->format(value);
        return true;
    }
    auto* string = dynamic_cast<cString*>(value);
    if (string == nullptr)
        return false;
    text = cString(*string);
    return true;
}

bool cDefaultPropertyAccessor::setString(cObject* object, const cProperty* property, const cString& text)
{
    auto* string = dynamic_cast<cString*>(getValue(object, property));
    return string != nullptr && string->set(text);
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cPropertyAccessor, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebCore::cDefaultPropertyAccessor, ZEB_FACTORY(zebCore::cDefaultPropertyAccessor),
                 zebCore::cPropertyAccessor)
