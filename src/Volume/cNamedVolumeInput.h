#pragma once

#include <memory>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "IO/Files/cRandomAccessSource.h"
#include "IO/Producers/cNamedInput.h"

namespace zebImaging {

// The files of a volume, named as a zebIO::cNamedInput names them: the four properties
// "input stream producer", "data directory", "name" and "encryption key", kept in a named
// input that this part holds (its own event-producer base keeps it from being a second base
// of the volumes).
class cNamedVolumeInput : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNamedVolumeInput)
    static const zebCore::cProperty* INPUT_STREAM_PRODUCER_PROPERTY;
    static const zebCore::cProperty* DATA_DIRECTORY_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* ENCRYPTION_KEY_PROPERTY;

    cNamedVolumeInput();
    ~cNamedVolumeInput() override;

    zebIO::cNamedInput* getNamedInput() const { return mInput.get(); }

    // "data directory/name", or the name alone without a data directory.
    std::string getInputText() const;

    // What opening one of the volume's files gave: the bytes, or the code of the failure (1:
    // cannot be opened, 15: no random access and too large to read into memory).
    struct sOpened
    {
        std::shared_ptr<const zebIO::cRandomAccessSource> source;
        int failure = 1;
    };
    // Opens a file of the volume's folder for reading at any offset. A name that would climb
    // out of the folder ("..") or is absolute is not opened. Files without random access (a
    // deflated archive entry) are read into memory: all of a volume's files together at most
    // zebIO::cNamedInput::MAX_IN_MEMORY bytes, so that a small archive cannot make the reader
    // take gigabytes; past that they fail with 15.
    sOpened openFile(const std::string& name);

protected:
    // Answers through found whether the property is one of the four.
    zebCore::cObject* getInputProperty(const zebCore::cProperty* property, bool& found) const;
    bool setInputProperty(const zebCore::cProperty* property, zebCore::cObject* value, bool& found);

private:
    static const zebCore::cProperty* counterpart(const zebCore::cProperty* property);

    zebTypes::tPointer<zebIO::cNamedInput> mInput;
    // What openFile has read into memory so far.
    long long mInMemoryBytes = 0;
};

} // namespace zebImaging
