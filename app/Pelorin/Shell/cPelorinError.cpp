/*
 * Builds errors from text numbers or from finished texts, and supplies the filter that recognises
 * them by class alone, whatever their type or message.
 */
#include "Pelorin/Shell/cPelorinError.h"

#include "Core/Application/cErrorType.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"

namespace Pelorin {

cPelorinError::cPelorinError(zebCore::cEventProducer* source, const zebCore::cErrorType* type, const int& messageId,
                             const int& detailsId)
    : cError(source, type, localizedText(messageId), zebCore::cString())
{
    // Zero counts as a text number: 0 is looked up, -1 is not.
    if (detailsId >= 0)
        setDetails(localizedText(detailsId));
}

cPelorinError::cPelorinError(zebCore::cEventProducer* source, const zebCore::cErrorType* type,
                             const zebCore::cString& message, const zebCore::cString& details)
    : cError(source, type, message, zebCore::cString())
{
    if (!details.isEmpty())
        setDetails(details);
}

// The two object bases are virtual, so this most derived class must construct them itself; they
// start fresh, and only the cError part is copied from other.
cPelorinError::cPelorinError(const cPelorinError& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cError(other)
{
}

cPelorinError::~cPelorinError() = default;

zebCore::cError* cPelorinError::clone() const
{
    // Copying as cPelorinError keeps the class, so a clone still passes the filter.
    return new cPelorinError(*this);
}

cPelorinErrorFilter::cPelorinErrorFilter() = default;

cPelorinErrorFilter::~cPelorinErrorFilter() = default;

bool cPelorinErrorFilter::accept(zebCore::cError* error) const
{
    // Null is refused first, since the class test needs an object.
    return error != nullptr && error->isInstanceOf(cPelorinError::ZEB_CLASS);
}

} // namespace Pelorin

// Without a default constructor the error gets no factory; the filter has one.
ZEB_DEFINE_CLASS(Pelorin::cPelorinError, ZEB_NO_FACTORY, zebCore::cError)
ZEB_DEFINE_CLASS(Pelorin::cPelorinErrorFilter, ZEB_FACTORY(Pelorin::cPelorinErrorFilter),
                 zebUtilities::cFilter<zebCore::cError*>)
