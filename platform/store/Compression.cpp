/*
 * A packed string is a four-byte length, lowest byte first, followed by a zlib stream. unpackBytes
 * relies on that length to size its buffer, so it checks it against the limit before allocating
 * anything.
 */
#include "platform/store/Compression.hpp"

#include <zlib.h>

#include <cstdint>

namespace starhop::store {
namespace {
constexpr std::size_t kLengthBytes = 4;
} // namespace

std::string packBytes(std::string_view bytes) {
    // The worst-case size for this input; compress2 then overwrites it with the size really used,
    // and the resize trims the string to that.
    uLongf packedSize = compressBound(uLong(bytes.size()));
    std::string packed(kLengthBytes + packedSize, '\0');
    const uint32_t length = uint32_t(bytes.size());
    // A length of 300 is stored as 44, 1, 0, 0 on any machine, whatever its byte order.
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        packed[i] = char((length >> (8 * i)) & 0xff);
    compress2(reinterpret_cast<Bytef*>(packed.data() + kLengthBytes), &packedSize,
              reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()), Z_BEST_COMPRESSION);
    packed.resize(kLengthBytes + packedSize);
    return packed;
}

std::optional<std::string> unpackBytes(std::string_view packed, std::size_t limit, std::string& why) {
    if (packed.size() < kLengthBytes) {
        why = "too short to be packed";
        return std::nullopt;
    }
    uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= uint32_t(uint8_t(packed[i])) << (8 * i);
    if (length > limit) {
        why = "it claims " + std::to_string(length) + " bytes, more than the " + std::to_string(limit) +
              " allowed";
        return std::nullopt;
    }
    std::string bytes(length, '\0');
    uLongf unpackedSize = length;
    const int code = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &unpackedSize,
                                reinterpret_cast<const Bytef*>(packed.data() + kLengthBytes),
                                uLong(packed.size() - kLengthBytes));
    // A stream longer than its stated length fails in zlib, but a shorter one succeeds, so the
    // sizes are compared too.
    if (code != Z_OK || unpackedSize != length) {
        why = "its packed bytes are damaged";
        return std::nullopt;
    }
    return bytes;
}

} // namespace starhop::store
