/*
 * Loads a dataset folder's volume dataset through the framework's own XML reader and copies voxels
 * out of its volumes. readVolumeDataset cuts one element out of the document, wraps it,
 * deserializes it and reads the headers; voxelsOf then collects a volume slice by slice, and
 * labelsOf joins the two for the label volume. Failures in the first step are reported to the
 * running test and give null, which the later steps turn into empty vectors.
 */
#include "Tools/support/DemoBodyVolumes.h"

#include "Core/Collections/cList.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Tools/support/DemoBodyTestSupport.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace demobodyTest {

zebTypes::tPointer<zebImaging::cVolumeDataset> readVolumeDataset(const fs::path& folder, const std::string& document)
{
    // The dataset document's other objects belong to the application, which the framework
    // cannot make; its volume dataset is read on its own, as the application's reader reads it.
    const std::string text = readText(folder / document);
    // The blank after the name keeps longer element names that begin the same way from matching.
    const std::size_t begin = text.find("<VolumeDataset ");
    const std::size_t end = text.find("</VolumeDataset>");
    if (begin == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << document << " holds no volume dataset";
        return nullptr;
    }
    // The length runs from the opening tag to the end of the closing tag, so the cut is one
    // complete element under a new root.
    const std::string objects =
        "<SerializedObjects>" + text.substr(begin, end + std::strlen("</VolumeDataset>") - begin) + "</SerializedObjects>";
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(objects.data(), int(objects.size())));
    zebTypes::tPointer<zebXML::cDOMDocument> parsed(parser->parse());
    if (!parsed) {
        ADD_FAILURE() << document << ": the volume dataset is not well-formed";
        return nullptr;
    }
    // Comes before findHandler, which looks for a handler that fits the parsed document.
    zebXML::cXMLDeserializer::registerDefaultHandlers();
    zebTypes::tPointer<zebXML::cXMLDeserializerHandler> handler(zebXML::cXMLDeserializer::findHandler(parsed.get()));
    zebTypes::tPointer<zebIO::cFileInputStreamProducer> producer(
        new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase((folder.string() + "/").c_str()))));
    // Without a handler the list stays null and ends in the same failure as an unreadable dataset.
    zebTypes::tPointer<zebCore::cList<zebIO::cNamedObject*>> results(
        handler ? handler->deserialize(producer.get(), parsed.get(), false) : nullptr);
    if (!results || results->size() != 1) {
        ADD_FAILURE() << document << ": the volume dataset cannot be read";
        return nullptr;
    }
    zebTypes::tPointer<zebImaging::cVolumeDataset> dataset(
        dynamic_cast<zebImaging::cVolumeDataset*>(results->get(0)->getObject()));
    if (!dataset) {
        ADD_FAILURE() << document << ": not a volume dataset";
        return nullptr;
    }
    dataset->readHeaders();
    return dataset;
}

// Gives an empty vector for a null volume or an unreadable header too.
std::vector<std::uint8_t> voxelsOf(zebImaging::cVolume* volume)
{
    std::vector<std::uint8_t> voxels;
    if (!volume || !volume->readHeader())
        return voxels;
    const zebMath::cDimension3<int>& d = volume->getDimension();
    // Bytes of one slice: 4 by 3 voxels of 2 bytes make 24, so slice k starts at byte 24 * k. The
    // slice number passed below counts from the volume's offset, not from zero.
    const std::size_t plane = std::size_t(d.x) * d.y * volume->getBytesPerVoxel();
    voxels.resize(plane * d.z);
    for (int k = 0; k < d.z; ++k)
        if (!volume->extractSlice(voxels.data() + plane * k, 2, volume->getOffset().z + k, d.x, d.y))
            return {};
    return voxels;
}

std::vector<std::int16_t> labelsOf(const fs::path& dataset)
{
    zebTypes::tPointer<zebImaging::cVolumeDataset> volumes = readVolumeDataset(dataset);
    const std::vector<std::uint8_t> bytes = voxelsOf(volumes ? volumes->getIdentifiableObjectVolume() : nullptr);
    // Two bytes make one label, copied as they are, so they must already be in the machine's byte
    // order.
    std::vector<std::int16_t> labels(bytes.size() / 2);
    std::memcpy(labels.data(), bytes.data(), labels.size() * 2);
    return labels;
}

} // namespace demobodyTest
