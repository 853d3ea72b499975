/*
 * Feeds good, damaged, oversized and missing pictures to the texture cache and checks the sizes,
 * pixels, memory and log lines that result. A file enters through addImage, addAsset or
 * borrowAsset, a sprite or a direct call asks for it, the workers decode it, and a frame or
 * finishLoading uploads it. LivePicturesTest and ReadAheadTest run on a stage that does not wait
 * for pictures, so the states between those steps can be seen. In them the order of asking,
 * drawing and holding the workers decides the result.
 */
#include <cstdlib>
#include <latch>

#include "engine/scene/sprite.h"
#include "support/address_space.h"
#include "support/stage.h"

namespace engine {
namespace {

using TextureCacheTest = Stage;

TEST_F(TextureCacheTest, ATextureIsSharedByItsUsersAndGoesWithTheLast) {
    addImage("a.png", Image({10, 10}, kWhite));
    const std::size_t before = renderer().textureBytes();
    auto first = makeNode<Sprite>("a.png");
    auto second = makeNode<Sprite>("a.png");
    first.reset();
    // 10 x 10 pixels of 4 bytes make 400. Two copies would have made 800, and a texture that went
    // with the first sprite would give 0.
    EXPECT_EQ(renderer().textureBytes(), before + 400);
    second.reset();
    EXPECT_EQ(renderer().textureBytes(), before);
}

TEST_F(TextureCacheTest, ReadsJpegFiles) {
    borrowAsset("Loading_BG.jpg");
    const auto texture = textures().load("Loading_BG.jpg");
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->isOpaque());
}

TEST_F(TextureCacheTest, ABadPictureGivesAnEmptySpriteAndIsLoggedOnce) {
    addAsset("empty.png", "");
    addAsset("text.png", "not a picture");
    // One pixel past the longest side allowed, and only 1 high, so the side is refused and not the
    // amount of memory.
    addImage("wide.png", Image({renderer().maxTextureSide() + 1, 1}, kWhite));
    for (const char* file : {"gone.png", "empty.png", "text.png", "wide.png"}) {
        testing::internal::CaptureStderr();
        scene().add<Sprite>(file);
        // The second sprite asks for the same bad file again, so the single line counted below
        // shows that the failure is remembered.
        EXPECT_EQ(scene().add<Sprite>(file)->size(), Size{});
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr(file));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    EXPECT_EQ(colorAt({0, 0}), kBlack);
}

TEST_F(TextureCacheTest, TruncatedAndMutatedPicturesNeitherCrashNorHang) {
    Image noise({8, 8});
    for (Color& pixel : noise.pixels()) pixel = {static_cast<std::uint8_t>(rng().next()), 0, 0, 200};
    const std::string whole = noise.encodePng();
    // The loop leaves the last 16 bytes alone: for a file of 200 bytes, i runs from 0 to 183.
    constexpr std::size_t kTrailerSize = 16;
    std::string error;
    for (std::size_t i = 0; i + kTrailerSize < whole.size(); ++i) {
        EXPECT_FALSE(Image::decode(whole.substr(0, i), error)) << i;
        std::string mutated = whole;
        // XOR with a constant other than 0 changes the byte whatever it was, so no round decodes
        // the intact picture.
        mutated[i] ^= 0x41;
        EXPECT_FALSE(Image::decode(mutated, error)) << i;
    }
}

// The built pictures have chunks that ours lack.
TEST_F(TextureCacheTest, AnAssetThatIsCutShortIsRefused) {
    for (const char* file : {"SettingLevel.png", "Loading_BG.jpg"}) {
        borrowAsset(file);
        const std::string whole = *files().read(file);
        std::string error;
        // Tries each length below 200, where the headers lie, and then doubles: 199, 200, 400,
        // 800. This keeps the number of decodes small for a large file.
        for (std::size_t size = 0; size < whole.size(); size += size < 200 ? 1 : size)
            EXPECT_FALSE(Image::decode(whole.substr(0, size), error)) << file << " cut at " << size;
    }
}

TEST_F(TextureCacheTest, APictureThatClaimsAHugeOrEmptySizeIsNotDecoded) {
    using namespace std::string_view_literals;
    const struct {
        // The headers hold zero bytes, so they need the sv suffix, which keeps the full length. A
        // plain C string would end at the first zero.
        std::string_view header;
        const char* error;
    } cases[] = {
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x50\0\0\0\x50\0\x08\x06\0\0\0"sv, "it is too large"},
        {"\xff\xd8\xff\xe0\0\4..\xff\xc0\0\x11\x08\x50\0\x50\0"sv, "it is too large"},
        {"\xff\xd8\xff\xe0\0\4..\xff\xc0\0\x11\x08\x50\0\0\0"sv, "its width or height is 0"},
    };
    for (const auto& [header, message] : cases) {
        std::string error;
        EXPECT_FALSE(Image::decode(header, error));
        // No pixel data follows the headers, so the exact message matters: it shows that the size
        // was judged before the data was looked for.
        EXPECT_EQ(error, message);
    }
}

// A size within the limit may still take more memory than is left, as on a phone that is full.
TEST_F(TextureCacheTest, APictureForWhichNoMemoryIsLeftIsRefusedAsTooLargeAndLoggedOnce) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than a limit leaves";
#endif
    // The threadsafe style starts the program anew for the child and runs this test again up to
    // EXPECT_EXIT. A mere fork would copy only the calling thread, and the child would have no
    // workers to decode for it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    addImage("huge.png", Image({4096, 4096}, kWhite));  // 64 MiB of pixels
    const auto everyWayRefuses = [this] {
        // 32 MiB is half of what the pixels need. The limit holds for a whole process, which is
        // why this runs in a child that ends right afterwards.
        leaveRoom(32 << 20);
        const auto* sprite = scene().add<Sprite>("huge.png");
        frame();
        // Covers three ways to ask: at once, through a worker, and by a sprite. The refused
        // texture still has to count as ready, or whatever waits for it would wait forever. The
        // result is kept in a variable so that the frame below runs in either case.
        const bool refused =
            textures().loadImage("huge.png") == std::nullopt &&
            textures().loadImageLater("huge.png", [](const Image& image) { return image; }).get().size() ==
                PixelSize{} &&
            sprite->texture()->isReady();
        frame();
        return refused;
    };
    const auto timesNamed = [](const std::string& log) {
        std::size_t count = 0;
        for (auto at = log.find("huge.png"); at != log.npos; at = log.find("huge.png", at + 1)) ++count;
        return count;
    };
    // Expectations that fail in the child do not reach the parent, so the exit code carries the
    // result. _Exit skips destructors and exit handlers, which might need memory that is no longer
    // there.
    EXPECT_EXIT(std::_Exit(everyWayRefuses() ? EXIT_SUCCESS : EXIT_FAILURE), testing::ExitedWithCode(EXIT_SUCCESS),
                testing::AllOf(testing::HasSubstr("cannot use \"huge.png\": it is too large"),
                               testing::ResultOf(timesNamed, 1U)));
}

