#pragma once

#include <string>
#include <string_view>

namespace platform {

// Message digests over OpenSSL's EVP interface. The MD5 method is fetched once for the run.
class Digest {
  public:
    // The MD5 digest of the bytes as 32 lowercase hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
};

}  // namespace platform
