// What a page's script may pass to "PelorinAPI": any function name (one of its own, or the bytes
// themselves) with any number of texts, integers, floats and booleans; every call answers or
// answers null, and nothing else happens: nothing is left behind either (the leak checker is on,
// as for every target whose libraries let it be).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Pelorin/Shell/cJavascriptAPI.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The stored date goes to a folder of the run's own, never the user's preferences.
    static std::string folder = (std::filesystem::temp_directory_path() / "pelorin-api-fuzz").string();
    std::filesystem::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        zebTypes::tPointer<Pelorin::cJavascriptAPI> api(new Pelorin::cJavascriptAPI());
        std::size_t at = 0;
        auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
        // The name: one of the object's functions, or the next bytes as text.
        const std::uint8_t choice = next();
        zebCore::cString name;
        if (choice < 200 && api->getFunctions()->size() > 0) {
            name = api->getFunctions()->get(choice % api->getFunctions()->size())->getName();
        } else {
            const std::size_t length = std::min<std::size_t>(next(), size - std::min(at, size));
            name = zebCore::cString(std::string(reinterpret_cast<const char*>(data + at), length));
            at += length;
        }
        zebTypes::tPointer<zebCore::cArrayList<zebCore::cObject*>> arguments;
        const int count = next() % 5;
        if (count > 0)
            arguments = new zebCore::cArrayList<zebCore::cObject*>(0);
        for (int i = 0; i < count; ++i) {
            switch (next() % 4) {
            case 0: {
                const std::size_t length = std::min<std::size_t>(next(), size - std::min(at, size));
                arguments->add(new zebCore::cString(std::string(reinterpret_cast<const char*>(data + at), length)));
                at += length;
                break;
            }
            case 1:
                arguments->add(new zebCore::cNumber<int>(static_cast<int>(next()) - 128));
                break;
            case 2:
                arguments->add(new zebCore::cNumber<float>(static_cast<float>(next()) / 7.0f));
                break;
            default:
                arguments->add(new zebCore::cBoolean((next() & 1) != 0));
                break;
            }
        }
        zebTypes::tPointer<zebCore::cObject> answer(api->invoke(name, arguments));
        (void)answer;
    }
    zebCore::cMemoryManager::getInstance()->recyclePool();
    return 0;
}
