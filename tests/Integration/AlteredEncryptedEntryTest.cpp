// Every reader of streams, reading its document from an AES-encrypted entry of an archive made
// by 7z, with one byte of the entry's encrypted data altered: an error reaches the error
// listeners and no document, image or value comes back. The same archive unaltered reads.
// (Strings tables are not read from streams: the platform reads them from the bundle.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/support/ErrorRecorder.h"
#include "Crypto/cEncryptionKey.h"
#include "Datasets/Scenes/cRenderedAngle.h"
#include "IO/JSON/cJSONParser.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Zip/cZipFile.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/cBMPImageReader.h"
#include "Imaging/Files/cBMPImageWriter.h"
#include "Imaging/Files/cJPEGImageReader.h"
#include "Imaging/Files/cJPEGImageWriter.h"
#include "Imaging/Files/cPNGImageReader.h"
#include "Imaging/Files/cPNGImageWriter.h"
#include "Imaging/Images/cImageFactory.h"
#include "Imaging/support/HostileVolumes.h"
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

namespace {

using zebCore::cStringBase;
namespace fs = std::filesystem;

const char* const PASSWORD = "Pa55word";

bool haveSevenZip()
{
    return std::system("command -v 7z >/dev/null 2>&1") == 0;
}

// A picture of 40 × 30 pixels in one of the file formats.
std::string picture(zebImaging::cImageWriter* (*make)(zebIO::cOutputStream*))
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

zebImaging::cImageWriter* png(zebIO::cOutputStream* out) { return new zebImaging::cPNGImageWriter(out); }
zebImaging::cImageWriter* jpeg(zebIO::cOutputStream* out) { return new zebImaging::cJPEGImageWriter(out); }
zebImaging::cImageWriter* bmp(zebIO::cOutputStream* out) { return new zebImaging::cBMPImageWriter(out); }

std::string bytesOf(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// What a reader is given: the archive, the entry's name and the key.
struct sSource
{
    zebIO::cZipFile* zip;
    std::string name;
    zebCrypto::cEncryptionKey* key;

    zebIO::cInputStream* open() const
    {
        return zip->getInputStream(zip->findEntry(zebIO::cPath(cStringBase(name))), key);
    }
};

struct sReader
{
    const char* what;
    std::string name;    // of the entry
    std::string content; // the document
    // Reads the document: whether one came back.
    std::function<bool(const sSource&)> read;
};

// Documents are followed by filler their readers pass over or never reach (white space after
// an XML or JSON document, bytes after a picture): a reader that stops early, or takes a
// failed read for the end, would still have a document.
const std::string TEXT(30000, 'x');
const std::string SPACES(100000, ' ');
const std::string ZEROS(100000, '\0');

std::vector<sReader> readers()
{
    std::vector<sReader> list;
    list.push_back({"XML document", "doc.xml", "<?xml version=\"1.0\"?><root><a>1</a><b>" + TEXT + "</b></root>" + SPACES,
                    [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(s.open()));
                        return zebTypes::tPointer<zebXML::cDOMDocument>(parser->parse()) != nullptr;
                    }});
    list.push_back({"JSON", "rects.json", R"({"dissection": {"x": 10, "y": 20, "width": 300, "height": 200}, "t": ")" + TEXT + "\"}" + SPACES,
                    [](const sSource& s) { return !zebIO::cJSONParser::parse(s.open()).is_null(); }});
    list.push_back({"SerializedObjects", "objects.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SerializedObjects>\n"
                    "  <String namespace=\"Core\" property=\"name\" value=\"" + TEXT + "\"/>\n"
                    "  <Number namespace=\"Core\" template=\"Float\" value=\"1.5\"/>\n</SerializedObjects>\n" + SPACES,
                    [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(s.open()));
                        return reader->deserialize() && reader->getResults() != nullptr
                               && reader->getResults()->size() == 2;
                    }});
    list.push_back({"terms", "terms.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnatomicalTermDatabase xml:lang=\"es\">\n"
                    "  <Name>T\xC3\xA9rminos</Name>\n  <Identifier>net.halvane.somadex.test.terms</Identifier>\n"
                    "  <AnatomicalTerms><AnatomicalTerm><Id>1101</Id><Name>" + TEXT + "</Name></AnatomicalTerm>"
                    "</AnatomicalTerms>\n</AnatomicalTermDatabase>\n" + SPACES,
                    [](const sSource& s) {
                        zebTypes::tPointer<zebXML::cXMLDeserializer> reader(new zebXML::cXMLDeserializer(s.open()));
                        if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() != 1)
                            return false;
                        auto* terms = dynamic_cast<zebSomadex::cAnatomicalTermDatabase*>(
                            reader->getResults()->get(0)->getObject());
                        return terms != nullptr && terms->getAnatomicalTerm(1101) != nullptr;
                    }});
    list.push_back({"PNG image", "p.png", picture(&png) + ZEROS, [](const sSource& s) {
                        return zebImaging::cPNGImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"JPEG image", "p.jpg", picture(&jpeg) + ZEROS, [](const sSource& s) {
                        return zebImaging::cJPEGImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"BMP image", "p.bmp", picture(&bmp) + ZEROS, [](const sSource& s) {
                        return zebImaging::cBMPImageReader(s.open(), nullptr).read() != nullptr;
                    }});
    list.push_back({"volume", "labels.vbbv", bytesOf(hostileVolumes::goodLabels(false)[0]), [](const sSource& s) {
                        using zebImaging::cNamedVolumeInput;
                        zebTypes::tPointer<zebImaging::cMBVVolume> volume(new zebImaging::cMBVVolume());
                        volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY,
                                                 s.zip->createInputStreamProducer());
                        volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(cStringBase(s.name)));
                        volume->setPropertyValue(cNamedVolumeInput::ENCRYPTION_KEY_PROPERTY, s.key);
                        return volume->readHeader() && volume->getDimension().x == 20;
                    }});
    std::string records;
    for (int i = 0; i < 20000; ++i)
        records += std::string("\x01\x00\x05\x00\x34\x12", 6); // one layer: identifier 5, colour 0x1234
    list.push_back({"rendered angle", "000.bin", records, [](const sSource& s) {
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
    list.push_back({"audio", "17.wav", bytesOf(soundfixtures::wave(wave).data), [](const sSource& s) {
                        auto* player = dynamic_cast<zebUtilities::cNativeSoundPlayerWaveform*>(
                            zebUtilities::cNativeSoundPlayerProducer::createSoundPlayer(
                                zebUtilities::cAudioFormatType::WAV_AUDIO_FORMAT));
                        player->setInputStream(s.open());
                        player->play();
                        return player->hasSound();
                    }});
    return list;
}

class AlteredEncryptedEntryTest : public ioTest::FolderFixture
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

    // The archive 7z makes of the one file, stored or deflated, AES-256 with the password.
    std::string sevenZip(const std::string& name, const std::string& content, bool stored)
    {
        write("src/" + name, content);
        const std::string archive = path("made.zip");
        fs::remove(archive);
        const std::string command = "cd '" + path("src") + "' && 7z a -bd -tzip -mx=" + (stored ? "0" : "5")
                                    + " -mem=AES256 -p" + PASSWORD + " '" + archive + "' '" + name + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        fs::remove(folder / "src" / name);
        return ioTest::readFile(archive);
    }

    zebPlatform::SilentSoundOutput output{[] { return std::chrono::nanoseconds(0); }};
    errorRecord::cErrorRecorder errors;
};

} // namespace

