/*
 * Reads and writes 16-bit PCM WAV files and measures their length and peak. Read walks the RIFF
 * chunks, taking the format first and then the samples; Write builds the file in memory and moves
 * it into place. Numbers are converted byte by byte as little-endian, so the host's byte order
 * does not matter.
 */
#include "common/WavFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tools {
namespace {

uint32_t ReadU32(const unsigned char* p) {
    // The top byte is cast first because shifting 0x80 or more by 24 would overflow a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t ReadU16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

std::optional<WavFile> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::optional<WavFile> WavFile::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open file");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF/WAVE file");

    WavFile wav;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        size_t size = ReadU32(chunk + 4);
        size_t body = pos + 8;
        // A chunk may claim more than the file holds. Clamping keeps reads in bounds, and a
        // cut-off data chunk still yields the samples that are there.
        size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) return Fail(error, "short format chunk");
            const unsigned char* f = bytes.data() + body;
            if (ReadU16(f) != 1 || ReadU16(f + 14) != 16) return Fail(error, "not 16-bit PCM");
            wav.channels = ReadU16(f + 2);
            wav.sampleRate = int(ReadU32(f + 4));
            if (wav.channels < 1 || wav.sampleRate < 1) return Fail(error, "bad channel count or rate");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "data before format");
            wav.samples.resize(available / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = int16_t(ReadU16(bytes.data() + body + 2 * i));
            return wav;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        pos = body + size + (size & 1);
    }
    return Fail(error, "no data chunk");
}

bool WavFile::Write(const std::string& path) const {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The 44-byte header less the 8 bytes before this count ends; 100 samples give 36 + 200 = 236.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, uint16_t(channels));
    PutU32(out, uint32_t(sampleRate));
    PutU32(out, uint32_t(sampleRate * channels * 2));
    PutU16(out, uint16_t(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, uint16_t(s));

    // Written beside the target and renamed once complete, so a failed write leaves the old file
    // intact. The inner scope closes the stream before the rename.
    std::string temp = path + ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file.write(out.data(), std::streamsize(out.size())) || !file.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

double WavFile::Seconds() const {
    // `samples` counts all channels together: 88200 samples in stereo at 44100 Hz last one second.
    return double(samples.size()) / double(sampleRate * channels);
}

double WavFile::Peak() const {
    int peak = 0;
    // Widened to int because 32768, the magnitude of the lowest sample, does not fit in int16_t.
    // That sample gives a peak of exactly 1.0.
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak / 32768.0;
}

}  // namespace tools
