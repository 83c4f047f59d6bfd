#pragma once

#include <string>

#include "Core/Text/cStringBase.h"
#include "IO/Streams/cInputStream.h"

namespace zebIO {

// An input stream over the UTF-8 bytes of a text.
class cStringInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cStringInputStream)

    explicit cStringInputStream(const zebCore::cStringBase& text);

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;
    long long skip(const long long& count) override;
    void close() override;

private:
    std::string mBytes;
    std::size_t mPosition = 0;
};

} // namespace zebIO
