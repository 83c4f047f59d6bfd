#pragma once

// Forward declarations of the classes in Networking/Downloads.

namespace zebNetworking {
class cDownloadManager;
class cDownloadState;
class cDownloadError;
class cDownloadableFile;
class cFileDownloader;
class cProxySettings;
class cReachability;
} // namespace zebNetworking
