#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"
#include "IO/JSON/Json.h"
#include "IO/Streams/cInputStream.h"

namespace zebIO {

// Reads JSON texts. Anything that is no JSON text (empty, malformed, invalid UTF-8, nested
// deeper than json11::Json::MAX_DEPTH, or a stream longer than MAX_STREAM_SIZE) gives the
// null value.
class cJSONParser : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cJSONParser)

    static constexpr long long MAX_STREAM_SIZE = 128LL * 1024 * 1024;

    static json11::Json parse(const zebCore::cStringBase& text);
    static json11::Json parse(const std::string& utf8);
    // Reads the whole stream; a null stream or an empty read gives the null value.
    static json11::Json parse(cInputStream* stream);
};

} // namespace zebIO
