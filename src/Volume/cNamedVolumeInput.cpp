/*
 * Keeps the named input that tells where a volume's files are, passes four properties through to
 * it and opens files by name relative to it. Volume classes offer each property here first and go
 * on to their other base when found comes back false. openFile tries access in place before
 * reading into memory, and charges what it reads to one total for the whole volume. That total is
 * a plain number, so calls of openFile must not overlap.
 */
#include "Volume/cNamedVolumeInput.h"

#include <algorithm>

#include "IO/Locations/cPath.h"
#include "IO/Streams/cInputStream.h"

namespace zebImaging {

cNamedVolumeInput::cNamedVolumeInput()
    : mInput(new zebIO::cNamedInput())
{
}

cNamedVolumeInput::~cNamedVolumeInput() = default;

std::string cNamedVolumeInput::getInputText() const
{
    const std::string folder = mInput->getDataDirectory()->toStdString();
    const std::string name = mInput->getName()->toStdString();
    return folder.empty() ? name : folder + "/" + name;
}

cNamedVolumeInput::sOpened cNamedVolumeInput::openFile(const std::string& name)
{
    // Starts with no source and failure 1, so each early return below already reports a file that
    // cannot be opened.
    sOpened opened;
    if (name.empty() || name[0] == '/' || name[0] == '\\')
        return opened;
    // Only a whole part equal to ".." is refused: "a/../b" stops at its second part, while "a..b"
    // passes. After a trailing separator start equals the size, which gives one last empty part
    // and ends the loop.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return opened;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const zebCore::cStringBase text(name);
    // At any offset in place first (a file, a stored entry): nothing is read into memory.
    opened.source = mInput->openRandomAccess(text, 0);
    // The total only grows, even when a source is released later. With 100 MiB left, a 60 MiB
    // entry leaves 40 MiB for all the files after it.
    const long long left = std::max(0LL, zebIO::cNamedInput::MAX_IN_MEMORY - mInMemoryBytes);
    if (!opened.source) {
        opened.source = mInput->openRandomAccess(text, left);
        if (opened.source)
            mInMemoryBytes += static_cast<long long>(opened.source->size());
    }
    if (opened.source) {
        opened.failure = 0;
        return opened;
    }
    // Could not be had at any offset: too large to read into memory, or not there at all.
    zebTypes::tPointer<zebIO::cInputStream> stream = mInput->openInputStream(text);
    if (stream && stream->available() > left)
        opened.failure = 15;
    return opened;
}

// The named input's property that one of the four stands for, or null.
const zebCore::cProperty* cNamedVolumeInput::counterpart(const zebCore::cProperty* property)
{
    // Properties are compared by address, and the four here are other objects than those of the
    // named input, so they have to be translated before it can recognise them.
    if (property == INPUT_STREAM_PRODUCER_PROPERTY)
        return zebIO::cNamedInput::INPUT_STREAM_PRODUCER_PROPERTY;
    if (property == DATA_DIRECTORY_PROPERTY)
        return zebIO::cNamedInput::DATA_DIRECTORY_PROPERTY;
    if (property == NAME_PROPERTY)
        return zebIO::cNamedInput::NAME_PROPERTY;
    if (property == ENCRYPTION_KEY_PROPERTY)
        return zebIO::cNamedInput::ENCRYPTION_KEY_PROPERTY;
    return nullptr;
}

zebCore::cObject* cNamedVolumeInput::getInputProperty(const zebCore::cProperty* property, bool& found) const
{
    const zebCore::cProperty* theirs = counterpart(property);
    found = theirs != nullptr;
    return found ? mInput->getPropertyValue(theirs) : nullptr;
}

bool cNamedVolumeInput::setInputProperty(const zebCore::cProperty* property, zebCore::cObject* value, bool& found)
{
    const zebCore::cProperty* theirs = counterpart(property);
    found = theirs != nullptr;
    // False with found true means that the named input did not take the value, so the caller must
    // not offer it to another base.
    return found && mInput->setPropertyValue(theirs, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cNamedVolumeInput, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebImaging::cNamedVolumeInput, INPUT_STREAM_PRODUCER_PROPERTY, "input stream producer",
                    zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNamedVolumeInput, DATA_DIRECTORY_PROPERTY, "data directory", zebCore::cString,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNamedVolumeInput, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNamedVolumeInput, ENCRYPTION_KEY_PROPERTY, "encryption key",
                    zebCrypto::cEncryptionKey, nullptr, nullptr)
