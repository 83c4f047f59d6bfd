/*
 * Holds the engine-independent parts of web views: encoding form fields, telling moves within a
 * document from loads, and keeping the engine and the website data setting shared by the whole
 * process. A mutex guards the engine pointer, and the setting is atomic.
 */
#include "Platform/Web/WebEngine.h"

#include <atomic>
#include <mutex>

#include "Platform/Web/ModelWebEngine.h"

namespace zebPlatform {

namespace {

void appendFormEncoded(std::string& out, const std::string& text)
{
    static const char* hex = "0123456789ABCDEF";
    for (const char c : text) {
        // Unsigned, so that bytes above 127 give valid indexes into hex: 0xC3 becomes %C3.
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '*' || u == '-' ||
            u == '.' || u == '_') {
            out += c;
        } else if (u == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
}

std::mutex gEngineMutex;
std::shared_ptr<WebEngine> gEngine;
std::atomic<bool> gWebsiteDataKept{true};

} // namespace

std::string formURLEncode(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least its "=", so body is empty only before the first one.
        if (!body.empty())
            body += '&';
        appendFormEncoded(body, name);
        body += '=';
        appendFormEncoded(body, value);
    }
    return body;
}

bool movesWithinDocument(const std::string& url, const std::string& documentURL)
{
    const std::size_t mark = url.find('#');
    if (mark == 0)
        return true;
    if (mark == std::string::npos)
        return false;
    // Compares what stands before each "#": "page#two" against "page#one" compares "page" with
    // "page". A document address without a fragment is compared whole.
    return url.compare(0, mark, documentURL, 0, documentURL.find('#')) == 0;
}

bool navigatesWithinDocument(WebNavigationType type, const std::string& url, const std::string& documentURL)
{
    return (type == WebNavigationType::LINK_CLICKED || type == WebNavigationType::OTHER) &&
           movesWithinDocument(url, documentURL);
}

// The lock covers only the lookup. The caller gets a plain reference, which stays valid only while
// gEngine or another owner holds that engine.
WebEngine& WebEngine::current()
{
    std::lock_guard<std::mutex> lock(gEngineMutex);
    if (!gEngine)
        gEngine = std::make_shared<ModelWebEngine>();
    return *gEngine;
}

void WebEngine::setCurrent(std::shared_ptr<WebEngine> engine)
{
    std::lock_guard<std::mutex> lock(gEngineMutex);
    gEngine = std::move(engine);
}

void WebEngine::setWebsiteDataKept(bool kept)
{
    gWebsiteDataKept.store(kept);
}

bool WebEngine::isWebsiteDataKept()
{
    return gWebsiteDataKept.load();
}

} // namespace zebPlatform
