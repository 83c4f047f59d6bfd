/*
 * Checks cZipFile against archives made by the zip and 7z tools, by the test writer and from fixed
 * bytes. The bytes are written to the fixture folder and opened, and entries are then read through
 * streams, random access sources or input stream producers. Failures are watched from two sides:
 * the results of the calls, and the messages gathered by the recorder that SetUp installs as the
 * default error listener. Most in-memory archives share the file name fixture.zip, so opening the
 * next one replaces the file under the previous one. Damage is placed by computed offsets, which
 * depend on the length of the entry's name.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Core/Objects/tPointer.h"
#include "Core/support/ErrorRecorder.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Producers/cNamedInput.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cInOut.h"
#include "IO/Zip/cZipEntryInputStream.h"
#include "IO/Zip/cZipFile.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"
#include "IO/support/ZipWriter.h"
#include "support/RunProgram.h"

using namespace zebIO;
using zebCore::cStringBase;
using ioTest::readAll;
namespace fs = std::filesystem;

namespace {

// Tests work with raw pointers from these helpers and do not delete them. A key needed for several
// calls is held in a tPointer instead, so that it lasts as long as the calls that use it.
class ZipTest : public ioTest::FolderFixture
{
protected:
    void SetUp() override
    {
        // The recorder must be installed before a test builds a cZipFile, because opening and
        // parsing happen in the constructor and its errors have no other way to the test.
        FolderFixture::SetUp();
        // Errors of an archive's construction reach the default listener.
        zebCore::cErrorProducer::setDefaultErrorListener(&errors);
    }
    void TearDown() override
    {
        // The default listener is global while the recorder is a member of this fixture. It has to
        // be unhooked here, before the member is destroyed, or a later error would be sent to a
        // dead object.
        zebCore::cErrorProducer::setDefaultErrorListener(nullptr);
        FolderFixture::TearDown();
    }
    cZipFile* open(const std::string& name)
    {
        return new cZipFile(cFile(cUNCPath(cStringBase(path(name)))));
    }
    // Writes under one fixed name, which the tests that alter or shorten the file on disk rely on.
    // An archive from an earlier call must not be read after a new call, as its file then holds
    // other bytes.
    cZipFile* openBytes(const std::string& bytes)
    {
        write("fixture.zip", bytes);
        return open("fixture.zip");
    }
    static zebCrypto::cEncryptionKey* key(const std::string& password)
    {
        auto* made = new zebCrypto::cEncryptionKey();
        made->setKey(cStringBase(password));
        return made;
    }
    // Reads the entry in 16 KiB pieces, as stream copies do; ok false when any read failed.
    static std::string readInPieces(cInputStream* stream, bool& ok)
    {
        cBufferOutputStream out;
        // A negative count from the copy means a failed read. The bytes gathered before the
        // failure are still returned, so a caller can check how much was handed out.
        ok = cInOut::copy(stream, &out) >= 0;
        zebCore::cBuffer<unsigned char>* buffer = out.getBuffer();
        return std::string(reinterpret_cast<const char*>(buffer->getData()), static_cast<std::size_t>(buffer->getSize()));
    }

    errorRecord::cErrorRecorder errors;
};

// Asks the shell whether it can find the program: "command -v" exits with 0 when it can, and its
// output is discarded. The name is pasted into the command, so pass a plain tool name.
bool haveTool(const char* name)
{
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace

// Archives made by the real tools read back byte for byte.
TEST_F(ZipTest, ArchivesOfTheCommonToolsReadBackExactly)
{
    if (!haveTool("zip") || !haveTool("7z"))
        GTEST_SKIP() << "zip and 7z (scripts/packages) are needed";
    // Each file covers a different case: a long run that compresses well, noise that hardly
    // compresses, no data at all, a nested path, and a name with a non-ASCII letter in UTF-8.
    const std::map<std::string, std::string> files = {
        {"text.txt", std::string(50000, 'a') + "tail"},
        {"noise.bin", ioTest::noise(300000, 21)},
        {"empty.txt", ""},
        {"sub/deeper/x.xml", "<x>1</x>"},
        {"caf\xC3\xA9.txt", "accent"},
    };
    for (const auto& [name, content] : files)
        write("src/" + name, content);
    const std::string src = path("src");
    // Each tool run in the folder, its archive beside it.
    struct sTool
    {
        std::string archive;
        std::vector<std::string> arguments;
        std::string password;
    };
    // The tools run inside src and write to "../", so an archive does not pack itself and lands
    // where open() looks for it. Unencrypted archives come first, and the message count at the end
    // of the loop depends on that order.
    const sTool tools[] = {
        {"infozip-deflated.zip", {"zip", "-q", "-r", "../infozip-deflated.zip", "."}, ""},
        {"infozip-stored.zip", {"zip", "-q", "-0", "-r", "../infozip-stored.zip", "."}, ""},
        {"7z-stored.zip", {"7z", "a", "-bd", "-tzip", "-mx=0", "../7z-stored.zip", "."}, ""},
        {"7z-deflated.zip", {"7z", "a", "-bd", "-tzip", "-mx=5", "../7z-deflated.zip", "."}, ""},
        {"7z-aes128.zip", {"7z", "a", "-bd", "-tzip", "-mx=5", "-mem=AES128", "-pS3cr3t", "../7z-aes128.zip", "."}, "S3cr3t"},
        {"7z-aes256.zip", {"7z", "a", "-bd", "-tzip", "-mx=5", "-mem=AES256", "-pS3cr3t", "../7z-aes256.zip", "."}, "S3cr3t"},
        {"7z-aes256-stored.zip",
         {"7z", "a", "-bd", "-tzip", "-mx=0", "-mem=AES256", "-pS3cr3t", "../7z-aes256-stored.zip", "."},
         "S3cr3t"},
    };
    for (const sTool& tool : tools) {
        SCOPED_TRACE(tool.archive);
        ASSERT_EQ(zebTest::runProgram(tool.arguments, {.folder = src, .output = "/dev/null"}), 0);
        cZipFile* zip = open(tool.archive);
        ASSERT_TRUE(zip->isZipArchive()) << zip->getProblem();
        for (const auto& [name, content] : files) {
            SCOPED_TRACE(name);
            cZipEntry* entry = zip->findEntry(cPath(cStringBase(name)));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->getUncompressedSize(), content.size());
            // Held for the rest of the round, since the same key object is passed to both stream
            // opens and to the random access open.
            zebTypes::tPointer<zebCrypto::cEncryptionKey> password = tool.password.empty() ? nullptr : key(tool.password);
            // The two refusals are asked only of entries with content. An empty entry just has to
            // read back as empty when the key is given.
            if (!tool.password.empty() && !content.empty()) {
                EXPECT_EQ(zip->getInputStream(entry), nullptr); // no key
                EXPECT_EQ(zip->getInputStream(entry, key("wrong")), nullptr);
            }
            bool ok = false;
            EXPECT_EQ(readAll(zip->getInputStream(entry, password.get()), &ok), content);
            EXPECT_TRUE(ok);
            EXPECT_EQ(readInPieces(zip->getInputStream(entry, password.get()), ok), content);
            EXPECT_TRUE(ok);
            // Only stored entries are tried here, encrypted or not, because their bytes sit in the
            // archive at a fixed distance from the start of the data. The size must match before
            // any offset is used.
            if (entry->getMethod() == cZipEntry::STORED) {
                std::shared_ptr<cRandomAccessSource> source = zip->openRandomAccess(entry, password.get());
                ASSERT_TRUE(source);
                ASSERT_EQ(source->size(), content.size());
                // Of the files above, only text.txt and noise.bin are long enough. For noise.bin
                // the read starts at 300000 / 2 = 150000, far from both ends, so it shows that an
                // offset is honoured.
                if (content.size() > 100) {
                    std::string middle(100, '\0');
                    ASSERT_TRUE(source->readAt(content.size() / 2, middle.data(), 100));
                    EXPECT_EQ(middle, content.substr(content.size() / 2, 100));
                }
            }
        }
        // Folder entries (Info-ZIP writes them) end with "/" and have no file name.
        for (int i = 0; i < zip->getEntries()->size(); ++i) {
            cZipEntry* entry = zip->getEntries()->get(i);
            if (entry->isDirectory()) {
                EXPECT_EQ(entry->getFilename(), "");
            }
        }
        // Messages are not cleared between tools, so this demands silence up to the first
        // encrypted archive. After that the refused opens add theirs: 4 files with content x 2
        // refusals x 3 archives = 24 refused opens, well below the 100 allowed.
        EXPECT_TRUE(errors.messages.size() <= (tool.password.empty() ? 0u : 100u));
    }
    EXPECT_TRUE(errors.saw("the key is wrong"));
    EXPECT_TRUE(errors.saw("no key was given"));
}

// Covers three ways to reach an entry: directly by name, through a producer made by the archive,
// and through a producer chosen by the factory from a location. The final check that no message
// was recorded covers the misses too, so looking for something absent must stay silent.
TEST_F(ZipTest, EntriesAreFoundByNameAndFolderIgnoringCase)
{
    cZipFile* zip = openBytes(ioTest::makeZip({{"Sounds/17.WAV", "wave"}, {"Lesson.xml", "<l/>"}, {"dir/", ""}}));
    ASSERT_TRUE(zip->isZipArchive());
    ASSERT_EQ(zip->getEntries()->size(), 3);
    EXPECT_EQ(zip->getEntries()->get(0)->getName(), "Sounds/17.WAV");
    EXPECT_EQ(zip->findEntry(cStringBase("17.wav"), cPath(cStringBase("sounds"))), zip->getEntries()->get(0));
    EXPECT_EQ(zip->findEntry(cStringBase("lesson.XML"), cPath()), zip->getEntries()->get(1));
    // An empty folder path means the root of the archive, not any folder, so a file that lies in
    // "Sounds/" is not found.
    EXPECT_EQ(zip->findEntry(cStringBase("17.wav"), cPath()), nullptr);
    cZipEntry* folder = zip->getEntries()->get(2);
    EXPECT_TRUE(folder->isDirectory());
    EXPECT_EQ(folder->getFolderPath().toString(), "dir/");
    EXPECT_EQ(zip->getEntries()->get(0)->getFolderPath().toString(), "Sounds/");
    EXPECT_EQ(zip->getEntries()->get(0)->getFilename(), "17.WAV");
    EXPECT_EQ(zip->getInputStream(nullptr), nullptr);
    // An entry that does not belong to this archive is refused just as a null one is, with a null
    // stream and no error message.
    cZipEntry stranger;
    EXPECT_EQ(zip->getInputStream(&stranger), nullptr);

    // The producer names entries relative to the archive, and by absolute "file" location.
    cZipFileInputStreamProducer* producer = zip->createInputStreamProducer();
    EXPECT_TRUE(producer->exists(cURI(cStringBase("lesson.xml"))));
    // The last part of the name matches an entry, but the path climbs out of the archive, so it
    // must not be resolved to that entry.
    EXPECT_FALSE(producer->exists(cURI(cStringBase("../lesson.xml"))));
    EXPECT_EQ(readAll(producer->openInputStream(cURI(cStringBase("sounds/17.wav")))), "wave");
    EXPECT_EQ(readAll(producer->openInputStream(cURI(cStringBase("file://" + path("fixture.zip") + "/Sounds/17.wav")))),
              "wave");
    // A location ending in "/" gives a producer for that folder, and names passed to it are then
    // relative to "Sounds/" rather than to the root.
    cInputStreamProducer* sounds = producer->getProducer(cURI(cStringBase("Sounds/")));
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(readAll(sounds->openInputStream(cURI(cStringBase("17.wav")))), "wave");
    EXPECT_EQ(producer->getClass()->getProperty(cStringBase("encryption key")), cZipFileInputStreamProducer::ENCRYPTION_KEY_PROPERTY);

    // The factory routes locations through archives by a ".zip" component only.
    cInputStreamProducer* routed = nullptr;
    ASSERT_TRUE(cInputStreamProducerFactory::createInputStreamProducer(
        cURI(cStringBase("file://" + path("fixture.zip") + "/Sounds/17.wav")), routed));
    ASSERT_NE(dynamic_cast<cZipFileInputStreamProducer*>(routed), nullptr);
    // The routed producer already stands in the folder of the location it was made from, so the
    // bare file name is enough.
    EXPECT_EQ(readAll(routed->openInputStream(cURI(cStringBase("17.wav")))), "wave");
    // The folder name contains ".zip" in its middle but does not end with it. A plain substring
    // search would wrongly take this folder for an archive.
    write("a.zipped/x.xml", "plain");
    ASSERT_TRUE(cInputStreamProducerFactory::createInputStreamProducer(
        cURI(cStringBase("file://" + path("a.zipped/x.xml"))), routed));
    EXPECT_EQ(dynamic_cast<cZipFileInputStreamProducer*>(routed), nullptr);
    EXPECT_EQ(readAll(routed->openInputStream(cURI(cStringBase("x.xml")))), "plain");
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ZipTest, AesEntriesOfBothVersionsAndEveryStrength)
{
    // The first half does not compress and the second half is one long run, so the deflated
    // entries contain both kinds of data. The change from one to the other at 70000 is used below.
    const std::string data = ioTest::noise(70000, 5) + std::string(70000, 'z');
    std::vector<ioTest::ZipEntrySpec> specs;
    // Makes 3 strengths x 2 versions x 2 methods = 12 entries. The name spells the combination:
    // "e310" is strength 3, version 1, method 0 (stored), and "e318" is the same but deflated.
    for (int strength = 1; strength <= 3; ++strength)
        for (int version = 1; version <= 2; ++version)
            for (int method : {0, 8}) {
                ioTest::ZipEntrySpec spec;
                spec.name = "e" + std::to_string(strength) + std::to_string(version) + std::to_string(method);
                spec.data = data;
                spec.method = method;
                spec.aesStrength = strength;
                spec.aesVersion = version;
                spec.password = "pa55";
                specs.push_back(spec);
            }
    cZipFile* zip = openBytes(ioTest::makeZip(specs));
    ASSERT_TRUE(zip->isZipArchive());
    for (int i = 0; i < zip->getEntries()->size(); ++i) {
        cZipEntry* entry = zip->getEntries()->get(i);
        SCOPED_TRACE(entry->getName().toStdString());
        bool ok = false;
        EXPECT_EQ(readAll(zip->getInputStream(entry, key("pa55")), &ok), data);
        EXPECT_TRUE(ok);
    }
    // Must stay ahead of the open without a key below, since that one is meant to be refused.
    EXPECT_TRUE(errors.messages.empty());

    // Through a named input: the key goes with the open call, the shared producer keeps none.
    cZipFileInputStreamProducer* producer = zip->createInputStreamProducer();
    auto* input = new cNamedInput();
    input->setInputStreamProducer(producer);
    input->setName(cStringBase("e310"));
    EXPECT_EQ(input->openInputStream(), nullptr);
    input->setEncryptionKey(key("pa55"));
    EXPECT_EQ(readAll(input->openInputStream()), data);
    // A key left behind in the producer would also open entries for other users of the same
    // producer, so the key of the named input must not stick to it.
    EXPECT_EQ(producer->getEncryptionKey(), nullptr);
    std::shared_ptr<cRandomAccessSource> source = input->openRandomAccess(); // stored AES: decrypted on demand
    ASSERT_TRUE(source);
    // No mapping can be offered, because the plain bytes do not exist in the file.
    EXPECT_EQ(source->mapped(), nullptr);
    std::string piece(5000, '\0');
    // Reads 66000 to 70999, across the point at 70000 where the noise gives way to the run of "z".
    ASSERT_TRUE(source->readAt(66000, piece.data(), piece.size()));
    EXPECT_EQ(piece, data.substr(66000, 5000));
    input->setName(cStringBase("e318")); // deflated: read once into memory
    source = input->openRandomAccess();
    ASSERT_TRUE(source);
    ASSERT_NE(source->mapped(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(source->mapped()), source->size()), data);
    // The producer's own key serves callers that give none.
    producer->setPropertyValue(cZipFileInputStreamProducer::ENCRYPTION_KEY_PROPERTY, key("pa55"));
    EXPECT_EQ(readAll(producer->openInputStream(cURI(cStringBase("e120")))), data);
}

// Damaged and hostile archives: each gives a clear error and never hands on wrong bytes.
TEST_F(ZipTest, HostileArchives)
{
    using ioTest::ZipEntrySpec;
    // 40000 bytes: half compress to almost nothing and half hardly at all, so the deflated entry
    // still has some 20000 bytes in which damage can be placed.
    const std::string data = std::string(20000, 'q') + ioTest::noise(20000, 8);
    auto spec = [&](int method) {
        ZipEntrySpec e;
        e.name = "x.bin";
        e.data = data;
        e.method = method;
        return e;
    };
    // Built on spec, so encrypted entries keep the same five-letter name and the offset arithmetic
    // below holds for them too.
    auto aes = [&](int method, int version) {
        ZipEntrySpec e = spec(method);
        e.aesStrength = 3;
        e.aesVersion = version;
        e.password = "good";
        return e;
    };
    // Works on a copy and returns it, so the shared archives stay intact for the other cases. A
    // negative position counts back from the end: -1 is the last byte. XOR with a non-zero mask is
    // certain to change the byte.
    auto flip = [](std::string bytes, long long at) {
        bytes[static_cast<std::size_t>(at < 0 ? static_cast<long long>(bytes.size()) + at : at)] ^= 0x55;
        return bytes;
    };
    const std::string plain = ioTest::makeZip({spec(8)});
    const std::size_t dataStart = 30 + 5;
    ZipEntrySpec bomb = spec(8);
    bomb.data = std::string(50 << 20, '\0'); // 50 MB of zeros in about 50 KB
    // The reader has to stop at the declared 1000 bytes instead of inflating all 50 MB. The size
    // check in the loop below would show it if more were handed out.
    bomb.declaredSize = 1000;
    const std::string bombArchive = ioTest::makeZip({bomb});
    ZipEntrySpec liar = spec(8);
    // The data really inflates to 40000 bytes, so the stream ends 10000 short and the failure can
    // show only at the end.
    liar.declaredSize = 50000; // less data comes out than declared
    ZipEntrySpec badCRC = spec(0);
    badCRC.crc = 1234;
    ZipEntrySpec badCRCDeflated = spec(8);
    badCRCDeflated.crc = 1234;
    ZipEntrySpec oversize = spec(8);
    // Just below 0xFFFFFFFF, the value that refers a reader to a ZIP64 field, so it is taken as a
    // real size. Deflate expands at most about 1032 times, so some 20000 bytes could give about 20
    // MB, not 4 GB.
    oversize.declaredSize = 0xFFFFFFF0; // far beyond what its data can hold
    ZipEntrySpec outside = spec(0);
    // Both headers get the same false size, so that the check against the file's length has to
    // catch it and not the comparison of the two headers.
    outside.centralCompressedSize = 50000000;
    outside.localCompressedSize = 50000000;
    ZipEntrySpec mismatch = spec(0);
    // Only the local header is changed here. The central one keeps the true size, so the two
    // differ.
    mismatch.localCompressedSize = 10;
    ZipEntrySpec bzip = spec(0);
    bzip.methodOverride = 12;
    ZipEntrySpec traditional = spec(0);
    // Bit 0 of the flags marks an entry as encrypted. Without AES details beside it, that means
    // the traditional scheme.
    traditional.flags = 1;
    ZipEntrySpec nul = spec(0);
    // The length is given because a string built from the literal alone would end at the NUL and
    // leave just "a".
    nul.name = std::string("a\0b", 3);
    const std::string aesArchive = ioTest::makeZip({aes(8, 2)});

    // Gives the stage at which a case has to fail. With archive false the file itself is rejected;
    // with opens false the archive is read but the entry is refused; with both true the fault
    // shows only while reading. For example, the CRC cases must open, since a checksum is known
    // only after the last byte.
    struct sCase
    {
        const char* what;
        std::string bytes;
        const char* password;
        bool archive;      // read as an archive
        const char* error; // part of the error message; null: none expected
        bool opens;        // the entry opens (its reads then fail)
    };
    // Offsets are sums of ZIP field sizes. The damaged code lies 22 + 46 + 5 + 11 + 1 = 85 bytes
    // from the end: end record, central header, name, AES field, then the last byte of the code.
    // The damaged AES data lies 35 + 11 + 16 + 2 + 100 = 164 bytes from the start, 100 bytes into
    // the encrypted data.
    const sCase cases[] = {
        {"plain archive (control)", plain, "", true, nullptr, true},
        {"not an archive", "just some text, no archive at all", "", false, nullptr, false},
        {"empty file", "", "", false, nullptr, false},
        {"truncated (end cut off)", plain.substr(0, plain.size() / 2), "", false, "cut short", false},
        {"truncated (data cut, directory kept)", plain.substr(0, 100) + plain.substr(plain.size() - 63), "", false,
         "directory", false},
        {"damaged compressed data", flip(plain, static_cast<long long>(dataStart) + 40), "", true, "", true},
        {"CRC mismatch, stored", ioTest::makeZip({badCRC}), "", true, "CRC-32 does not match", true},
        {"CRC mismatch, deflated", ioTest::makeZip({badCRCDeflated}), "", true, "CRC-32 does not match", true},
        {"inflates beyond its declared size", bombArchive, "", true, "beyond its declared size", true},
        {"data shorter than declared", ioTest::makeZip({liar}), "", true, "shorter than its declared size", true},
        {"declared size beyond its data", ioTest::makeZip({oversize}), "", true, "more than its data can hold", false},
        {"sizes beyond the file", ioTest::makeZip({outside}), "", true, "outside the archive", false},
        {"local and central headers disagree", ioTest::makeZip({mismatch}), "", true, "disagrees", false},
        {"unsupported method", ioTest::makeZip({bzip}), "", true, "not supported", false},
        {"traditional encryption", ioTest::makeZip({traditional}), "", true, "encryption that is not supported", false},
        {"NUL in a name", ioTest::makeZip({nul}), "", true, "NUL", false},
        {"AES, wrong password", aesArchive, "bad", true, "the key is wrong", false},
        {"AES, no password", aesArchive, "", true, "no key was given", false},
        {"AES, damaged code", flip(aesArchive, -(22 + 46 + 5 + 11 + 1)), "good", true, "authentication code", true},
        {"AES, damaged data", flip(aesArchive, static_cast<long long>(dataStart) + 11 + 16 + 2 + 100), "good", true,
         "", true},
        {"AE-1 CRC mismatch", [&] {
             ZipEntrySpec e = aes(0, 1);
             e.crc = 99;
             return ioTest::makeZip({e});
         }(),
         "good", true, "CRC-32 does not match", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        errors.messages.clear();
        // The cases hold only strings and flags, so recycling the pool between rounds takes away
        // nothing that a later round needs.
        zebCore::cMemoryManager::getInstance()->recyclePool();
        cZipFile* zip = openBytes(c.bytes);
        EXPECT_EQ(zip->isZipArchive(), c.archive) << zip->getProblem();
        if (!c.archive) {
            // A rejected file must offer no entries at all, not even those parsed before the fault
            // was found.
            EXPECT_EQ(zip->getEntries()->size(), 0);
            if (c.error != nullptr)
                EXPECT_TRUE(errors.saw(c.error)) << (errors.messages.empty() ? "" : errors.messages[0]);
            else
                EXPECT_TRUE(errors.messages.empty());
            continue;
        }
        // Damage inside an entry must not cost the archive its directory, so the entry is still
        // listed even when it cannot be opened.
        ASSERT_EQ(zip->getEntries()->size(), 1);
        cZipEntry* entry = zip->getEntries()->get(0);
        zebTypes::tPointer<zebCrypto::cEncryptionKey> password = *c.password ? key(c.password) : nullptr;
        cInputStream* stream = zip->getInputStream(entry, password.get());
        EXPECT_EQ(stream != nullptr, c.opens);
        if (stream != nullptr) {
            bool ok = false;
            const std::string got = readAll(stream, &ok);
            bool piecesOk = false;
            // A second stream on the same entry, read in smaller pieces. The checks made at the
            // end of the data have to fire however the caller divides its reads.
            const std::string pieces = readInPieces(zip->getInputStream(entry, password.get()), piecesOk);
            if (c.error == nullptr) {
                EXPECT_TRUE(ok);
                EXPECT_TRUE(piecesOk);
                EXPECT_EQ(got, data);
            } else {
                EXPECT_FALSE(ok); // the read that reached the end failed
                EXPECT_FALSE(piecesOk);
                // Bytes may have been handed out before the failure, but not more than the
                // directory promised: at most 1000 for the archive that inflates too far.
                EXPECT_LE(got.size(), entry->getUncompressedSize());
            }
        }
        if (c.error != nullptr) {
            // Stops the test when nothing was recorded, because the lines below look at the first
            // message.
            ASSERT_FALSE(errors.messages.empty());
            EXPECT_TRUE(errors.saw(c.error)) << errors.messages[0];
            if (zip->getEntries()->size() == 1) {
                // The first message has to name the entry, so that a user with a large archive can
                // tell which one is damaged.
                EXPECT_NE(errors.messages[0].find(zip->getEntries()->get(0)->getName().toStdString()), std::string::npos);
            }
        } else {
            EXPECT_TRUE(errors.messages.empty());
        }
    }
}

// The end record is not at a fixed place in the file: a comment may follow it, and bytes may stand
// in front of the first entry. The reader has to cope with both at once here.
TEST_F(ZipTest, DataBeforeTheArchiveAndCommentsAreAllowed)
{
    std::string bytes = ioTest::makeZip({{"a.txt", "A"}}, std::string(1000, '#'));
    // An archive comment.
    bytes[bytes.size() - 2] = 5;
    // The end record closes with a two-byte comment length, low byte first. Setting its low byte
    // to 5 announces exactly the five letters appended here; any other count would not agree with
    // the file's length.
    bytes += "hello";
    cZipFile* zip = openBytes(bytes);
    ASSERT_TRUE(zip->isZipArchive()) << zip->getProblem();
    EXPECT_EQ(readAll(zip->getInputStream(zip->getEntries()->get(0))), "A");
}

namespace {

// What a writer that streams its input makes ("printf data | zip out.zip -"): ZIP64 end
// records in front of a plain end record whose fields are not saturated.
const std::string STREAMED_ZIP64(
    "\x50\x4b\x03\x04\x2d\x00\x00\x00\x00\x00\xdc\x08\x92\x5d\x63\xf3\xf3\xad\xff\xff\xff\xff\xff\xff"
    "\xff\xff\x01\x00\x14\x00\x2d\x01\x00\x10\x00\x04\x00\x00\x00\x00\x00\x00\x00\x04\x00\x00\x00\x00"
    "\x00\x00\x00\x64\x61\x74\x61\x50\x4b\x01\x02\x1e\x03\x2d\x00\x00\x00\x00\x00\xdc\x08\x92\x5d\x63"
    "\xf3\xf3\xad\x04\x00\x00\x00\x04\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x80"
    "\x11\x00\x00\x00\x00\x2d\x50\x4b\x06\x06\x2c\x00\x00\x00\x00\x00\x00\x00\x1e\x03\x2d\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x2f\x00"
    "\x00\x00\x00\x00\x00\x00\x37\x00\x00\x00\x00\x00\x00\x00\x50\x4b\x06\x07\x00\x00\x00\x00\x66\x00"
    "\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x2f\x00"
    "\x00\x00\x37\x00\x00\x00\x00\x00",
    200);

// An AES entry of the data with the password "good".
ioTest::ZipEntrySpec encryptedSpec(const std::string& name, const std::string& data, int method, int strength)
{
    // The AES version is left at the writer's default. The strength decides the length of the salt
    // (8, 12 or 16 bytes for 1, 2 or 3), which callers that place damage must count in.
    ioTest::ZipEntrySpec spec;
    spec.name = name;
    spec.data = data;
    spec.method = method;
    spec.aesStrength = strength;
    spec.password = "good";
    return spec;
}

// The bytes with the one at offset changed.
std::string altered(std::string bytes, std::size_t at)
{
    // Turns over a single bit, so the length and every other byte stay the same. The offset must
    // lie inside the bytes.
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
}

// Changes one byte of a file in place, as another process writing into it would.
void alterInPlace(const fs::path& path, std::uint64_t at)
{
    // Opening for both reading and writing keeps the file's content and length; writing alone
    // would empty it. The second seek is needed because reading the old byte moved the position
    // on, and a stream needs a seek between a read and a write.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(at));
    const char old = static_cast<char>(file.get());
    file.seekp(static_cast<std::streamoff>(at));
    file.put(static_cast<char>(old ^ 0x20));
}

} // namespace

TEST_F(ZipTest, Zip64EndRecordsAreReadWhereverTheyStand)
{
    struct sCase
    {
        const char* what;
        std::string bytes;
        std::string name;
        std::string content;
    };
    // In the second case 300 bytes are put in front while the offsets stored in the records stay
    // as they were, so the reader has to work out the shift and add it.
    std::vector<sCase> cases = {
        {"streamed, plain fields not saturated", STREAMED_ZIP64, "-", "data"},
        {"streamed, behind a prefix", std::string(300, '#') + STREAMED_ZIP64, "-", "data"},
    };
    // A plain archive whose directory ends in bytes that look like a locator: the plain end
    // record still holds.
    const std::string lookalike = std::string("PK\x06\x07", 4) + "0123456789abcdef";
    // The name is 4 + 16 = 20 bytes, the exact size of a locator, and as the last field of the
    // directory it ends right where the end record begins. A reader that trusted the signature
    // alone would follow it to nonsense offsets.
    cases.push_back({"a locator's signature inside a name", ioTest::makeZip({{lookalike, "named"}}), lookalike, "named"});
    if (haveTool("zip")) {
        const std::string made = path("streamed.zip");
        ASSERT_EQ(zebTest::runProgram({"zip", "-q", made, "-"}, {.input = "piped text"}), 0);
        cases.push_back({"made by zip from a pipe", ioTest::readFile(made), "-", "piped text"});
    }
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        errors.messages.clear();
        cZipFile* zip = openBytes(c.bytes);
        ASSERT_TRUE(zip->isZipArchive()) << zip->getProblem();
        ASSERT_EQ(zip->getEntries()->size(), 1);
        cZipEntry* entry = zip->findEntry(cPath(cStringBase(c.name)));
        ASSERT_NE(entry, nullptr);
        bool ok = false;
        EXPECT_EQ(readAll(zip->getInputStream(entry), &ok), c.content);
        EXPECT_TRUE(ok);
        // Indexing the first message is fine even when the list is empty, as the text after the
        // check is evaluated only when the check fails.
        EXPECT_TRUE(errors.messages.empty()) << errors.messages[0];
    }
    // Saturated plain fields still need the records.
    std::string saturated = STREAMED_ZIP64;
    // The end record takes the last 22 bytes and its final two are the comment length, so the four
    // before them, at size - 6 to size - 3, hold the offset. All ones there mean that the real
    // value is in the ZIP64 record.
    saturated[saturated.size() - 6] = '\xff'; // the directory's offset
    saturated[saturated.size() - 5] = '\xff';
    saturated[saturated.size() - 4] = '\xff';
    saturated[saturated.size() - 3] = '\xff';
    // The 20-byte locator stands right before the 22-byte end record, so it starts at 200 - 22 -
    // 20 = 158, and 160 is the third byte of its signature. With the offset saturated and no
    // locator to follow, the directory cannot be found.
    const std::string noLocator = altered(saturated, 160); // the locator's signature
    cZipFile* zip = openBytes(noLocator);
    EXPECT_FALSE(zip->isZipArchive());
    EXPECT_TRUE(errors.saw("no ZIP64 locator"));
}

// An encrypted entry with one altered byte gives no byte at all: the first read fails.
TEST_F(ZipTest, AnAlteredEncryptedEntryHandsOutNothing)
{
    const std::string data = ioTest::noise(200000, 3);
    // The damage lands at 30 + 5 + 11 + 18 + 500 = 564 when stored and at 150564 when deflated.
    // Noise hardly shrinks, so the later position is still inside the data.
    for (const int method : {0, 8}) {
        SCOPED_TRACE(method);
        // 30 + 5 + 11 bytes of local header, 16 of salt and 2 of verifier, then the data.
        const std::string bytes = altered(ioTest::makeZip({encryptedSpec("x.bin", data, method, 3)}),
                                          30 + 5 + 11 + 18 + 150000 * method / 8 + 500);
        errors.messages.clear();
        cZipFile* zip = openBytes(bytes);
        ASSERT_TRUE(zip->isZipArchive());
        cInputStream* stream = zip->getInputStream(zip->getEntries()->get(0), key("good"));
        ASSERT_NE(stream, nullptr);
        unsigned char first[100];
        // The changed byte lies 500 bytes or more into the data, so these first 100 bytes are
        // themselves undamaged. Refusing them shows that the whole entry is checked before any of
        // it is handed out.
        EXPECT_EQ(stream->read(first, sizeof(first)), -1);
        EXPECT_TRUE(stream->hasFailed());
        EXPECT_LE(stream->available(), 0);
        EXPECT_TRUE(errors.saw("authentication code"));
    }
}

// Beyond the size held in memory an encrypted entry streams: its last read fails.
TEST_F(ZipTest, ALargeAlteredEncryptedEntryFailsAtItsEnd)
{
    // The size is taken from the stream's own limit, so the test stays on the streaming side when
    // that limit is changed.
    const ioTest::ZipEntrySpec spec =
        encryptedSpec("x.bin", ioTest::noise(cZipEntryInputStream::WHOLE_CHECK_LIMIT + 4096, 4), 0, 1);
    // Strength 1 has 8 bytes of salt and 2 of verifier, hence 10 here and not 18. The damage is
    // 1000 bytes into the data, yet it can be noticed only once everything has been read.
    const std::string bytes = altered(ioTest::makeZip({spec}), 30 + 5 + 11 + 10 + 1000);
    cZipFile* zip = openBytes(bytes);
    cInputStream* stream = zip->getInputStream(zip->getEntries()->get(0), key("good"));
    ASSERT_NE(stream, nullptr);
    std::vector<unsigned char> piece(1 << 20);
    long long total = 0;
    int n;
    // The loop ends on 0 as well as on -1, so it cannot tell a normal end from a failure;
    // hasFailed decides that afterwards.
    while ((n = stream->read(piece.data(), static_cast<int>(piece.size()))) > 0)
        total += n;
    EXPECT_TRUE(stream->hasFailed());
    // The failing read must keep back its own bytes, so a caller cannot have received the full
    // length without also seeing the failure.
    EXPECT_LT(total, static_cast<long long>(spec.data.size()));
    EXPECT_TRUE(errors.saw("authentication code"));
}

// Encrypted bytes read again at any offset after the authenticating pass are checked again:
// a byte changed in the file meanwhile fails the read of its block, not the others.
TEST_F(ZipTest, RandomAccessToAnEncryptedEntryChecksWhatItReadsAgain)
{
    const std::string data = ioTest::noise(100000, 6);
    cZipFile* zip = openBytes(ioTest::makeZip({encryptedSpec("x.bin", data, 0, 3)}));
    std::shared_ptr<cRandomAccessSource> source = zip->openRandomAccess(zip->getEntries()->get(0), key("good"));
    ASSERT_TRUE(source);
    std::string piece(100, '\0');
    // Covers 69950 to 70049, which includes the byte at 70000 that is changed next. It has to
    // succeed first, to show that the later failure comes from the change.
    ASSERT_TRUE(source->readAt(69950, piece.data(), piece.size()));
    EXPECT_EQ(piece, data.substr(69950, 100));
    // The entry is stored, so byte 70000 of the data sits at a fixed place in the file: 64 bytes
    // of header, salt and verifier before it, 70064 in all.
    alterInPlace(folder / "fixture.zip", 30 + 5 + 11 + 18 + 70000);
    EXPECT_FALSE(source->readAt(69950, piece.data(), piece.size()));
    EXPECT_FALSE(source->readAt(70000, piece.data(), 1));
    // Far from the change, so another block answers. One bad block must not turn the whole source
    // against its caller.
    ASSERT_TRUE(source->readAt(10, piece.data(), piece.size()));
    EXPECT_EQ(piece, data.substr(10, 100));
    // A new pass finds the change.
    EXPECT_FALSE(zip->openRandomAccess(zip->getEntries()->get(0), key("good")));
    EXPECT_TRUE(errors.saw("authentication code"));
}

// Another process cuts the archive while its entries are read: reads fail, nothing faults.
TEST_F(ZipTest, AnArchiveCutWhileEntriesAreOpen)
{
    const std::string data = ioTest::noise(300000, 9);
    cZipFile* zip =
        openBytes(ioTest::makeZip({{"s.bin", data, 0}, {"d.bin", data, 8}, encryptedSpec("a.bin", data, 0, 2)}));
    ASSERT_EQ(zip->getEntries()->size(), 3);
    zebTypes::tPointer<zebCrypto::cEncryptionKey> password = key("good");
    // The streams cover the stored and the deflated entry, the sources the stored and the
    // encrypted one. All are opened before the cut, so none can notice it while opening.
    cInputStream* streams[] = {zip->getInputStream(zip->getEntries()->get(0)),
                               zip->getInputStream(zip->getEntries()->get(1))};
    std::shared_ptr<cRandomAccessSource> sources[] = {zip->openRandomAccess(zip->getEntries()->get(0), nullptr),
                                                      zip->openRandomAccess(zip->getEntries()->get(2), password.get())};
    std::vector<unsigned char> piece(4096);
    for (cInputStream* stream : streams) {
        ASSERT_NE(stream, nullptr);
        // A successful read before the cut shows that the later failure is not an entry that was
        // unreadable from the start.
        ASSERT_EQ(stream->read(piece.data(), static_cast<int>(piece.size())), static_cast<int>(piece.size()));
    }
    for (const auto& source : sources) {
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->readAt(250000, piece.data(), piece.size()));
    }
    // The first entry alone holds 300000 stored bytes, so the cut at 100000 falls inside it and
    // the other two lose their data entirely. Offset 250000, read just before, is now past the
    // end.
    fs::resize_file(folder / "fixture.zip", 100000);
    for (cInputStream* stream : streams) {
        // Drains what can still be read. Reaching the end quietly would pass shortened data off as
        // complete, so the stream must report a failure.
        while (stream->read(piece.data(), static_cast<int>(piece.size())) > 0) {
        }
        EXPECT_TRUE(stream->hasFailed());
    }
    for (const auto& source : sources)
        EXPECT_FALSE(source->readAt(250000, piece.data(), piece.size()));
    EXPECT_TRUE(errors.saw("cut short"));
}
