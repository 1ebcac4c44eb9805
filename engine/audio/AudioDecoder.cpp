/*
 * Reads a whole file into memory, picks a decoder by its first four bytes, and converts the result
 * to the mixer's format. Both decoders hand over a Pcm, which pairs raw bytes with the layout
 * needed to read them, and ToMixerFormat is the common last step. A failure at any stage sets the
 * error text and returns nullopt, so no partial clip comes out.
 */
#include "engine/audio/AudioDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Decoded audio in its source layout. The bytes mean nothing without the three fields above them,
// which go straight into the converter setup.
struct Pcm {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 0;
    int rate = 0;
    std::vector<uint8_t> bytes;
};

// SDL_AudioCVT rather than SDL_AudioStream: the stream drops up to a resampling block at the end
// when flushed, which would cut the tail of every resampled clip.
std::optional<std::vector<int16_t>> ToMixerFormat(Pcm& pcm, std::string& error) {
    SDL_AudioCVT cvt;
    int needed = SDL_BuildAudioCVT(&cvt, pcm.format, static_cast<Uint8>(pcm.channels), pcm.rate, AUDIO_S16SYS,
                                   AudioClip::kChannels, AudioClip::kSampleRate);
    if (needed < 0) {
        error = std::string("unsupported sample layout: ") + SDL_GetError();
        return std::nullopt;
    }
    // Bytes in one source frame: 16 bit stereo gives 16 / 8 * 2 = 4, so a 10 byte buffer is cut to
    // 8 and the converter sees whole frames only.
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(pcm.format) / 8 * pcm.channels);
    pcm.bytes.resize(pcm.bytes.size() - pcm.bytes.size() % frameBytes);
    // SDL holds the lengths as int, so the size of the grown buffer is checked in size_t before
    // anything is narrowed.
    if (pcm.bytes.size() * static_cast<size_t>(cvt.len_mult) > static_cast<size_t>(INT32_MAX)) {
        error = "too long to convert in one piece";
        return std::nullopt;
    }
    cvt.len = static_cast<int>(pcm.bytes.size());
    // When no conversion is needed, SDL_ConvertAudio is skipped and this preset length makes the
    // copy below take the input unchanged.
    cvt.len_cvt = cvt.len;
    // SDL converts in place and may need len_mult times the input size on the way, so the buffer
    // grows first. The data pointer is taken after the resize, which can move the storage.
    pcm.bytes.resize(pcm.bytes.size() * static_cast<size_t>(cvt.len_mult));
    cvt.buf = pcm.bytes.data();
    if (needed > 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("conversion failed: ") + SDL_GetError();
        return std::nullopt;
    }
    // len_cvt is the size in bytes after conversion, usually smaller than the grown buffer; the
    // rest of that buffer is working space and is not copied.
    std::vector<int16_t> out(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
    std::memcpy(out.data(), pcm.bytes.data(), out.size() * sizeof(int16_t));
    return out;
}

std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& file, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // With freesrc set, SDL closes rw on failure as well as on success, so neither path closes it
    // here.
    if (!rw || !SDL_LoadWAV_RW(rw, /*freesrc=*/1, &spec, &buffer, &length)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return std::nullopt;
    }
    // The samples are copied into the Pcm because SDL owns the buffer, which must go back through
    // SDL_FreeWAV.
    Pcm pcm{spec.format, spec.channels, spec.freq, std::vector<uint8_t>(buffer, buffer + length)};
    SDL_FreeWAV(buffer);
    return pcm;
}

// libvorbisfile reads through these, straight from the file's bytes in memory.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;

    static size_t Read(void* out, size_t size, size_t count, void* self) {
        auto* r = static_cast<MemoryReader*>(self);
        size_t wanted = size * count;
        // Cannot wrap below zero, because Seek refuses targets past the end. With 100 bytes left,
        // a request for 4096 yields 100, and the next one yields 0, which means end of file.
        size_t n = std::min(wanted, r->bytes->size() - r->position);
        std::memcpy(out, r->bytes->data() + r->position, n);
        r->position += n;
        return size ? n / size : 0;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto* r = static_cast<MemoryReader*>(self);
        ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->position)
                                                : static_cast<ogg_int64_t>(r->bytes->size());
        ogg_int64_t target = base + offset;
        // An offset outside the file fails and leaves the position as it was; the exact end is
        // allowed, as libvorbisfile seeks there to learn the length.
        if (target < 0 || target > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
        r->position = static_cast<size_t>(target);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->position); }
};

std::optional<Pcm> DecodeVorbis(const std::vector<uint8_t>& file, std::string& error) {
    MemoryReader reader{&file};
    // The null entry is the close callback: the bytes belong to the caller, so there is nothing to
    // close.
    ov_callbacks callbacks{&MemoryReader::Read, &MemoryReader::Seek, nullptr, &MemoryReader::Tell};
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) {
        error = "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    Pcm pcm{AUDIO_S16SYS, info->channels, static_cast<int>(info->rate), {}};
    // Asks ov_read for the machine's own byte order, which is what AUDIO_S16SYS promises to the
    // converter.
    constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char chunk[16384];
    for (;;) {
        int section = 0;
        long n = ov_read(&vf, chunk, sizeof chunk, kBigEndian, /*word=*/2, /*signed=*/1, &section);
        if (n == 0) break;
        if (n == OV_HOLE) continue;  // a gap in the data: the rest still plays
        if (n < 0) {
            error = "corrupt Ogg Vorbis data";
            break;
        }
        // An Ogg file may chain sections with different layouts. One Pcm carries a single layout,
        // so a change ends decoding with an error.
        const vorbis_info* now = ov_info(&vf, section);
        if (now->channels != pcm.channels || static_cast<int>(now->rate) != pcm.rate) {
            error = "the stream changes its channel count or rate";
            break;
        }
        pcm.bytes.insert(pcm.bytes.end(), chunk, chunk + n);
    }
    // The loop's error exits break rather than return, so vf is released on every path once it has
    // been opened.
    ov_clear(&vf);
    // Relies on the caller passing in an empty error string, since its text is what tells failure
    // from a normal end.
    if (!error.empty()) return std::nullopt;
    return pcm;
}

}  // namespace

std::optional<std::vector<int16_t>> AudioDecoder::DecodeFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto startsWith = [&](const char* magic) {
        return file.size() >= 4 && std::memcmp(file.data(), magic, 4) == 0;
    };
    std::optional<Pcm> pcm;
    if (startsWith("RIFF"))
        pcm = DecodeWav(file, error);
    else if (startsWith("OggS"))
        pcm = DecodeVorbis(file, error);
    else
        error = "neither a WAV nor an Ogg Vorbis file";
    if (!pcm) return std::nullopt;
    return ToMixerFormat(*pcm, error);
}

}  // namespace engine
