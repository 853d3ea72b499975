#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/storage/temporary_folder.h"

namespace engine {

/// The folder of the game's real assets.
std::filesystem::path builtAssetDir();

/// Draws the scene and returns the colour at a screen point.
Color colorOnScreen(Engine& engine, Point point);

/// A fresh engine with an empty scene running, and an empty asset folder that the test fills. Unless asked not to, it
/// waits for pictures as the playtest driver does.
class Stage : public testing::Test {
protected:
    explicit Stage(PixelSize surface = {1024, 768}, bool waitForPictures = true);

    Scene& scene() { return *engine_.director.runningScene(); }
    /// Runs that long in frames of 1/60 s.
    void pass(Seconds time);
    void frame() { pass(1s / 60.0); }

    void addAsset(std::string_view name, std::string_view bytes) const;
    void addImage(std::string_view name, const Image& image) const { addAsset(name, image.encodePng()); }
    /// Copies one of the game's real assets into the test's folder, over a stand-in of the same name.
    void borrowAsset(std::string_view name) const;

    Color colorAt(Point point) { return colorOnScreen(engine_, point); }
    /// The names of the journal's entries of one kind so far.
    std::vector<std::string> noted(std::string_view kind) const;

    TemporaryFolder assets_;
    TemporaryFolder data_;
    std::vector<Journal::Entry> entries_;
    Window window_;
    Engine engine_;
};

/// Keeps every worker waiting until released, so that the pictures asked for meanwhile stay on their way.
class BusyWorkers {
public:
    explicit BusyWorkers(WorkerPool& workers) {
        for (int i = 0; i < workers.size(); ++i) workers.submit([gate = gate_] { gate.wait(); });
    }
    ~BusyWorkers() { release(); }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;

    void release() {
        if (!std::exchange(released_, true)) opener_.set_value();
    }

private:
    std::promise<void> opener_;
    std::shared_future<void> gate_ = opener_.get_future().share();
    bool released_ = false;
};

void PrintTo(Color color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

/// Matches a colour whose channels are all within 2 of `expected`.
MATCHER_P(LooksLike, expected, "") {
    const Color want = expected;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, want.r) && near(arg.g, want.g) && near(arg.b, want.b) && near(arg.a, want.a);
}

/// Matches a point within 0.01 of (x, y).
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return distance(arg, Point{x, y}) < 0.01f;
}

}  // namespace engine