TEST_F(TextureCacheTest, APictureHasItsSizeAtOnceAndItsPixelsOnceTheWorkersHaveThem) {
    addImage("wide.png", Image({300, 20}, kWhite));
    const auto texture = textures().load("wide.png");
    EXPECT_EQ(texture->pixelSize(), (PixelSize{300, 20}));
    // The size is known from load on, while the pixels need at least a frame.
    EXPECT_FALSE(texture->isReady());
    EXPECT_EQ(textures().load("wide.png"), texture);
    EXPECT_TRUE(texture->isOpaque());
    frame();
    EXPECT_TRUE(texture->isReady());
    EXPECT_FALSE(textures().isLoading());
}

class LivePicturesTest : public Stage {
protected:
    LivePicturesTest() : Stage({1024, 768}, /*waitForPictures=*/false) {}
};

// Only what goes to the screen counts: a picture drawn into another one waits for its pixels. What joins the screen
// waits until it is whole, and so is not counted; a sprite on the screen that had no picture to keep is.
TEST_F(LivePicturesTest, TheScreenLeavesOutAPictureUntilItIsUploadedAndCountsIt) {
    addImage("wide.png", Image({300, 20}, kWhite));
    auto* sprite = scene().add<Sprite>();
    sprite->setPosition({150, 10});
    // Puts the still empty sprite on the screen. Without this draw the sprite would join together
    // with its picture and would not be counted.
    engine_.draw();
    sprite->setImage("wide.png");
    engine_.draw();
    EXPECT_EQ(renderer().picturesLeftOut(), 1);
    textures().finishLoading();
    EXPECT_EQ(colorAt({150, 10}), kWhite);
    // The count drops back from 1 to 0, so it belongs to the latest draw and is not a running
    // total.
    EXPECT_EQ(renderer().picturesLeftOut(), 0);
}

// Only decoding shows that the data inside is broken, so the sprite has the size that the header gives.
TEST_F(TextureCacheTest, APictureThatIsDamagedInsideIsLoggedOnceAndDrawsNothing) {
    std::string bytes = Image({40, 40}, kWhite).encodePng();
    // The chunk's name takes 4 bytes, so 8 past its start is the fifth byte of the compressed
    // data. The header stays intact.
    bytes[bytes.find("IDAT") + 8] ^= 0x55;
    addAsset("broken.png", bytes);
    testing::internal::CaptureStderr();
    const auto* first = scene().add<Sprite>("broken.png");
    scene().add<Sprite>("broken.png")->setPosition({20, 20});
    frame();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first->size(), (Size{40, 40}));
    // The first and the last match are the same, so the name does not appear twice. Two sprites
    // used the file.
    EXPECT_EQ(log.find("broken.png"), log.rfind("broken.png")) << log;
    EXPECT_EQ(noted("missing"), std::vector<std::string>{"broken.png"});
    // The second sprite would cover 0 to 40 both ways, so this point would be white if anything
    // were drawn.
    EXPECT_EQ(colorAt({20, 20}), kBlack);
}

