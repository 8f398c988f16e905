// Base64 over any bytes: decoding never reads past the text, well-formed
// standard text decodes to bytes that encode to text of its length (pad bits
// need not be zero, so the text itself need not come back), and any bytes
// survive a round trip.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/base64.h"
#include "fuzz/fuzz_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    bool valid = false;
    const std::vector<std::uint8_t> decoded = Tumbra::base64::decode(text, size, &valid);
    const std::string standard(text, size);
    if (valid && size % 4 == 0 && standard.find_first_of("-_") == std::string::npos) {
        const std::string again = Tumbra::base64::encode(decoded.data(), decoded.size());
        TumbraFuzz::require(again.size() == size &&
                                Tumbra::base64::decode(again.data(), again.size(), nullptr) ==
                                    decoded,
                            "well-formed text decodes to bytes of its length");
    }

    const std::string encoded = Tumbra::base64::encode(data, size);
    bool roundTrip = false;
    TumbraFuzz::require(Tumbra::base64::decode(encoded.data(), encoded.size(), &roundTrip) ==
                                std::vector<std::uint8_t>(data, data + size) &&
                            roundTrip,
                        "bytes survive a round trip");
    return 0;
}
