#pragma once

// Documents signed on the spot, as the dataset server's signer signs them: an enveloped XML
// signature made with the build tree's test signer (the key the tiny body's documents trust).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "IO/Streams/cBufferInputStream.h"
#include "IO/Streams/cTextEncodingType.h"
#include "XML/Crypto/cPFXLoader.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/cDOMParser.h"
#include "XML/DOM/cDOMWriter.h"

namespace pelorinTest {

// The document signed with the test signer; "" when it cannot be.
inline std::string signedByTestSigner(const std::string& text)
{
    std::ifstream in(std::filesystem::path(ZEB_DEMOBODY_KEYS_DIR) / "test-signer.p12", std::ios::binary);
    const std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* buffer = new zebCore::cBuffer<unsigned char>(static_cast<int>(key.size()));
    std::copy(key.begin(), key.end(), buffer->getData());
    zebTypes::tPointer<zebCore::cArrayList<zebXML::cCryptoKey*>> keys(zebXML::cPFXLoader::load(
        new zebIO::cBufferInputStream(buffer), zebCore::cString(ZEB_DEMOBODY_TEST_KEY_PASSPHRASE)));
    if (!keys || keys->size() == 0)
        return std::string();
    zebTypes::tPointer<zebXML::cDOMParser> parser(new zebXML::cDOMParser(text.data(), static_cast<int>(text.size())));
    zebTypes::tPointer<zebXML::cDOMDocument> parsed(parser->parse());
    zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
    signature->load(parsed.get());
    // The container's own key comes last.
    signature->setKey(keys->getFromEnd(0));
    signature->setKeys(keys.get());
    if (!signature->sign())
        return std::string();
    // Written as parsed, without reformatting: the signature covers every character.
    zebTypes::tPointer<zebXML::cDOMWriter> writer(new zebXML::cDOMWriter(parsed.get()));
    writer->getPrettyPrint()->set(false);
    zebCore::cString out;
    writer->writeToString(out, zebIO::cTextEncodingType::ZEB_UTF_8.get(), false);
    return out.toStdString();
}

} // namespace pelorinTest
