/*
 * Runs a parse and reports its outcome as exit status and progress. run calls the virtual
 * performParse, which calls the concrete parser's parse; the named variant wraps that step with
 * obtaining the input stream and closing it.
 */
#include "Graphics/Models/cModelParser.h"

namespace zebGraphics {

cModelParser::cModelParser() = default;

cModelParser::~cModelParser() = default;

void cModelParser::run() { performParse(); }

void cModelParser::performParse()
{
    // A null status leaves the exit status as it was.
    if (const zebCore::cExitStatus* status = parse())
        setExitStatus(status);
    getCurrentValue()->set(getMaxValue()->get());
}

// Relaxed order is enough because the flag publishes no other data to the parsing thread.
void cModelParser::cancel() { mCancelled.store(true, std::memory_order_relaxed); }

bool cModelParser::setModelName(zebCore::cString* name)
{
    if (name != mModelName.get())
        mModelName = name;
    return true;
}

cNamedModelParser::cNamedModelParser()
    : mNamedInput(new zebIO::cNamedInput())
{
}

cNamedModelParser::cNamedModelParser(zebIO::cInputStream* stream)
    : mNamedInput(new zebIO::cNamedInput())
    , mInputStream(stream)
    , mStreamOpened(stream != nullptr)
{
}

cNamedModelParser::~cNamedModelParser() = default;

zebIO::cInputStream* cNamedModelParser::getInputStream()
{
    if (!mStreamOpened) {
        // Set before the attempt, so a failed open is remembered and later calls return null
        // without trying again.
        mStreamOpened = true;
        mInputStream = mNamedInput->openInputStream();
    }
    return mInputStream.get();
}

void cNamedModelParser::performParse()
{
    zebIO::cInputStream* stream = getInputStream();
    if (stream == nullptr) {
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR.get());
        return;
    }
    cModelParser::performParse();
    // Reached whatever status the parse gave, so an error or a cancel closes the stream too.
    stream->close();
}

bool cNamedModelParser::isNamedInputProperty(const zebCore::cProperty* property)
{
    return property != nullptr &&
           (property == zebIO::cNamedInput::INPUT_STREAM_PRODUCER_PROPERTY ||
            property == zebIO::cNamedInput::DATA_DIRECTORY_PROPERTY || property == zebIO::cNamedInput::NAME_PROPERTY ||
            property == zebIO::cNamedInput::ENCRYPTION_KEY_PROPERTY);
}

zebCore::cObject* cNamedModelParser::getPropertyValue(const zebCore::cProperty* property)
{
    // These properties belong to the held named input, not to this object's bases, so they must be
    // routed there by hand in both accessors.
    if (isNamedInputProperty(property))
        return mNamedInput->getPropertyValue(property);
    return cModelParser::getPropertyValue(property);
}

bool cNamedModelParser::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (isNamedInputProperty(property))
        return mNamedInput->setPropertyValue(property, value);
    return cModelParser::setPropertyValue(property, value);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cModelParser, ZEB_NO_FACTORY, zebCore::cRunnable, zebCore::cProgress)
ZEB_DEFINE_CLASS(zebGraphics::cNamedModelParser, ZEB_NO_FACTORY, zebGraphics::cModelParser)
