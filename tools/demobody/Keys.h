#pragma once

#include <filesystem>
#include <string>

namespace demobody {

// The test signer of the synthetic datasets: an RSA-2048 key and a self-signed certificate
// in "test-signer.p12" (protected by the pass phrase) and "test-signer.pem" (the
// certificate). Made once and kept, so that signed fixtures stay stable between builds;
// never installed. Answers the certificate's Base64 DER body.
std::string ensureTestSigner(const std::filesystem::path& folder, const std::string& passphrase);

// The Base64 DER body of a certificate file, PEM or DER, on one line: the form a
// deployment document trusts.
std::string certificateBase64(const std::filesystem::path& file);

} // namespace demobody
