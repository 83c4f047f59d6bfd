#pragma once

// The public headers of zebCrypto.
#include "Crypto/Digest.h"
#include "Crypto/cEncryptionKey.h"
#include "Crypto/cKeyStore.h"
#include "Crypto/cPartialEncryptionKey.h"
#include "Crypto/fcrypt.h"
