#pragma once

// Forward declarations of the classes in IO/Streams.

namespace zebIO {
class cBufferInputStream;
class cBufferOutputStream;
class cEncodedOutputStream;
class cEncodedOutputStreamPassthrough;
class cFileInputStream;
class cFileOutputStream;
class cInOut;
class cInputStream;
class cOutputStream;
class cStringInputStream;
class cTextEncodingType;
class cTextOutput;
} // namespace zebIO
