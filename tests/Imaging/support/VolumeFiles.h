/*
 * Puts test volumes on disk, points a volume object at them and records the errors that loading
 * reports. Both writers use the layout folder/volumes/name, one packing voxels and the other
 * storing ready-made parts, possibly damaged ones. A test writes first, then calls point with the
 * same folder and name, and reads the outcome from cErrorLog.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorType.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Volume/cNamedVolumeInput.h"
#include "Volume/cVolume.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/VolumeFixtures.h"

// Volumes written as files and opened through a file producer, and what they report.
namespace volumeFiles {

// Packs the volume into folder/volumes/name (and its parts); false when writing fails.
inline bool writeBrickVolume(const std::string& folder, const std::string& name, const volumeFixtures::sVolume& v,
                             volumepack::sOptions options)
{
    std::filesystem::create_directories(folder + "/volumes");
    const float spacing[3] = {0.5f, 0.5f, 1.5f};
    volumepack::BrickWriter writer(v.color ? volumepack::eKind::COLOR : volumepack::eKind::LABELS, v.dim, spacing,
                                   options);
    volumepack::cFileSink sink(folder + "/volumes/" + name);
    std::string error;
    // A failure is recorded in the running test along with the writer's message, and is also
    // returned so that the caller can stop.
    const bool ok = writer.write(volumeFixtures::planesOf(v), sink, error);
    EXPECT_TRUE(ok) << error;
    return ok;
}

// Writes parts made in memory as folder/volumes/name, name.1, ...
inline void writeParts(const std::string& folder, const std::string& name,
                       const std::vector<std::vector<unsigned char>>& parts)
{
    // With an empty list only the folder is made and no file is written, which suits a test of a
    // missing volume.
    std::filesystem::create_directories(folder + "/volumes");
    for (std::size_t k = 0; k < parts.size(); ++k)
        imageFiles::writeFile(volumepack::cFileSink::partPath(folder + "/volumes/" + name, static_cast<int>(k)), parts[k]);
}

// Names the volume's input: a file producer on the folder, the data directory, the name.
inline void point(zebImaging::cVolume* volume, const std::string& folder, const std::string& directory,
                  const std::string& name)
{
    using zebImaging::cNamedVolumeInput;
    auto* producer = new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder + "/")));
    volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, producer);
    volume->setPropertyValue(cNamedVolumeInput::DATA_DIRECTORY_PROPERTY, new zebCore::cString(directory));
    volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(name));
}

// Collects what a producer reports.
class cErrorLog : public zebCore::cErrorListener
{
public:
    // A copy of the error's details taken on arrival, so the message and handled state stay as
    // they were then.
    struct sReport
    {
        const zebCore::cErrorType* type;
        int code;
        std::string message;
        const zebCore::cClass* errorClass;
        bool handled;
    };

    bool errorOccurred(zebCore::cError* error) override
    {
        reports.push_back({error->getType(), error->getCode(), error->getMessage().toStdString(), error->getClass(),
                           error->isHandled()});
        // Returns false for every error, whatever its type, after recording it.
        return false;
    }

    // Types are compared by address, so pass the same type object that the error carries.
    int count(const zebCore::cErrorType* type) const
    {
        int n = 0;
        for (const sReport& r : reports)
            n += r.type == type;
        return n;
    }

    // In order of arrival, repeated errors included.
    std::vector<sReport> reports;
};

} // namespace volumeFiles
