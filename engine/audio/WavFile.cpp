/*
 * Converts between 16-bit samples and the bytes of a RIFF/WAVE file, working on a whole file held
 * in memory. Write builds a fixed 44-byte header and the samples with the Put helpers; Read walks
 * the chunks with the Get helpers, which check no bounds, so it must test sizes before calling
 * them.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

// Lowest byte first, as RIFF requires, whatever the machine's own order: 44100 is 0xAC44 and goes
// out as 44 AC 00 00.
void Put32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::vector<char>& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
uint32_t Get32(const std::vector<char>& in, size_t at) {
    uint32_t v = 0;
    // The cast to unsigned char matters: where char is signed, a byte such as 0xAC would otherwise
    // widen to a negative number and set all the higher bits.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}
uint16_t Get16(const std::vector<char>& in, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) |
                                 (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                    int sampleRate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte chunk header, hence 36 and not 44: 3 samples give 6
    // data bytes, a size of 42 and a file of 50 bytes.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::optional<WavFile::Contents> WavFile::Read(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<char> in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    Contents c;
    bool format = false;
    for (size_t at = 12; at + 8 <= in.size();) {
        uint32_t size = Get32(in, at + 4);
        size_t body = at + 8;
        if (body + size > in.size()) return std::nullopt;
        // At least 16 bytes are required because the fields read below reach up to offset 15 of
        // the body.
        if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
            if (Get16(in, body) != 1 || Get16(in, body + 2) != 1 || Get16(in, body + 14) != 16) {
                return std::nullopt;
            }
            c.sampleRate = static_cast<int>(Get32(in, body + 4));
            format = true;
        } else if (std::memcmp(in.data() + at, "data", 4) == 0 && format) {
            // Only a data chunk that follows a format chunk gets here; an earlier one is skipped
            // like an unknown chunk. An odd last byte is dropped by the division.
            c.samples.resize(size / 2);
            for (size_t i = 0; i < c.samples.size(); ++i) {
                c.samples[i] = static_cast<int16_t>(Get16(in, body + 2 * i));
            }
            return c;
        }
        // Chunks are padded to an even length and the padding is not counted in size: a 5-byte
        // body moves on by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace engine
