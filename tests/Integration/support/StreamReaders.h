#pragma once

// Every reader of streams with a document it reads, for the tests that feed them damaged or
// failing streams.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Application/cErrorProducer.h"
#include "Core/Text/cString.h"
#include "Core/support/ErrorRecorder.h"
#include "Crypto/cEncryptionKey.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "IO/JSON/cJSONParser.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cJPEGImageWriter.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Files/cPNGImageWriter.h"
#include "Imaging/Images/cImageFactory.h"
#include "IO/support/IOTestSupport.h"
#include "Imaging/support/HostileVolumes.h"
#include "Platform/Bundle.h"
#include "Platform/SoundOutput.h"
#include "Somadex/Terms/cAnatomicalTermDatabase.h"
#include "Somadex/Terms/cAnatomicalTermDatabaseXMLDeserializerHandler.h"
#include "Utilities/Sound/cAudioFormatType.h"
#include "Utilities/Sound/cNativeSoundPlayerProducer.h"
#include "Utilities/Sound/cNativeSoundPlayerWaveform.h"
#include "Utilities/support/SoundFixtures.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cNamedVolumeInput.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/Serialization/cXMLDeserializer.h"

namespace streamReaders {

using zebCore::cStringBase;

// A picture of 40 × 30 pixels in one of the file formats.
inline std::string picture(zebImaging::cImageWriter* (*make)(zebIO::cOutputStream*))
{
    zebTypes::tPointer<zebImaging::cDefaultImageFactory<unsigned char>> factory(
        new zebImaging::cDefaultImageFactory<unsigned char>());
    zebImaging::cImage<unsigned char>* image =
        factory->createImage(zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), 40, 30);
    for (int i = 0; i < 40 * 30 * 3; ++i)
        image->getBytes()[i] = static_cast<unsigned char>(i * 7 % 251);
    auto* out = new zebIO::cBufferOutputStream();
    EXPECT_TRUE(make(out)->write(image));
    zebCore::cBuffer<unsigned char>* buffer = out->getBuffer();
    return std::string(reinterpret_cast<const char*>(buffer->getData()), static_cast<std::size_t>(buffer->getSize()));
}

inline zebImaging::cImageWriter* png(zebIO::cOutputStream* out) { return new zebImaging::cPNGImageWriter(out); }
inline zebImaging::cImageWriter* jpeg(zebIO::cOutputStream* out) { return new zebImaging::cJPEGImageWriter(out); }
inline zebImaging::cImageWriter* bmp(zebIO::cOutputStream* out) { return new zebImaging::cBMPImageWriter(out); }

