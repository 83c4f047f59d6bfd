// The web process's end of the bridge, compiled into the extension itself: the extension is
// loaded by WebKit's web processes, which load none of the program's libraries. (The platform
// library compiles these sources in its own batches, so they are included here, not listed.)
#include "Platform/Web/WebValue.cpp"
#include "Platform/Web/WebBridgeProtocol.cpp"
#include "Platform/Web/WebBridgeClient.cpp"
