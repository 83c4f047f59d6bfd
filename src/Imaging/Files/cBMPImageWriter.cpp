/*
 * Turns an image into the bytes of a Windows bitmap. The header is gathered in memory by put16 and
 * put32 and sent in one piece through the base class's put, then one padded line at a time
 * follows, built from cRows. Each way out of write passes through finish, which settles the stream
 * and gives the result, so a new early return has to do the same.
 */
#include "Imaging/Files/cBMPImageWriter.h"

#include <cstdint>
#include <vector>

namespace zebImaging {

namespace {

// Bytes go out low first, whatever the machine's own order: 0x1234 becomes 34 12.
void put16(std::vector<unsigned char>& out, std::uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

cBMPImageWriter::cBMPImageWriter(zebIO::cOutputStream* stream)
    : cImageWriter(stream)
{
}

bool cBMPImageWriter::write(const cImage<unsigned char>* image)
{
    cRows rows;
    if (getOutputStream() == nullptr || !rows.prepare(image, true))
        return finish(false);
    const bool alpha = rows.channels() == 4;
    const std::uint32_t width = static_cast<std::uint32_t>(rows.width());
    const std::uint32_t height = static_cast<std::uint32_t>(rows.height());
    // Lines are padded to a multiple of four bytes: width 5 gives (15 + 3) / 4 * 4 = 16, one byte
    // of padding.
    const std::uint32_t rowBytes = alpha ? width * 4 : (width * 3 + 3) / 4 * 4;
    const std::uint32_t headerSize = alpha ? 108 : 40;
    const std::uint32_t offset = 14 + headerSize;
    // Summed in 64 bits, so that a total too big for the header's 32-bit size field is refused
    // instead of wrapping.
    const std::uint64_t fileSize = offset + static_cast<std::uint64_t>(rowBytes) * height;
    if (fileSize > 0xFFFFFFFFull)
        return finish(false);

    std::vector<unsigned char> head;
    head.push_back('B');
    head.push_back('M');
    put32(head, static_cast<std::uint32_t>(fileSize));
    put32(head, 0);
    put32(head, offset);
    put32(head, headerSize);
    put32(head, width);
    put32(head, height); // positive: rows bottom first
    put16(head, 1);
    put16(head, alpha ? 32 : 24);
    put32(head, alpha ? 3 : 0); // bit fields with alpha, else plain
    put32(head, rowBytes * height);
    put32(head, 2835); // 72 dots per inch
    put32(head, 2835);
    put32(head, 0);
    put32(head, 0);
    if (alpha) {
        put32(head, 0x00FF0000); // red
        put32(head, 0x0000FF00); // green
        put32(head, 0x000000FF); // blue
        put32(head, 0xFF000000); // alpha
        put32(head, 0x73524742); // "sRGB"
        // 40 bytes of basic header, 16 of masks, 4 of colour space tag and these 48 make the 108
        // announced in headerSize.
        head.resize(head.size() + 36 + 12, 0); // end points and gammas, unused with sRGB
    }
    bool ok = put(head.data(), head.size());
    // The padding at the end stays zero for every row, as the loop below writes only pixel bytes.
    std::vector<unsigned char> line(rowBytes, 0);
    for (int y = static_cast<int>(height) - 1; ok && y >= 0; --y) {
        const unsigned char* p = rows.row(y);
        unsigned char* q = line.data();
        for (std::uint32_t x = 0; x < width; ++x, p += rows.channels()) {
            *q++ = p[2];
            *q++ = p[1];
            *q++ = p[0];
            if (alpha)
                *q++ = p[3];
        }
        ok = put(line.data(), line.size());
    }
    return finish(ok);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cBMPImageWriter, ZEB_FACTORY(zebImaging::cBMPImageWriter), zebImaging::cImageWriter)