inline std::string bytesOf(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// What a reader is given: its document's stream, and for readers that open their files
// themselves, a producer that has the document under the entry's name with the key.
struct sSource
{
    std::function<zebIO::cInputStream*()> open;
    zebIO::cInputStreamProducer* producer;
    std::string name;
    zebCrypto::cEncryptionKey* key;
};

struct sReader
{
    const char* what;
    std::string name;     // of the entry or file
    std::string document;
    // Bytes after the document that its reader passes over or never reaches (white space after
    // an XML or JSON document, bytes after a picture): with them, a reader that stops early, or
    // takes a failed read for the end, would still have a document.
    std::string filler;
    // Whether the reader reports its failures to error listeners.
    bool reportsErrors;
    // Whether the reader asks for the end after the last byte of its document (and so meets a
    // failure there); the others have every byte they need by then.
    bool readsTheEnd;
    // Reads the document: whether one came back.
    std::function<bool(const sSource&)> read;
};

// A strings table's bytes from a stream: -1 once it has failed, 0 at its end.
inline std::optional<zebPlatform::StringsTable> stringsTableOf(zebIO::cInputStream* stream)
{
    return zebPlatform::readStringsTable([stream](char* buffer, std::size_t size) -> long long {
        const int n = stream->read(reinterpret_cast<unsigned char*>(buffer), static_cast<int>(size));
        return n >= 0 ? n : stream->hasFailed() ? -1 : 0;
    });
}

// The readers read under ReadersFixture, which registers what the deserializer reads.
inline std::vector<sReader> readers()
{
    const std::string text(30000, 'x');
    const std::string spaces(100000, ' ');
    const std::string zeros(100000, '\0');
    std::vector<sReader> list;
    list.push_back({"XML document", "doc.xml", "<?xml version=\"1.0\"?><root><a>1</a><b>" + text + "</b></root>", spaces,
                    true, true, [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(s.open()));
                        return zebTypes::tPointer<zebXML::cDOMDocument>(parser->parse()) != nullptr;
                    }});
    list.push_back({"JSON", "rects.json", R"({"dissection": {"x": 10, "y": 20, "width": 300, "height": 200}, "t": ")" + text + "\"}",
                    spaces, false, true, [](const sSource& s) { return !zebIO::cJSONParser::parse(s.open()).is_null(); }});
    list.push_back({"SerializedObjects", "objects.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SerializedObjects>\n"
                    "  <String namespace=\"Core\" property=\"name\" value=\"" + text + "\"/>\n"
                    "  <Number namespace=\"Core\" template=\"Float\" value=\"1.5\"/>\n</SerializedObjects>\n",
                    spaces, true, true, [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(s.open()));
                        return reader->deserialize() && reader->getResults() != nullptr
                               && reader->getResults()->size() == 2;
                    }});
    list.push_back({"terms", "terms.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnatomicalTermDatabase xml:lang=\"es\">\n"
                    "  <Name>T\xC3\xA9rminos</Name>\n  <Identifier>net.halvane.somadex.test.terms</Identifier>\n"
                    "  <AnatomicalTerms><AnatomicalTerm><Id>1101</Id><Name>" + text + "</Name></AnatomicalTerm>"
                    "</AnatomicalTerms>\n</AnatomicalTermDatabase>\n",
                    spaces, true, true, [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(s.open()));
                        if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() != 1)
                            return false;
                        auto* terms = dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(
                            reader->getResults()->get(0)->getObject());
                        return terms != nullptr && terms->getAnatomicalTerm(1101) != nullptr;
                    }});
    list.push_back({"strings table", "Localizable.strings",
                    "/* Texts */\n\"325\" = \"Músculos\";\n\"t\" = \"" + text + "\";\n\"326\" = \"Huesos\";\n", spaces,
                    false, true, [](const sSource& s) {
                        zebTypes::tPointer<zebIO::cInputStream> stream(s.open());
                        const std::optional<zebPlatform::StringsTable> table = stringsTableOf(stream.get());
                        return table && table->entries.size() == 3 && table->badLines.empty();
                    }});
    list.push_back({"PNG image", "p.png", picture(&png), zeros, false, false, [](const sSource& s) {
                        return zebImaging::cPNGImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"JPEG image", "p.jpg", picture(&jpeg), zeros, false, false, [](const sSource& s) {
                        return zebImaging::cJPEGImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"BMP image", "p.bmp", picture(&bmp), zeros, false, false, [](const sSource& s) {
                        return zebImaging::cBMPImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"volume", "labels.vbbv", bytesOf(hostileVolumes::goodLabels(false)[0]), "", true, true,
                    [](const sSource& s) {
                        using zebImaging::cNamedVolumeInput;
                        zebTypes::tPointer<zebImaging::cMBVVolume> volume(new zebImaging::cMBVVolume());
                        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY, s.producer);
                        volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(cStringBase(s.name)));
                        volume->setPropertyValue(cNamedVolumeInput::ENCRYPTION_KEY_PROPERTY, s.key);
                        return volume->readHeader() && volume->getDimension().x == 20;
                    }});
    std::string records;
    for (int i = 0; i < 20000; ++i)
        records += std::string("\x01\x00\x05\x00\x34\x12", 6); // one layer: identifier 5, colour 0x1234
    list.push_back({"rendered angle", "000.bin", records, "", true, false, [](const sSource& s) {
                        zebTypes::tPointer<zebImaging::cRenderedAngle> angle(new zebImaging::cRenderedAngle());
                        angle->setBigEndian(new zebCore::cBoolean(false));
                        angle->setHeaderLength(new zebCore::cNumber<int>(0));
                        zebTypes::tPointer<zebIO::cInputStream> stream(s.open());
                        angle->readSamples(stream.get());
                        // Any buffer at all is a value: part of a stream must not pass for it.
                        return angle->getData() != nullptr;
                    }});
    soundfixtures::WaveOptions wave;
    wave.frames = 4000;
    list.push_back({"audio", "17.wav", bytesOf(soundfixtures::wave(wave).data), "", false, false, [](const sSource& s) {
                        auto* player = dynamic_cast<zebUtilities::cNativeSoundPlayerWaveform*>(
                            zebUtilities::cNativeSoundPlayerProducer::createSoundPlayer(
                                zebUtilities::cAudioFormatType::WAV_AUDIO_FORMAT));
                        player->setInputStream(s.open());
                        player->play();
                        return player->hasSound();
                    }});
    return list;
}

// A folder of the test's own; the errors of every reader go to `errors`, sounds to a silent
// output, and the deserializer knows the terms database.
class ReadersFixture : public ioTest::FolderFixture
{
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        zebPlatform::SoundOutput::setShared(&output);
        zebCore::cErrorProducer::setDefaultErrorListener(&errors);
        static const bool registered = [] {
            zebXML::cXMLDeserializer::registerHandler(new zebSomadex::cAnatomicalTermDatabaseXMLDeserializerHandler());
            zebXML::cXMLDeserializer::registerDefaultHandlers();
            return true;
        }();
        (void)registered;
    }
    void TearDown() override
    {
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
        FolderFixture::TearDown();
        zebPlatform::SoundOutput::setShared(nullptr);
    }

    zebPlatform::SilentSoundOutput output{[] { return std::chrono::nanoseconds(0); }};
    errorRecord::cErrorRecorder errors;
};

} // namespace streamReaders
