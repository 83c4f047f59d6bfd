// The zip reader on arbitrary bytes: the central directory, every entry's stream (stored,
// deflated, AES with the key "pw") read in pieces, and random access to stored entries.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "Core/Objects/cPoolScope.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Zip/cZipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/dev/shm/zeb-zip-fuzz-" + std::to_string(::getpid()) + ".zip";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    zebCore::cPoolScope pool;
    auto* zip = new zebIO::cZipFile(zebIO::cFile(zebIO::cUNCPath(zebCore::cStringBase(path))));
    auto* key = new zebCrypto::cEncryptionKey();
    key->setKey(zebCore::cStringBase("pw"));
    unsigned char piece[4096];
    for (int i = 0; i < zip->getEntries()->size() && i < 64; ++i) {
        zebIO::cZipEntry* entry = zip->getEntries()->get(i);
        (void)entry->getFilename();
        (void)entry->getFolderPath();
        if (zebIO::cInputStream* stream = zip->getInputStream(entry, key)) {
            long long total = 0;
            // Bounded: never more than a few megabytes per entry, whatever it declares.
            while (stream->available() > 0 && total < (8 << 20)) {
                const int n = stream->read(piece, sizeof(piece));
                if (n <= 0)
                    break;
                total += n;
            }
        }
        if (std::shared_ptr<zebIO::cRandomAccessSource> source = zip->openRandomAccess(entry, key)) {
            if (source->size() > 0)
                source->readAt(source->size() / 2, piece, static_cast<std::size_t>(std::min<std::uint64_t>(source->size() / 2, sizeof(piece))));
        }
    }
    return 0;
}
