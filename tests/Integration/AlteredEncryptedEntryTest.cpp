// Every reader of streams, reading its document from an AES-encrypted entry of an archive made
// by 7z, with one byte of the entry's encrypted data altered: an error reaches the error
// listeners and no document, image or value comes back. The same archive unaltered reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Zip/cZipFile.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "IO/support/IOTestSupport.h"
#include "Integration/support/StreamReaders.h"
#include "support/RunProgram.h"

namespace {

using streamReaders::sReader;
using streamReaders::sSource;
using zebCore::cStringBase;
namespace fs = std::filesystem;

const char* const PASSWORD = "Pa55word";

bool haveSevenZip()
{
    return std::system("command -v 7z >/dev/null 2>&1") == 0;
}

// The entry of the archive, opened with the key.
sSource sourceOf(zebIO::cZipFile* zip, const std::string& name, zebCrypto::cEncryptionKey* key)
{
    return {[zip, name, key] { return zip->getInputStream(zip->findEntry(zebIO::cPath(cStringBase(name))), key); },
            zip->createInputStreamProducer(), name, key};
}

class AlteredEncryptedEntryTest : public streamReaders::ReadersFixture
{
protected:
    // The archive 7z makes of the one file, stored or deflated, AES-256 with the password.
    std::string sevenZip(const std::string& name, const std::string& content, bool stored)
    {
        write("src/" + name, content);
        const std::string archive = path("made.zip");
        fs::remove(archive);
        EXPECT_EQ(zebTest::runProgram({"7z", "a", "-bd", "-tzip", std::string("-mx=") + (stored ? "0" : "5"), "-mem=AES256",
                                       std::string("-p") + PASSWORD, archive, name},
                                      {.folder = path("src"), .output = "/dev/null"}),
                  0);
        fs::remove(folder / "src" / name);
        return ioTest::readFile(archive);
    }
};

} // namespace

TEST_F(AlteredEncryptedEntryTest, EveryReaderGivesAnErrorAndNoDocument)
{
    if (!haveSevenZip())
        GTEST_SKIP() << "7z (p7zip-full, scripts/packages) is needed";
    zebTypes::tPointer<zebCrypto::cEncryptionKey> key(new zebCrypto::cEncryptionKey());
    key->setKey(cStringBase(PASSWORD));
    int archive = 0;
    for (const sReader& reader : streamReaders::readers())
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(std::string(reader.what) + (stored ? ", stored" : ", deflated"));
            zebCore::cMemoryManager::getInstance()->recyclePool();
            const std::string good = sevenZip(reader.name, reader.document + reader.filler, stored);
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
            EXPECT_TRUE(reader.read(sourceOf(goodZip, reader.name, key.get())));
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
            EXPECT_FALSE(reader.read(sourceOf(badZip, reader.name, key.get())));
            EXPECT_TRUE(errors.saw("authentication code")) << ::testing::PrintToString(errors.messages);
        }
}
