#include "IO/Streams/cInOut.h"

#include <algorithm>

namespace zebIO {

long long cInOut::copy(cInputStream* input, const bool& closeInput, cOutputStream* output, const bool& closeOutput)
{
    if (input == nullptr || output == nullptr)
        return 0;
    const long long total = input->available();
    long long copied = 0;
    bool failed = false;
    unsigned char piece[16384];
    while (copied < total) {
        const int wanted = static_cast<int>(std::min<long long>(total - copied, sizeof(piece)));
        const int n = input->read(piece, wanted);
        if (n <= 0) {
            failed = true;
            break;
        }
        if (output->write(piece, n) != n) {
            failed = true;
            break;
        }
        copied += n;
    }
    if (input->hasFailed())
        failed = true;
    if (closeInput)
        input->close();
    if (closeOutput)
        output->close();
    if (output->hasFailed())
        failed = true;
    return failed ? -1 : copied;
}

long long cInOut::copy(cInputStream* input, cOutputStream* output)
{
    return copy(input, false, output, false);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInOut, ZEB_NO_FACTORY, zebCore::cObject)
