/*
 * Works out how long an MP3 plays by walking its frames instead of decoding them. A leading ID3
 * tag is skipped, then each frame header yields the size that leads to the next one and the
 * samples to add. Samples that a decoder drops are subtracted, and the sum is divided by the first
 * frame's sample rate.
 */
#include "engine/audio/mp3_length.h"

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

struct Frame {
    std::size_t size;
    int samples;
    int sampleRate;
};

unsigned byteAt(std::string_view bytes, std::size_t index) {
    // Plain char may be signed, in which case 0xff would compare as -1.
    return static_cast<unsigned char>(bytes[index]);
}

std::string_view withoutLeadingTag(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 10;
    if (bytes.size() < kHeaderSize || !bytes.starts_with("ID3")) return bytes;
    std::size_t size = 0;
    // Each size byte carries seven bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so 267 bytes are
    // skipped with the header.
    for (std::size_t i = 6; i < kHeaderSize; ++i) size = size << 7 | (byteAt(bytes, i) & 0x7f);
    return bytes.substr(std::min(bytes.size(), kHeaderSize + size));
}

/// The whole layer III frame that the bytes begin with, if they do.
std::optional<Frame> leadingFrame(std::string_view bytes) {
    static constexpr std::array kMpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array kMpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static constexpr std::array kMpeg1SampleRates{44100, 48000, 32000, 0};
    static constexpr std::array kRateDivisorByVersion{4, 0, 2, 1};

    // The mask checks the last three sync bits and the layer bits, and leaves out the version and
    // checksum bits.
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xff || (byteAt(bytes, 1) & 0xe6) != 0xe2) return std::nullopt;
    const int divisor = kRateDivisorByVersion[byteAt(bytes, 1) >> 3 & 3];
    const unsigned flags = byteAt(bytes, 2);
    const int kilobits = (divisor == 1 ? kMpeg1Kilobits : kMpeg2Kilobits)[flags >> 4];
    const int fullRate = kMpeg1SampleRates[flags >> 2 & 3];
    if (divisor == 0 || kilobits == 0 || fullRate == 0) return std::nullopt;

    const int samples = divisor == 1 ? 1152 : 576;
    const int sampleRate = fullRate / divisor;
    // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, rounded down, or 418
    // with the padding bit set.
    const std::size_t size = static_cast<std::size_t>(samples / 8 * kilobits * 1000 / sampleRate) + (flags >> 1 & 1);
    if (size > bytes.size()) return std::nullopt;
    return Frame{size, samples, sampleRate};
}

/// An encoder may spend the first frame on a header that tells how much padding it added. A decoder drops both.
int droppedSamples(std::string_view bytes, const Frame& first) {
    const std::string_view frame = bytes.substr(0, first.size);
    // When neither word is found, both results are npos, which the limit below rejects as well.
    const std::size_t header = std::min(frame.find("Info"), frame.find("Xing"));
    constexpr std::size_t kLatestHeader = 38;
    if (header > kLatestHeader) return 0;
    const std::size_t lame = frame.find("LAME", header);
    if (lame == frame.npos || lame + 24 > frame.size()) return first.samples;
    // Three bytes hold two 12-bit counts: 0x24, 0x04, 0x80 split into 0x240 = 576 and 0x480 =
    // 1152.
    const unsigned both = byteAt(frame, lame + 21) << 16 | byteAt(frame, lame + 22) << 8 | byteAt(frame, lame + 23);
    return first.samples + static_cast<int>((both >> 12) + (both & 0xfff));
}

}  // namespace

Seconds mp3Length(std::string_view bytes) {
    bytes = withoutLeadingTag(bytes);
    const auto first = leadingFrame(bytes);
    if (!first) return 0s;
    long samples = -droppedSamples(bytes, *first);
    // Stops at the first bytes that are no whole frame, such as a trailing tag or a cut-off last
    // frame.
    while (const auto frame = leadingFrame(bytes)) {
        samples += frame->samples;
        bytes.remove_prefix(frame->size);
    }
    // More samples may be dropped than were counted; the length is then 0.
    return Seconds{static_cast<double>(std::max(samples, 0L)) / first->sampleRate};
}

}  // namespace engine
