#pragma once

// The dataset manifest the dataset fuzz targets read into: one dataset of the identifier below
// the base address, its folder in a user data folder of the process's own (removed when the
// process ends).

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Core/Objects/cTypedSingletonFactory.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "Pelorin/Datasets/cDatasetManifest.h"
#include "Pelorin/Shell/cPelorin.h"

namespace datasetFuzz {

// Made on the first call; later calls answer the same manifest.
inline Pelorin::cDatasetManifest* manifest(const char* identifier, const char* base)
{
    struct Folder
    {
        Folder()
        {
            char made[] = "/tmp/zeb-manifest-fuzz-XXXXXX";
            if (::mkdtemp(made) == nullptr)
                std::abort();
            path = made;
        }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::string path;
    };
    static Folder folder;
    static zebTypes::tPointer<Pelorin::cDatasetManifest> held = [&] {
        ::setenv("XDG_DATA_HOME", folder.path.c_str(), 1);
        // The user's data folder is named after the application.
        zebCore::cTypedSingletonFactory<zebCore::cApplication>::setSingletonClass(Pelorin::cPelorin::ZEB_CLASS);
        Pelorin::cPelorin::getInstance();
        auto* reference = new zebImaging::cNetworkDatasetReference();
        reference->setIdentifier(new zebCore::cString(identifier));
        reference->setBaseURI(new zebIO::cURI(zebCore::cStringBase(base)));
        return zebTypes::tPointer<Pelorin::cDatasetManifest>(new Pelorin::cDatasetManifest(reference));
    }();
    return held.get();
}

} // namespace datasetFuzz
