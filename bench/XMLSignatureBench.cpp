// Parsing and verifying a signed 5 MB document in process against the command-line peer
// `xmlsec1 --verify` of the same file, in one run: compare BM_XML_ParseAndVerifySigned5MB
// with BM_Xmlsec1_VerifySigned5MB.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/cPoolScope.h"
#include "IO/Streams/cBufferInputStream.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cDOMWriter.h"
#include "support/Peers.h"

namespace xmlSignatureBenchFile {

namespace {

// Made once in a private scratch folder that goes at exit; the signing key is removed as soon as
// the document is signed.
struct sSignedDocument
{
    benchPeers::ScratchFolder folder;
    std::string file;
    // Stays on disk beside the signed file after the key is gone. The certificate is self-signed
    // (openssl req -x509), so xmlsec1 is given it directly through --trusted-pem.
    std::string certificate;
    // The same content as the file, kept so that both benchmarks work out their throughput from
    // its size.
    std::string bytes;
    // Set last, so each early return in signedDocument() leaves it false and both benchmarks skip.
    bool ok = false;
};

// The size is tested before each entry, so the result passes it by at most one entry and the
// closing tag. Entry 2, for example, gets the size 15838 (2 * 7919). At 5 MiB there are some 42
// 000 entries of about 124 bytes, so i * 7919 reaches about 335 million and stays inside an int.
std::string manifestOf(std::size_t size)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Manifest version=\"2\">\n";
    for (int i = 0; text.size() < size; ++i)
        text += "  <file name=\"data/volume-" + std::to_string(i) + ".raw\" size=\"" + std::to_string(i * 7919)
                + "\" checksum=\"3f786850e387550fdab836ed7e6dc881de23001b\">Slice " + std::to_string(i) + "</file>\n";
    return text + "</Manifest>\n";
}

const sSignedDocument& signedDocument()
{
    // The lambda runs once, on the first call, and both benchmarks share its result. A failed
    // attempt is kept as well and is not tried again.
    static sSignedDocument document = [] {
        sSignedDocument made;
        if (made.folder.path().empty())
            return made;
        const std::string key = made.folder.path() + "/key.pem";
        made.certificate = made.folder.path() + "/cert.pem";
        const std::string container = made.folder.path() + "/signer.p12";
        const bool keysMade = benchPeers::run({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                                               "-out", made.certificate, "-days", "2", "-subj", "/CN=Bench Signer"})
                                  == 0
                              && benchPeers::run({"openssl", "pkcs12", "-export", "-inkey", key, "-in",
                                                  made.certificate, "-out", container, "-passout", "pass:bench"})
                                     == 0;
        // The container is read into memory here because it and the key are deleted just below,
        // before parsing and signing start.
        const std::string p12 = keysMade ? benchPeers::readFile(container) : std::string();
        // With an error_code, remove() does not throw, so files that openssl did not make cause no
        // trouble here.
        std::error_code ignored;
        std::filesystem::remove(key, ignored);
        std::filesystem::remove(container, ignored);
        if (!keysMade)
            return made;
        zebCore::cPoolScope scope;
        auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(p12.size()));
        std::copy(p12.begin(), p12.end(), buffer->getData());
        zebTypes::tPointer<zebCore::cArrayList<zebXML::cCryptoKey*>> keys(
            zebXML::cPFXLoader::load(new zebIO::cBufferInputStream(buffer), zebCore::cString("bench")));
        zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(zebCore::cString(manifestOf(5 << 20))));
        zebTypes::tPointer<zebXML::cDOMDocument> parsed(parser->parse());
        zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
        signature->load(parsed.get());
        // A null key list becomes a null key; the result of sign() then decides whether the
        // document is used.
        signature->setKey(keys ? keys->getFromEnd(0) : nullptr);
        if (!signature->sign())
            return made;
        zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(parsed.get()));
        // Indentation added after signing would change text that the digest may cover, and
        // verification would then fail.
        writer->getPrettyPrint()->set(false);
        zebTypes::tPointer<zebCore::cBuffer<unsigned char>> bytes(writer->serialize(zebIO::cTextEncodingType::ZEB_UTF_8.get(), false));
        made.bytes.assign(reinterpret_cast<const char*>(bytes->getData()), static_cast<std::size_t>(bytes->getSize()));
        made.file = made.folder.path() + "/signed.xml";
        benchPeers::writeFile(made.file, made.bytes);
        made.ok = true;
        return made;
    }();
    return document;
}

void BM_XML_ParseAndVerifySigned5MB(benchmark::State& state)
{
    zebCore::cMemoryManager::getInstance();
    // The first call makes the keys and signs, which stays outside the timed loop.
    const sSignedDocument& document = signedDocument();
    if (!document.ok) {
        state.SkipWithError("openssl could not make the signed document");
        return;
    }
    for (auto _ : state) {
        zebCore::cPoolScope scope;
        // From the file's bytes, as a reader of a downloaded file does.
        const std::string bytes = benchPeers::readFile(document.file);
        // The parser gets a pointer into bytes, which is declared before it and so outlives it.
        zebTypes::tPointer<zebXML::cDOMParser> parser(
            new zebXML::cDOMParser(bytes.data(), static_cast<int>(bytes.size())));
        zebTypes::tPointer<zebXML::cDOMDocument> parsed(parser->parse());
        zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
        signature->load(parsed.get());
        if (!signature->verify())
            state.SkipWithError("the signature did not verify");
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(document.bytes.size()));
}
BENCHMARK(BM_XML_ParseAndVerifySigned5MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Xmlsec1_VerifySigned5MB(benchmark::State& state)
{
    const sSignedDocument& document = signedDocument();
    // The version call finds out before the timing whether xmlsec1 can run; it is not tried when
    // there is no document.
    if (!document.ok || benchPeers::run({"xmlsec1", "--version"}) != 0) {
        state.SkipWithError("xmlsec1 or openssl is missing");
        return;
    }
    for (auto _ : state)
        if (benchPeers::run({"xmlsec1", "--verify", "--trusted-pem", document.certificate, document.file}) != 0)
            state.SkipWithError("xmlsec1 did not verify the document");
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(document.bytes.size()));
}
// Real time is needed for the comparison: the work happens in a child process, whose CPU time is
// not counted as this one's.
BENCHMARK(BM_Xmlsec1_VerifySigned5MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace xmlSignatureBenchFile