TEST_F(TextureCacheTest, PixelsForLaterAreWorkedOnByTheWorkersAndADamagedFileIsLoggedOnce) {
    addImage("red.png", Image({3, 2}, {255, 0, 0}));
    std::string bytes = Image({40, 40}, kWhite).encodePng();
    bytes[bytes.find("IDAT") + 8] ^= 0x55;
    addAsset("broken.png", bytes);
    // Makes failure visible in the result: a width of 3 becomes 30, while the empty picture passed
    // in for a bad file gives a width of 0 but still a height of 1.
    const auto widthTimesTen = [](const Image& image) { return Image({image.width() * 10, 1}); };

    const Later<Image> red = textures().loadImageLater("red.png", widthTimesTen);
    EXPECT_EQ(red.get().size(), (PixelSize{30, 1}));
    testing::internal::CaptureStderr();
    const Later<Image> broken = textures().loadImageLater("broken.png", widthTimesTen);
    const Later<Image> gone = textures().loadImageLater("gone.png", widthTimesTen);
    EXPECT_EQ(broken.get().size(), (PixelSize{0, 1}));
    EXPECT_EQ(gone.get().size(), (PixelSize{0, 1}));
    // Two frames, so that a report repeated in a later frame would raise the line count.
    frame();
    frame();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
    EXPECT_THAT(log, testing::HasSubstr("broken.png"));
    EXPECT_THAT(log, testing::HasSubstr("gone.png"));
}

class ReadAheadTest : public Stage {
protected:
    ReadAheadTest() : Stage({1024, 768}, /*waitForPictures=*/false) {
        addImage("small.png", Image({10, 10}, kWhite));
        addImage("big.png", Image({100, 100}, kWhite));
        textures().onDecode = [this](std::string_view file) { decoded_.emplace_back(file); };
        frame();  // past the frame that built the scene, which uploads nothing
    }

    /// Reads ahead as the frames do once a scene shows, and waits for the workers.
    void readAhead(std::vector<std::string> names, TextureCache::AheadLimits limits = {1 << 20, 1 << 20}) {
        textures().readAhead(std::move(names), limits);
        textures().stepReadAhead(1s);
        // Once every worker has come to this, each has finished the jobs before it.
        auto arrived = std::make_shared<std::latch>(engine_.workers.size());
        // There are as many jobs as workers, and a job that has arrived blocks its worker, so no
        // worker can take two of them. The latch is shared because jobs may still be leaving it
        // after this function has returned.
        for (int i = 0; i < engine_.workers.size(); ++i)
            engine_.workers.submit([arrived] { arrived->arrive_and_wait(); });
        arrived->wait();
    }

    // Files reported by onDecode, in order. Pictures read ahead do not show up here, so an entry
    // means that a load found nothing ready.
    std::vector<std::string> decoded_;
};

TEST_F(ReadAheadTest, APictureReadAheadIsUploadedInTheFrameThatAsksForItWhileTheWorkersAreBusy) {
    readAhead({"small.png", "big.png", "gone.png"});
    // With the workers held, the picture can only come from what was read ahead.
    BusyWorkers busy(engine_.workers);
    const auto texture = textures().load("big.png");
    texture->storedArea();  // decoded already, so this does not wait
    frame();
    EXPECT_TRUE(texture->isReady());
    EXPECT_THAT(decoded_, testing::IsEmpty());
    EXPECT_THAT(noted("missing"), testing::IsEmpty()) << "a missing file is left for the scene to report";
}

TEST_F(ReadAheadTest, WhatDoesNotFitWaitsWithAllAfterIt) {
    constexpr std::size_t kBig = 4 * 100 * 100;
    const std::size_t inUse = renderer().textureBytes();
    // The first limit bounds the bytes read ahead, the second those together with the textures in
    // use. Each is in turn one byte short of the 40000 that the big picture needs. The small one
    // would fit with its 400, but may not overtake.
    for (const TextureCache::AheadLimits limits :
         {TextureCache::AheadLimits{kBig - 1, 1 << 20}, {1 << 20, inUse + kBig - 1}}) {
        readAhead({"big.png", "small.png"}, limits);
        EXPECT_EQ(textures().readAheadBytes(), 0u);
    }
    textures().load("small.png");
    EXPECT_THAT(decoded_, testing::ElementsAre("small.png"));
}

TEST_F(ReadAheadTest, ANewListLetsGoOfWhatItLacks) {
    readAhead({"small.png", "big.png"});
    // Calls the cache directly, since nothing new has to be read. Dropping the big picture leaves
    // at most 400 bytes, and only that one is decoded again below.
    textures().readAhead({"small.png"}, {1 << 20, 1 << 20});
    EXPECT_LE(textures().readAheadBytes(), 4u * 10 * 10);
    textures().load("big.png");
    textures().load("small.png");
    EXPECT_THAT(decoded_, testing::ElementsAre("big.png"));
}

}  // namespace
}  // namespace engine
