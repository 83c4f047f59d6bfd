// pelorin-sign-document: signs an XML document (a dataset manifest, say) with an enveloped
// XML signature made with the key of a PKCS#12 file, as the dataset server's signer does. It
// can also write a tampered copy, with the first "size" attribute changed after signing, which
// must then fail verification.

#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cDOMWriter.h"
#include "demobody/Files.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kUsage = "usage: pelorin-sign-document --key FILE.p12 --passphrase TEXT --in DOCUMENT --out SIGNED\n"
                           "                             [--tampered COPY]\n";

// Gives the file's bytes as a string, unchanged and without any decoding, so it serves the binary
// key container as well as the XML text.
std::string readFile(const fs::path& path)
{
    const std::vector<std::uint8_t> bytes = demobody::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Copies the bytes into a buffer of its own, so the stream does not depend on the string
// afterwards. sign relies on this when it passes a temporary.
zebIO::cInputStream* streamOf(const std::string& bytes)
{
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer->getData());
    return new zebIO::cBufferInputStream(buffer);
}

// Loads the keys, parses the document, signs the parsed tree in place and writes that tree out as
// text. Each step that fails throws, so a returned string is a signed document.
std::string sign(const std::string& keyFile, const std::string& passphrase, const std::string& document)
{
    zebTypes::tPointer<zebCore::cArrayList<zebXML::cCryptoKey*>> keys(
        zebXML::cPFXLoader::load(streamOf(readFile(keyFile)), zebCore::cString(passphrase.c_str())));
    // A null list and an empty one are treated alike; the check must come before getFromEnd, which
    // needs at least one key.
    if (!keys || keys->size() == 0)
        throw std::runtime_error("cannot read a signing key from " + keyFile + " with that pass phrase");
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(document.data(), static_cast<int>(document.size())));
    zebTypes::tPointer<zebXML::cDOMDocument> parsed(parser->parse());
    if (!parsed)
        throw std::runtime_error("the document is not well-formed XML");
    zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
    // The signature is bound to the parsed tree before it gets its keys, and sign comes last
    // because it needs both.
    signature->load(parsed.get());
    signature->setKey(keys->getFromEnd(0)); // the container's own key comes last
    signature->setKeys(keys.get());
    if (!signature->sign())
        throw std::runtime_error("the document could not be signed");
    // Written as parsed, without reformatting: the signature covers every character.
    zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(parsed.get()));
    writer->getPrettyPrint()->set(false);
    zebCore::cString out;
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    return out.toStdString();
}

// Raises the first size="digits" in the text by one and leaves all other characters alone:
// size="41" becomes size="42". The document stays well-formed, so what breaks is the signature and
// not the parsing. A number too large for long long throws from stoll.
std::string tampered(const std::string& signedText)
{
    std::smatch m;
    if (!std::regex_search(signedText, m, std::regex("size=\"(\\d+)\"")))
        throw std::runtime_error("the document has no size attribute to tamper with");
    return m.prefix().str() + "size=\"" + std::to_string(std::stoll(m[1]) + 1) + "\"" + m.suffix().str();
}

} // namespace

int main(int argc, char** argv)
{
    std::string key, passphrase, in, out, tamperedOut;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Picks the variable that the option fills; an unknown option gives null. Every option
        // here takes a value, so a missing value can share the same test and message.
        std::string* into = arg == "--key"          ? &key
                            : arg == "--passphrase" ? &passphrase
                            : arg == "--in"         ? &in
                            : arg == "--out"        ? &out
                            : arg == "--tampered"   ? &tamperedOut
                                                    : nullptr;
        if (!into || i + 1 >= argc) {
            std::fprintf(stderr, "pelorin-sign-document: unknown or incomplete option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
        *into = argv[++i];
    }
    // The pass phrase is not required here, because a key file may have an empty one. Without
    // --tampered no copy is written.
    if (key.empty() || in.empty() || out.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        // Opened before the first library object is made and closed on leaving the try block, also
        // when an exception ends it.
        zebCore::cPoolScope pool;
        const std::string signedText = sign(key, passphrase, readFile(in));
        demobody::writeFile(out, signedText);
        // The signed document is already on disk at this point, so a document without a size
        // attribute still leaves that file behind, although the program exits with 1.
        if (!tamperedOut.empty())
            demobody::writeFile(tamperedOut, tampered(signedText));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelorin-sign-document: %s\n", e.what());
        return 1;
    }
    return 0;
}
