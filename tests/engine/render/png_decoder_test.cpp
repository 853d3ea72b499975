/*
 * Builds PNG files from their bytes and checks the pixels or the error that Image::decode gives.
 * The helpers work in layers: filtered rows go into a zlib stream, the stream into a chunk with
 * its length and checksum, and the chunks behind a signature and header. A test can therefore
 * spoil one layer while those around it stay valid. A refused file yields an empty list of pixels,
 * which differs from any picture that has some.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random.h"
#include "support/stage.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::uint32_t crc32Of(std::string_view bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only when a one is shifted out.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

/// A zlib stream of one stored block: the writer's choice of compression is not what these tests are about.
std::string zlibStored(std::string_view raw) {
    // A stored block gives its length in 16 bits, so raw must not exceed 65535 bytes; a longer one
    // would be written with a wrong length.
    const auto size = static_cast<std::uint16_t>(raw.size());
    const auto notSize = static_cast<std::uint16_t>(~size);
    // The Adler-32 sums over the uncompressed bytes. The first starts at 1, so a single byte 5
    // makes both sums 6.
    std::uint32_t sum = 1;
    std::uint32_t sumOfSums = 0;
    for (const unsigned char byte : raw) {
        sum = (sum + byte) % 65521;
        sumOfSums = (sumOfSums + sum) % 65521;
    }
    // The block's length and its complement go low byte first, but the checksum that ends the
    // stream goes high byte first.
    return "\x78\x01\x01"s + static_cast<char>(size) + static_cast<char>(size >> 8) + static_cast<char>(notSize) +
           static_cast<char>(notSize >> 8) + std::string(raw) + bigEndian(sumOfSums << 16 | sum);
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crc32Of(typed));
}

struct Header {
    int width = 1;
    int height = 1;
    int depth = 8;
    int colorType = 6;
    bool interlaced = false;

    std::string chunk() const {
        // The free function needs its namespace here because the member of the same name hides it.
        // The s suffix keeps the zero bytes, at which a plain literal would end.
        return engine::chunk("IHDR", bigEndian(width) + bigEndian(height) + static_cast<char>(depth) +
                                         static_cast<char>(colorType) + "\0\0"s + static_cast<char>(interlaced));
    }
    std::size_t rowBytes() const {
        static constexpr std::array<int, 7> kChannels{1, 0, 3, 1, 2, 0, 4};
        // Rows are padded to whole bytes: 7 grey pixels of 2 bits are 14 bits, and (14 + 7) / 8
        // gives 2 bytes.
        return (static_cast<std::size_t>(width) * depth * kChannels.at(colorType) + 7) / 8;
    }
};

/// A whole file: its header, then `chunks`, then the end mark.
std::string pngOf(const Header& header, std::string_view chunks) {
    return "\x89PNG\r\n\x1a\n"s + header.chunk() + std::string(chunks) + chunk("IEND", "");
}

/// A file whose rows, each with its filter byte first, are the pixel data.
std::string pngOf(const Header& header, std::string_view chunks, std::string_view rows) {
    // The extra chunks go before the pixel data, where a palette and its transparency have to
    // stand.
    return pngOf(header, std::string(chunks) + chunk("IDAT", zlibStored(rows)));
}

std::vector<Color> pixelsOf(std::string_view file) {
    std::string error;
    const auto image = Image::decode(file, error);
    if (!image) return {};
    return {image->pixels().begin(), image->pixels().end()};
}

std::string noise(Random& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.next());
    return bytes;
}

TEST(PngDecoderTest, ReadsEveryColourTypeAndDepth) {
    constexpr Color kGrey85{85, 85, 85};
    constexpr Color kGrey170{170, 170, 170};
    // Samples of fewer than 8 bits are spread over the whole range: 0x1b holds 0, 1, 2 and 3,
    // which become 0, 85, 170 and 255, and a 4-bit 8 becomes 8 * 17 = 136. Samples of 16 bits keep
    // their high byte, but a transparent colour is compared in full, so 0x3000 does not match
    // 0x3001. In the palette, entries without an alpha of their own are opaque, and index 3 of a
    // three-colour palette gives black.
    const struct {
        const char* form;
        Header header;
        std::string chunks;
        std::string row;
        std::vector<Color> pixels;
    } forms[] = {
        {"grey, 1 bit", {.width = 3, .depth = 1, .colorType = 0}, "", "\xa0", {kWhite, kBlack, kWhite}},
        {"grey, 2 bits", {.width = 4, .depth = 2, .colorType = 0}, "", "\x1b", {kBlack, kGrey85, kGrey170, kWhite}},
        {"grey, 4 bits, white transparent",
         {.width = 2, .depth = 4, .colorType = 0},
         chunk("tRNS", "\0\x0f"s),
         "\xf8",
         {kWhite.withAlpha(0), {136, 136, 136}}},
        {"grey, 16 bits", {.depth = 16, .colorType = 0}, "", "\x12\x34", {{0x12, 0x12, 0x12}}},
        {"grey and alpha", {.colorType = 4}, "", "\x40\x80", {{64, 64, 64, 128}}},
        {"grey and alpha, 16 bits", {.depth = 16, .colorType = 4}, "", "\x40\xff\x80\x01", {{64, 64, 64, 128}}},
        {"RGB", {.colorType = 2}, "", "\x05\x06\x07", {{5, 6, 7}}},
        {"RGB, one colour transparent",
         {.width = 2, .colorType = 2},
         chunk("tRNS", "\0\x01\0\x02\0\x03"s),
         "\x01\x02\x03\x01\x02\x04",
         {{1, 2, 3, 0}, {1, 2, 4}}},
        {"RGB, 16 bits, transparent colour one step away",
         {.depth = 16, .colorType = 2},
         chunk("tRNS", "\x10\0\x20\0\x30\x01"s),
         "\x10\x00\x20\x00\x30\x00"s,
         {{16, 32, 48}}},
        {"RGBA", {}, "", "\x01\x02\x03\x04", {{1, 2, 3, 4}}},
        {"RGBA, 16 bits", {.depth = 16}, "", "\x10\xff\x20\xff\x30\xff\x40\xff", {{16, 32, 48, 64}}},
        {"palette, 2 bits, an index past its end",
         {.width = 4, .depth = 2, .colorType = 3},
         chunk("PLTE", "\xff\0\0\0\xff\0\0\0\xff"s) + chunk("tRNS", "\x80"),
         "\x1b",
         {{255, 0, 0, 128}, {0, 255, 0}, {0, 0, 255}, kBlack}},
    };
    for (const auto& [form, header, chunks, row, pixels] : forms) {
        EXPECT_THAT(pixelsOf(pngOf(header, chunks, "\0"s + row)), testing::ElementsAreArray(pixels)) << form;
    }
}

/// Each row filtered as the format defines it, from the rows as they are.
std::string filtered(const std::vector<std::string>& rows, std::size_t step) {
    const auto predict = [](int filter, int left, int up, int upLeft) {
        const int estimate = left + up - upLeft;
        const int toLeft = std::abs(estimate - left);
        const int toUp = std::abs(estimate - up);
        const int toUpLeft = std::abs(estimate - upLeft);
        // Ties go to left, then up, then upLeft, and a decoder must break them in the same order.
        // For left 10, up 20 and upLeft 15 the estimate is 15, so upLeft is nearest.
        const int paeth = toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
        return std::array{0, left, up, (left + up) / 2, paeth}.at(filter);
    };
    std::string file;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The filters take turns, so ten rows use each of the five twice, and every filter but the
        // first has a real row above it.
        const int filter = static_cast<int>(y % 5);
        const auto at = [&](std::size_t row, std::size_t x, std::size_t back) -> int {
            // Bytes before the start of a row count as 0. step is the distance to the same byte of
            // the pixel on the left, or 1 when pixels are smaller than a byte.
            return x >= back ? static_cast<unsigned char>(rows[row][x - back]) : 0;
        };
        file += static_cast<char>(filter);
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const int up = y > 0 ? at(y - 1, x, 0) : 0;
            const int upLeft = y > 0 ? at(y - 1, x, step) : 0;
            // The prediction uses the unfiltered bytes, and the difference wraps to 8 bits: 3 - 5
            // is stored as 0xfe, and adding 5 again gives 3.
            file += static_cast<char>(at(y, x, 0) - predict(filter, at(y, x, step), up, upLeft));
        }
    }
    return file;
}

TEST(PngDecoderTest, EveryFilterGivesBackTheRowsAsTheyWere) {
    Random random(7);
    const struct {
        Header header;
        std::size_t step;
    } forms[] = {
        {{.colorType = 6}, 4},
        {{.colorType = 2}, 3},
        {{.colorType = 4}, 2},
        {{.colorType = 0}, 1},
        {{.depth = 16, .colorType = 6}, 8},
        {{.depth = 2, .colorType = 0}, 1},
    };
    for (auto [header, step] : forms) {
        header.width = 7;
        header.height = 10;
        std::vector<std::string> rows;
        std::string plain;
        for (int y = 0; y < header.height; ++y) {
            rows.push_back(noise(random, header.rowBytes()));
            plain += "\0"s + rows.back();
        }
        const auto expected = pixelsOf(pngOf(header, "", plain));
        // Without this a decoder that refused both files would pass, since two empty lists are
        // equal.
        ASSERT_EQ(expected.size(), 70U) << step;
        EXPECT_EQ(pixelsOf(pngOf(header, "", filtered(rows, step))), expected) << "step " << step;
    }
}

TEST(PngDecoderTest, AnInterlacedFileHoldsThePictureThatAPlainOneDoes) {
    struct Pass {
        int left, top, stepX, stepY;
    };
    constexpr std::array<Pass, 7> kPasses{
        {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
    Random random(3);
    for (const PixelSize size : {PixelSize{1, 1}, PixelSize{3, 2}, PixelSize{11, 9}}) {
        const Header plain{.width = size.width, .height = size.height};
        const std::string pixels = noise(random, plain.rowBytes() * size.height);
        std::string rows;
        for (int y = 0; y < size.height; ++y) rows += "\0"s + pixels.substr(y * plain.rowBytes(), plain.rowBytes());
        std::string passes;
        for (const Pass& pass : kPasses) {
            // A pass without columns must not leave filter bytes behind, hence the test of the
            // width. A picture of 3 by 2 skips the second pass, which starts at column 4, and the
            // third and fifth, which start below its last row; the other four hold 1, 1, 1 and 3
            // pixels.
            for (int y = pass.top; y < size.height && pass.left < size.width; y += pass.stepY) {
                passes += '\0';
                // The header's default form has 4 bytes a pixel, so whole pixels can be copied out
                // of the noise.
                for (int x = pass.left; x < size.width; x += pass.stepX)
                    passes += pixels.substr((y * size.width + x) * 4, 4);
            }
        }
        Header interlaced = plain;
        interlaced.interlaced = true;
        EXPECT_EQ(pixelsOf(pngOf(interlaced, "", passes)), pixelsOf(pngOf(plain, "", rows))) << size.width;
    }
}

TEST(PngDecoderTest, ASnapshotReadsBackAsItWasWritten) {
    Random random(5);
    Image snapshot({37, 23});
    for (Color& pixel : snapshot.pixels()) pixel = {static_cast<std::uint8_t>(random.below(4) * 60), 90, 200, 255};
    // One transparent row among opaque ones checks that alpha survives the writing too.
    for (int x = 0; x < 37; ++x) snapshot.at(x, 5) = kTransparent;
    const std::vector<Color> written(snapshot.pixels().begin(), snapshot.pixels().end());
    EXPECT_EQ(pixelsOf(snapshot.encodePng()), written);
}

TEST(PngDecoderTest, ADamagedFileIsRefusedAndSaysWhy) {
    const Header header;
    const std::string row = "\0\x01\x02\x03\x04"s;
    const std::string stream = zlibStored(row);
    const auto withBadChecksum = [](std::string chunk) {
        // The last byte of a chunk belongs to its checksum, so the length and the data stay right.
        chunk.back() ^= 1;
        return chunk;
    };
    // This spoils the sum inside the stream. The chunk's own checksum is worked out afterwards
    // from the changed bytes and is right, so the fault is found only when the pixels are
    // unpacked.
    std::string badSum = stream;
    badSum.back() ^= 1;
    const auto headerAfter = [&](std::string_view first) {
        const std::string whole = pngOf(header, "", row);
        // The signature takes 8 bytes, so the given chunk lands between it and the header.
        return whole.substr(0, 8) + std::string(first) + whole.substr(8);
    };
    // Each file has one fault, and the exact message shows that it was refused for that fault and
    // not for another. The stream that is cut short, for instance, loses its 4 checksum bytes and
    // the last pixel byte, yet its chunk is well formed.
    const struct {
        const char* fault;
        std::string file;
        const char* error;
    } faults[] = {
        {"the pixel data's checksum", pngOf(header, withBadChecksum(chunk("IDAT", stream))),
         "a chunk's checksum is wrong"},
        {"the checksum of a chunk that may be passed over",
         pngOf(header, withBadChecksum(chunk("tEXt", "Title\0Henna"s)), row), "a chunk's checksum is wrong"},
        {"pixel data cut short", pngOf(header, chunk("IDAT", stream.substr(0, stream.size() - 5))),
         "its pixels are damaged"},
        {"the stream's own checksum", pngOf(header, chunk("IDAT", badSum)), "its pixels are damaged"},
        {"a row too many", pngOf(header, "", row + row), "its pixels are damaged"},
        {"an unknown filter", pngOf(header, "", "\x05\x01\x02\x03\x04"), "its pixels are damaged"},
        {"no pixel data", pngOf(header, ""), "it is damaged"},
        {"a palette picture without its palette", pngOf({.colorType = 3}, "", "\0\0"s), "it is damaged"},
        {"a second header", pngOf(header, header.chunk(), row), "it has a second header"},
        // Read as a header, the text would give a huge size and the zeros none.
        {"a header after a text", headerAfter(chunk("tEXt", "Title\0Henna"s)), "its header is not its first chunk"},
        {"a header after zeros", headerAfter(chunk("teSt", std::string(8, '\0'))), "its header is not its first chunk"},
        {"a width of 0", pngOf({.width = 0}, "", ""s), "its width or height is 0"},
        {"a height of 0", pngOf({.height = 0}, "", "\0"s), "its width or height is 0"},
        {"a depth that the colour type lacks", pngOf({.depth = 4, .colorType = 2}, "", "\0\0"s),
         "its header is not valid"},
        {"an unknown chunk that must be understood", pngOf(header, chunk("ABCD", ""), row),
         "it needs a chunk that is not known here"},
    };
    for (const auto& [fault, file, message] : faults) {
        std::string error;
        EXPECT_FALSE(Image::decode(file, error)) << fault;
        EXPECT_EQ(error, message) << fault;
    }
    // A small first letter marks a chunk that a reader may pass over, so this unknown one does no
    // harm, unlike ABCD above.
    EXPECT_THAT(pixelsOf(pngOf(header, chunk("abCd", "ignored"), row)), testing::ElementsAre(Color{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine
