#include "engine/render/png_decoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
constexpr const char* kCutShort = "it is cut short";
constexpr const char* kDamaged = "it is damaged";

enum ColorType : std::uint8_t { kGrey = 0, kTrueColor = 2, kIndexed = 3, kGreyAlpha = 4, kTrueColorAlpha = 6 };

/// The big-endian number at `offset`, as far as the bytes reach.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length = 4) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
    return number;
}

std::nullopt_t fail(std::string& error, const char* why) {
    error = why;
    return std::nullopt;
}

struct Header {
    PixelSize size;
    int depth = 0;
    int colorType = 0;
    bool interlaced = false;

    int channels() const {
        static constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
        return kChannels.at(colorType);
    }
    /// Whether the depth is one that the colour type allows, and the rest is as the format has it.
    bool isValid() const;
    std::size_t rowBytes(int width) const { return (static_cast<std::size_t>(width) * depth * channels() + 7) / 8; }
    /// How far back the filters look: a whole pixel, or one byte where pixels are smaller.
    std::size_t filterStep() const { return std::max(1, depth * channels() / 8); }
};

bool Header::isValid() const {
    const auto allows = [this](std::initializer_list<int> depths) { return std::ranges::count(depths, depth) == 1; };
    if (size.width <= 0 || size.height <= 0) return false;
    switch (colorType) {
        case kGrey: return allows({1, 2, 4, 8, 16});
        case kIndexed: return allows({1, 2, 4, 8});
        case kTrueColor:
        case kGreyAlpha:
        case kTrueColorAlpha: return allows({8, 16});
        default: return false;
    }
}

/// What the chunks say, with the pixels still compressed.
struct Contents {
    Header header;
    /// Opaque black past the file's own entries.
    std::array<Color, 256> palette;
    /// The grey or red, green and blue samples that stand for a transparent pixel.
    std::optional<std::array<std::uint32_t, 3>> transparentKey;
    std::string compressed;

    Contents() { palette.fill(kBlack); }
    bool readHeader(std::string_view data);
    bool readPalette(std::string_view data);
    void readTransparency(std::string_view data);
};

bool Contents::readHeader(std::string_view data) {
    if (data.size() != 13) return false;
    header.size = {static_cast<int>(numberAt(data, 0)), static_cast<int>(numberAt(data, 4))};
    header.depth = static_cast<unsigned char>(data[8]);
    header.colorType = static_cast<unsigned char>(data[9]);
    header.interlaced = data[12] == 1;
    const bool knownMethods = data[10] == 0 && data[11] == 0 && static_cast<unsigned char>(data[12]) <= 1;
    return knownMethods && header.isValid();
}

bool Contents::readPalette(std::string_view data) {
    if (data.empty() || data.size() % 3 != 0 || data.size() > 3 * palette.size()) return false;
    for (std::size_t i = 0; i < data.size() / 3; ++i) {
        // Only the colour: a transparency chunk sets the alphas, and it may come first in a damaged file.
        palette[i].r = static_cast<std::uint8_t>(data[3 * i]);
        palette[i].g = static_cast<std::uint8_t>(data[3 * i + 1]);
        palette[i].b = static_cast<std::uint8_t>(data[3 * i + 2]);
    }
    return true;
}

void Contents::readTransparency(std::string_view data) {
    const auto sample = [data](std::size_t index) { return numberAt(data, 2 * index, 2); };
    if (header.colorType == kIndexed) {
        for (std::size_t i = 0; i < std::min(data.size(), palette.size()); ++i) {
            palette[i].a = static_cast<std::uint8_t>(data[i]);
        }
    } else if (header.colorType == kGrey && data.size() >= 2) {
        transparentKey = {sample(0), sample(0), sample(0)};
    } else if (header.colorType == kTrueColor && data.size() >= 6) {
        transparentKey = {sample(0), sample(1), sample(2)};
    }
}

/// Walks the chunks to the end mark, checking each one's checksum.
std::optional<Contents> readChunks(std::string_view bytes, std::string& error) {
    if (!bytes.starts_with(kSignature)) return fail(error, "it is not a PNG file");
    Contents contents;
    bool hasHeader = false;
    bool hasPalette = false;
    for (std::size_t at = kSignature.size();;) {
        if (bytes.size() - at < kChunkFrame || numberAt(bytes, at) > bytes.size() - at - kChunkFrame) {
            return fail(error, kCutShort);
        }
        const std::size_t length = numberAt(bytes, at);
        const std::string_view typed = bytes.substr(at + 4, 4 + length);
        if (libdeflate_crc32(0, typed.data(), typed.size()) != numberAt(bytes, at + 8 + length)) {
            return fail(error, "a chunk's checksum is wrong");
        }
        at += kChunkFrame + length;
        const std::string_view type = typed.substr(0, 4);
        const std::string_view data = typed.substr(4);
        if (!hasHeader && type != "IHDR") return fail(error, "its header is not its first chunk");
        if (type == "IHDR") {
            if (hasHeader) return fail(error, "it has a second header");
            hasHeader = contents.readHeader(data);
            if (!hasHeader) return fail(error, "its header is not valid");
        } else if (type == "PLTE") {
            hasPalette = contents.readPalette(data);
            if (!hasPalette) return fail(error, kDamaged);
        } else if (type == "tRNS") {
            contents.readTransparency(data);
        } else if (type == "IDAT") {
            contents.compressed.append(data);
        } else if (type == "IEND") {
            break;
        } else if (std::isupper(static_cast<unsigned char>(type[0]))) {
            return fail(error, "it needs a chunk that is not known here");  // the file says it cannot be shown without
        }
    }
    if (contents.compressed.empty() || (contents.header.colorType == kIndexed && !hasPalette)) {
        return fail(error, kDamaged);
    }
    return contents;
}

/// Where an interlaced file's pass, or a whole plain file, puts its pixels.
struct Pass {
    int left = 0;
    int top = 0;
    int stepX = 1;
    int stepY = 1;

    PixelSize sizeIn(PixelSize image) const {
        const auto count = [](int length, int first, int step) {
            return std::max(0, length - first + step - 1) / step;
        };
        const PixelSize size{count(image.width, left, stepX), count(image.height, top, stepY)};
        // A pass without columns has no rows either, not even their filter bytes.
        return size.width > 0 && size.height > 0 ? size : PixelSize{};
    }
};
constexpr std::array<Pass, 1> kPlain{{{}}};
constexpr std::array<Pass, 7> kAdam7{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

/// Whichever of left, up and upLeft is nearest to left + up - upLeft, ties going in that order. Comparing the three
/// distances comes down to where 3 upLeft - (left + up) lies against the smaller and the larger of left and up.
int paeth(int left, int up, int upLeft) {
    const int threshold = 3 * upLeft - (left + up);
    const int lower = std::min(left, up);
    const int higher = std::max(left, up);
    if (threshold <= lower) return higher;
    return higher <= threshold ? lower : upLeft;
}

/// Carries each channel's left and upper-left neighbours along, rather than reading back what it has just written.
template <std::size_t kStep>
void unpaeth(std::uint8_t* row, const std::uint8_t* prior, std::size_t size) {
    std::array<int, kStep> left{};
    std::array<int, kStep> upLeft{};
    for (std::size_t pixel = 0; pixel < size; pixel += kStep) {
        for (std::size_t channel = 0; channel < kStep; ++channel) {
            const int up = prior[pixel + channel];
            left[channel] = (row[pixel + channel] + paeth(left[channel], up, upLeft[channel])) & 0xff;
            row[pixel + channel] = static_cast<std::uint8_t>(left[channel]);
            upLeft[channel] = up;
        }
    }
}

/// Undoes a row's filter in place, from the row above as it was before filtering. A fixed step lets the compiler unroll
/// the loops over a pixel's bytes. False for an unknown filter.
template <std::size_t kStep>
bool unfilterBy(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prior, std::size_t size) {
    switch (filter) {
        case 0: return true;
        case 1:
            for (std::size_t i = kStep; i < size; ++i) row[i] += row[i - kStep];
            return true;
        case 2:
            for (std::size_t i = 0; i < size; ++i) row[i] += prior[i];
            return true;
        case 3:
            for (std::size_t i = 0; i < kStep; ++i) row[i] += prior[i] / 2;
            for (std::size_t i = kStep; i < size; ++i) row[i] += (row[i - kStep] + prior[i]) / 2;
            return true;
        case 4: unpaeth<kStep>(row, prior, size); return true;
        default: return false;
    }
}

/// Steps are whole pixels of 1 to 8 bytes, and a row is a whole number of them.
bool unfilter(std::uint8_t filter, std::span<std::uint8_t> row, const std::uint8_t* prior, std::size_t step) {
    switch (step) {
        case 1: return unfilterBy<1>(filter, row.data(), prior, row.size());
        case 2: return unfilterBy<2>(filter, row.data(), prior, row.size());
        case 3: return unfilterBy<3>(filter, row.data(), prior, row.size());
        case 4: return unfilterBy<4>(filter, row.data(), prior, row.size());
        case 6: return unfilterBy<6>(filter, row.data(), prior, row.size());
        default: return unfilterBy<8>(filter, row.data(), prior, row.size());
    }
}

/// Samples of 1, 2, 4, 8 or 16 bits, by their place in the row.
std::uint32_t sampleAt(const std::uint8_t* row, std::size_t index, int depth) {
    if (depth == 16) return static_cast<std::uint32_t>(row[2 * index] << 8 | row[2 * index + 1]);
    if (depth == 8) return row[index];
    const std::size_t bit = index * depth;
    return static_cast<std::uint32_t>(row[bit / 8] >> (8 - depth - bit % 8)) & ((1U << depth) - 1);
}

class RowReader {
public:
    explicit RowReader(const Contents& contents) : contents_(contents), depth_(contents.header.depth) {}

    /// Puts a row of a pass into an image row: `count` pixels, `spacing` apart.
    void expand(const std::uint8_t* row, int count, Color* out, int spacing) const {
        if (depth_ == 8 && spacing == 1 && expandCommon(row, count, out)) return;
        for (int x = 0; x < count; ++x) out[static_cast<std::ptrdiff_t>(x) * spacing] = pixelAt(row, x);
    }

private:
    /// The forms that pictures mostly have, each in a loop of its own. False for the others.
    bool expandCommon(const std::uint8_t* row, int count, Color* out) const {
        switch (contents_.header.colorType) {
            case kTrueColorAlpha: std::memcpy(out, row, count * sizeof(Color)); return true;
            case kIndexed:
                for (int x = 0; x < count; ++x) out[x] = contents_.palette[row[x]];
                return true;
            case kTrueColor:
                if (contents_.transparentKey) return false;
                for (int x = 0; x < count; ++x, row += 3) out[x] = {row[0], row[1], row[2]};
                return true;
            default: return false;
        }
    }

    /// Sixteen-bit samples keep their high byte; grey of fewer than eight bits is stretched to full range.
    std::uint8_t scaled(std::uint32_t sample) const {
        if (depth_ >= 8) return static_cast<std::uint8_t>(sample >> (depth_ - 8));
        return static_cast<std::uint8_t>(sample * 255 / ((1U << depth_) - 1));
    }

    std::uint8_t alphaOf(const std::array<std::uint32_t, 3>& samples) const {
        return contents_.transparentKey == samples ? 0 : 255;
    }

    Color pixelAt(const std::uint8_t* row, std::size_t x) const {
        const auto sample = [&](std::size_t index) { return sampleAt(row, index, depth_); };
        switch (contents_.header.colorType) {
            case kIndexed: return contents_.palette[sample(x)];
            case kGrey: {
                const std::uint32_t grey = sample(x);
                const std::uint8_t level = scaled(grey);
                return {level, level, level, alphaOf({grey, grey, grey})};
            }
            case kGreyAlpha: {
                const std::uint8_t level = scaled(sample(2 * x));
                return {level, level, level, scaled(sample(2 * x + 1))};
            }
            case kTrueColor: {
                const std::array rgb{sample(3 * x), sample(3 * x + 1), sample(3 * x + 2)};
                return {scaled(rgb[0]), scaled(rgb[1]), scaled(rgb[2]), alphaOf(rgb)};
            }
            default:
                return {scaled(sample(4 * x)), scaled(sample(4 * x + 1)), scaled(sample(4 * x + 2)),
                        scaled(sample(4 * x + 3))};
        }
    }

    const Contents& contents_;
    int depth_;
};

/// Inflates the pixel data, which must fill exactly the filtered rows of every pass.
std::unique_ptr<std::uint8_t[]> inflate(const std::string& compressed, std::size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    auto raw = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw.get(), size,
                                                nullptr) != LIBDEFLATE_SUCCESS) {
        return nullptr;
    }
    return raw;
}

}  // namespace

std::optional<Image> decodePng(std::string_view bytes, std::string& error) {
    const auto contents = readChunks(bytes, error);
    if (!contents) return std::nullopt;
    const Header& header = contents->header;
    const std::span<const Pass> passes = header.interlaced ? std::span<const Pass>(kAdam7) : kPlain;
    std::size_t rawSize = 0;
    for (const Pass& pass : passes) {
        const PixelSize size = pass.sizeIn(header.size);
        rawSize += size.height * (1 + header.rowBytes(size.width));
    }
    const auto raw = inflate(contents->compressed, rawSize);
    if (!raw) return fail(error, "its pixels are damaged");

    Image image(header.size);
    const RowReader reader(*contents);
    const std::vector<std::uint8_t> aboveTheTop(header.rowBytes(header.size.width));
    std::uint8_t* row = raw.get();
    for (const Pass& pass : passes) {
        const PixelSize size = pass.sizeIn(header.size);
        const std::size_t rowBytes = header.rowBytes(size.width);
        const std::uint8_t* prior = aboveTheTop.data();
        for (int y = 0; y < size.height; ++y, prior = row + 1, row += 1 + rowBytes) {
            if (!unfilter(row[0], {row + 1, rowBytes}, prior, header.filterStep())) {
                return fail(error, "its pixels are damaged");
            }
            reader.expand(row + 1, size.width, &image.at(pass.left, pass.top + y * pass.stepY), pass.stepX);
        }
    }
    return image;
}

}  // namespace engine
