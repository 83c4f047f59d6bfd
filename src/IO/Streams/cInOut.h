#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Streams/cOutputStream.h"

namespace zebIO {

// Copies streams.
class cInOut : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInOut)

    // Copies as many bytes as the input reports available to the output, at most 16384 per
    // read, then closes the input and the output as the flags say. Answers the count copied;
    // 0 for a null stream or when nothing is available; -1 when the input failed before the
    // end it reported, or the output failed (a copy that failed never looks whole).
    static long long copy(cInputStream* input, const bool& closeInput, cOutputStream* output,
                          const bool& closeOutput);
    // The same without closing either stream.
    static long long copy(cInputStream* input, cOutputStream* output);
};

} // namespace zebIO
