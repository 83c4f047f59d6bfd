/*
 * Names the XML/Crypto classes so that headers can use pointers and references to them without
 * including their definitions; creating or calling one needs its full header.
 */
#pragma once

// Forward declarations of the classes in XML/Crypto.

namespace zebXML {
class cCryptoHash;
class cOpenSSLCryptoHash;
class cKeyInfo;
class cX509KeyInfo;
class cCryptoKey;
class cRSACryptoKey;
class cOpenSSLRSACryptoKey;
class cX509CryptoKey;
class cOpenSSLX509CryptoKey;
class cCryptoHashProducer;
class cKeyInfoProducer;
class cX509CryptoKeyProducer;
class cCryptoKeyProducer;
class cCryptoHashType;
class cCryptoKeyType;
class cPFXLoader;
class cSignature;
class cXSecObject;
} // namespace zebXML
