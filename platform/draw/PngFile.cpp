/*
 * Writes an RGB picture as a PNG without compressing it, so no compression library is needed. The
 * pixels become scanlines, zlibStored wraps those in a zlib stream, and putChunk frames the stream
 * with its length and checksum. The file is built whole in memory and written in one go.
 */
#include "platform/draw/PngFile.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace starhop::draw {
namespace {

// Largest amount of data one stored deflate block may carry.
constexpr size_t kStoredBlockBytes = 65535;

// Holds the effect of eight single-bit CRC steps for each byte value, built on first use, so crc32
// handles a byte per lookup.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    return table;
}

uint32_t crc32(const std::vector<uint8_t>& bytes, size_t from) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = crcTable()[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// The checksum covers the type and the data but not the length, so typeStart is taken after the
// length is written. The array of five includes the terminating zero, which is not copied.
void putChunk(std::vector<uint8_t>& file, const char (&type)[5], const std::vector<uint8_t>& data) {
    putBigEndian(file, static_cast<uint32_t>(data.size()));
    const size_t typeStart = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    putBigEndian(file, crc32(file, typeStart));
}

// The zlib stream of the scanlines, each led by filter 0 ("none"), in stored blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    size_t done = 0;
    do {
        // 100000 bytes become two blocks, of 65535 and 34465.
        const size_t length = std::min(kStoredBlockBytes, raw.size() - done);
        const bool last = done + length == raw.size();
        // The lowest bit marks the final block; the zero bits above it say the data is stored as
        // it is.
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, unlike the PNG fields, followed by its complement:
        // length 3 gives 03 00 FC FF.
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + done, raw.begin() + done + length);
        done += length;
    } while (done < raw.size());
    // Adler-32 of the raw bytes, without the block headers. A single zero byte leaves a = 1 and b
    // = 1, written as 00 01 00 01.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // A negative width makes rowBytes wrap to a huge number, but the width test comes first and
    // rejects it before the product is used.
    if (width <= 0 || height <= 0 || rgb.size() != rowBytes * height) return false;
    std::vector<uint8_t> scanlines;
    scanlines.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        // The filter byte adds one byte per row, so a 2x2 picture of 12 bytes becomes 14.
        scanlines.push_back(0);
        scanlines.insert(scanlines.end(), rgb.begin() + y * rowBytes, rgb.begin() + (y + 1) * rowBytes);
    }

    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(),
                  {8, 2, 0, 0, 0}); // 8 bits per channel, RGB, deflate, no filter choice, no interlace

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", zlibStored(scanlines));
    putChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A path that cannot be opened also ends here as false, since writing to a failed stream does
    // nothing.
    return static_cast<bool>(out);
}

} // namespace starhop::draw
