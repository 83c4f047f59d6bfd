/*
 * Builds a zip archive in memory as one string. makeZip appends a local header and payload for
 * each spec, while collecting the matching central records in a second string that goes after the
 * last entry, followed by the end record. The payload is compressed first and encrypted second,
 * and the overrides touch only header fields, so a header can disagree with the bytes it
 * describes.
 */
#pragma once

// Writes small zip archives for tests: stored, deflated and WinZip-AES (AE-1 or AE-2) entries,
// with every field open to change, so damaged and hostile archives can be made on purpose.

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "Crypto/fcrypt.h"

namespace ioTest {

struct ZipEntrySpec
{
    // Every member has an initializer: tests name only the members they set.
    std::string name{};
    std::string data{};
    // Only 8 compresses; other values leave the data as it is.
    int method = 8;           // 0 stored, 8 deflated
    int aesStrength = 0;      // 1..3 for AES
    int aesVersion = 2;       // 1 or 2
    std::string password{};
    // Overrides of what the headers declare (when set).
    long long declaredSize = -1;
    // Set alone, this changes both headers, because the local size falls back to the central one.
    // Set localCompressedSize too to make the two disagree.
    long long centralCompressedSize = -1;
    long long localCompressedSize = -1;
    long long crc = -1;
    int methodOverride = -1;
    // Replaces the whole flag word, including the encryption bit an AES entry would set.
    int flags = -1;
    // An uncompressed size declared through a ZIP64 extra field (the plain fields then hold
    // 0xFFFFFFFF), when above 0.
    std::uint64_t zip64Size = 0;
};

// Writes the low byte first, as zip fields require: 0x9901 goes out as 01 99. Bits above the
// sixteenth are dropped.
inline void put16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
inline void put64(std::string& out, std::uint64_t v)
{
    put32(out, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
    put32(out, static_cast<std::uint32_t>(v >> 32));
}

inline std::string deflateRaw(const std::string& data)
{
    z_stream z {};
    // Negative window bits select raw deflate without the zlib header and trailer, which is the
    // form a zip entry holds.
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // With at least deflateBound bytes of room, a single deflate call with Z_FINISH can end the
    // stream; total_out then gives the real length.
    std::string out(deflateBound(&z, data.size()) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

inline std::string makeZip(const std::vector<ZipEntrySpec>& entries, const std::string& prefix = std::string())
{
    std::string out = prefix;
    std::string central;
    for (const ZipEntrySpec& e : entries) {
        // The checksum covers the plain data, before compression and encryption.
        const std::uint32_t crc = static_cast<std::uint32_t>(
            e.crc >= 0 ? e.crc : crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
        std::string payload = e.method == 8 ? deflateRaw(e.data) : e.data;
        std::string extra;
        int method = e.method;
        int flags = 0x800;
        std::uint32_t headerCRC = crc;
        if (e.aesStrength > 0) {
            const int saltLength = zebCrypto::fcrypt_salt_length(e.aesStrength);
            // A fixed formula (11, 48, 85 and so on) keeps the archive bytes the same from run to
            // run.
            std::string salt(static_cast<std::size_t>(saltLength), '\0');
            for (int i = 0; i < saltLength; ++i)
                salt[static_cast<std::size_t>(i)] = static_cast<char>(i * 37 + 11);
            zebCrypto::fcrypt_ctx cx[1];
            unsigned char verifier[2];
            zebCrypto::fcrypt_init(e.aesStrength, reinterpret_cast<const unsigned char*>(e.password.data()),
                                   static_cast<unsigned>(e.password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                                   verifier, cx);
            // Encrypts in place. The code taken by fcrypt_end covers the encrypted bytes, so it
            // has to come after this call.
            zebCrypto::fcrypt_encrypt(reinterpret_cast<unsigned char*>(payload.data()), static_cast<unsigned>(payload.size()), cx);
            unsigned char mac[10];
            zebCrypto::fcrypt_end(mac, cx);
            // The payload grows by the salt plus 12 bytes (2 of verifier, 10 of authentication
            // code), and the compressed sizes below count them.
            payload = salt + std::string(reinterpret_cast<char*>(verifier), 2) + payload + std::string(reinterpret_cast<char*>(mac), 10);
            put16(extra, 0x9901);
            // Seven bytes follow: version 2, "AE" 2, strength 1, real method 2. The header's own
            // method field says 99 instead.
            put16(extra, 7);
            put16(extra, static_cast<unsigned>(e.aesVersion));
            extra += "AE";
            extra.push_back(static_cast<char>(e.aesStrength));
            put16(extra, static_cast<unsigned>(e.method));
            method = 99;
            flags |= 1;
            // AE-2 entries carry a zero checksum and rely on the authentication code; AE-1 entries
            // keep the real one.
            if (e.aesVersion == 2)
                headerCRC = e.crc >= 0 ? static_cast<std::uint32_t>(e.crc) : 0;
        }
        // Applied after the AES block, so it can replace even 99. The payload is already made and
        // does not change.
        if (e.methodOverride >= 0)
            method = e.methodOverride;
        if (e.flags >= 0)
            flags = e.flags;
        std::uint32_t size = static_cast<std::uint32_t>(e.declaredSize >= 0 ? e.declaredSize : e.data.size());
        if (e.zip64Size > 0) {
            put16(extra, 0x0001);
            put16(extra, 8);
            put64(extra, e.zip64Size);
            size = 0xFFFFFFFFu;
        }
        const std::uint32_t centralCompressed =
            static_cast<std::uint32_t>(e.centralCompressedSize >= 0 ? e.centralCompressedSize : payload.size());
        const std::uint32_t localCompressed =
            static_cast<std::uint32_t>(e.localCompressedSize >= 0 ? e.localCompressedSize : centralCompressed);
        // Offsets count from the end of the prefix: the first entry is at 0 even when other bytes
        // stand before it.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size() - prefix.size());

        put32(out, 0x04034b50);
        put16(out, 51);
        put16(out, static_cast<unsigned>(flags));
        put16(out, static_cast<unsigned>(method));
        put32(out, 0);
        put32(out, headerCRC);
        put32(out, localCompressed);
        put32(out, size);
        put16(out, static_cast<unsigned>(e.name.size()));
        put16(out, static_cast<unsigned>(extra.size()));
        out += e.name + extra + payload;

        put32(central, 0x02014b50);
        put16(central, 51);
        put16(central, 51);
        put16(central, static_cast<unsigned>(flags));
        put16(central, static_cast<unsigned>(method));
        put32(central, 0);
        put32(central, headerCRC);
        put32(central, centralCompressed);
        put32(central, size);
        put16(central, static_cast<unsigned>(e.name.size()));
        put16(central, static_cast<unsigned>(extra.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central += e.name + extra;
    }
    const std::uint32_t centralOffset = static_cast<std::uint32_t>(out.size() - prefix.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<unsigned>(entries.size()));
    put16(out, static_cast<unsigned>(entries.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace ioTest
