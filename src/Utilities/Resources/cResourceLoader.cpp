/*
 * Turns a name into a resource address, opens a stream for it through the producer factory and
 * lets a buffered document make text of the bytes.
 */
#include "Utilities/Resources/cResourceLoader.h"

#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "Utilities/Documents/cDocument.h"

namespace zebUtilities {

zebCore::cString cResourceLoader::loadText(const zebCore::cString& name)
{
    const zebIO::cURI location(zebCore::cString("resource:///") + name);
    zebIO::cInputStreamProducer* producer = nullptr;
    // Without a producer the result is the empty string, which a caller cannot tell from the text
    // of an empty file.
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(location, producer) || producer == nullptr)
        return zebCore::cString();
    zebTypes::tPointer<cBufferedDocument> document(new cBufferedDocument(producer->openInputStream(location), nullptr));
    zebTypes::tPointer<zebCore::cString> text(document->getText());
    return *text;
}

} // namespace zebUtilities

ZEB_DEFINE_CLASS(zebUtilities::cResourceLoader, ZEB_NO_FACTORY, zebCore::cObject)
