#pragma once

// Forward declarations of the classes in Core/Application.

namespace zebCore {
class cApplication;
class cError;
class cErrorListener;
class cErrorProducer;
class cErrorType;
class cExitStatus;
class cNativeApplication;
class cDefaultNativeApplication;
class cPlatform;
class cPoolRecycling;
template <class... Args> class cProgressEvent;
class cProgress;
class cProgressListener;
class cQuestion;
class cSystem;
} // namespace zebCore