TEST_F(AlteredEncryptedEntryTest, EveryReaderGivesAnErrorAndNoDocument)
{
    if (!haveSevenZip())
        GTEST_SKIP() << "7z (p7zip-full, scripts/packages) is needed";
    zebTypes::tPointer<zebCrypto::cEncryptionKey> key(new zebCrypto::cEncryptionKey());
    key->setKey(cStringBase(PASSWORD));
    int archive = 0;
    for (const sReader& reader : readers())
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(std::string(reader.what) + (stored ? ", stored" : ", deflated"));
            zebCore::cMemoryManager::getInstance()->recyclePool();
            const std::string good = sevenZip(reader.name, reader.content, stored);
            ASSERT_FALSE(good.empty());
            const std::string goodName = "good" + std::to_string(archive) + ".zip";
            const std::string badName = "bad" + std::to_string(archive++) + ".zip";
            write(goodName, good);
            errors.messages.clear();
            auto* goodZip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(cStringBase(path(goodName)))));
            ASSERT_TRUE(goodZip->isZipArchive());
            zebIO::cZipEntry* entry = goodZip->findEntry(zebIO::cPath(cStringBase(reader.name)));
            ASSERT_NE(entry, nullptr);
            ASSERT_EQ(entry->getAESStrength(), 3);
            EXPECT_TRUE(reader.read({goodZip, reader.name, key.get()}));
            EXPECT_TRUE(errors.messages.empty()) << errors.messages[0];

            // One byte an eighth into the encrypted data (after the local header, its name and
            // extra field, 16 bytes of salt and 2 of password verifier): in the text of the
            // documents, among the filler bytes after the pictures.
            const auto u16 = [&](std::size_t at) {
                return static_cast<std::size_t>(static_cast<unsigned char>(good[at]))
                       | static_cast<std::size_t>(static_cast<unsigned char>(good[at + 1])) << 8;
            };
            const std::size_t data = 30 + u16(26) + u16(28) + 18;
            const std::size_t payload = static_cast<std::size_t>(entry->getCompressedSize()) - 18 - 10;
            std::string bad = good;
            bad[data + payload / 8] = static_cast<char>(bad[data + payload / 8] ^ 0x01);
            write(badName, bad);
            errors.messages.clear();
            auto* badZip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(cStringBase(path(badName)))));
            ASSERT_TRUE(badZip->isZipArchive());
            EXPECT_FALSE(reader.read({badZip, reader.name, key.get()}));
            EXPECT_TRUE(errors.saw("authentication code")) << ::testing::PrintToString(errors.messages);
        }
}
