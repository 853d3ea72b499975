#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/later.h"
#include "kit/gates.h"
#include "kit/holding_finger.h"
#include "kit/paint/brush.h"
#include "kit/paint/mutable_texture.h"

namespace wedding {

/// What the two painters share: a canvas with its lower-left corner on the painter's origin, a brush that is stamped
/// along the finger's path, and the sound of it. It swallows no touch, so its scene gets them too.
class BrushPainter : public Layer {
public:
    /// Strokes paint and sound only while this is set.
    bool canDraw = true;

    /// Makes a transparent canvas of the shape's size. Strokes sound over the picture `file`, centred on it.
    void createTexture(const Node& shape, std::string_view file);
    /// Scales the brush's picture.
    virtual void setBrushSize(float size);
    /// Takes the brush's mask at its present size.
    void Get_BrushData() { brush_.takeMask(brushScale_); }
    /// What has been painted at a point of the painter's space, premultiplied.
    Color paintAt(Point point) const;
    /// Whether any pixel shows paint. A stroke over the transparent part of a picture, or too short to stamp, leaves
    /// none.
    bool hasPaint() const { return hasPaint_; }

    void TouchOn() { touchListener()->enabled = true; }
    void TouchOff() { touchListener()->enabled = false; }
    void setTapDelay(Seconds delay) { tapDelay_ = delay; }
    /// Lets the next stroke sound again.
    void ChotliSFXManage() { soundGate_.release(); }

    /// The average of two colours, channel by channel.
    static constexpr Color getCode(Color p, Color q) {
        const auto mean = [](int x, int y) { return static_cast<std::uint8_t>((x + y) >> 1); };
        return {mean(p.r, q.r), mean(p.g, q.g), mean(p.b, q.b), mean(p.a, q.a)};
    }

protected:
    /// What sets one kind of painter apart.
    struct Traits {
        /// A larger picture is cut to this.
        PixelSize largestCanvas;
        std::string_view brushFile;
        float brushSize;
        int brushThreshold;
        Brush::Reach brushReach;
        /// The least time from one stroke sound to the next.
        Seconds soundPause;
    };

    /// Premultiplied colours that lie over the canvas, pixel for pixel.
    using Plane = Image;

    explicit BrushPainter(const Traits& traits);

    /// Returns whether the painter takes the finger.
    virtual bool onTouchesBegan(const Touch& touch) = 0;
    virtual void onTouchesMoved(const Touch& touch);
    virtual void onTouchesEnded(const Touch& touch);

    /// Called for a new canvas.
    virtual void makePlanes(PixelSize size) = 0;
    /// Paints neighbouring pixels of the canvas, the first of which is at that column and row of a plane.
    virtual void paintRun(std::span<Color> pixels, int column, int row) = 0;
    virtual void playStrokeSound() = 0;
    /// Where the brush is, counted from the finger.
    virtual Point brushOffset() const { return {0, 0}; }

    /// A picture laid on the canvas's lower-left corner; transparent where it does not reach. A worker lays it, and the
    /// first stroke that needs it waits for it.
    Later<Plane> loadPlane(std::string_view file, Color tint = kWhite) const;
    void clearCanvas();

    /// The effect that ends when the finger lifts.
    unsigned soundId_ = 0;

private:
    void soundAt(Point point, const Touch& touch);
    void stamp(Point corner);
    void showPaint();

    Traits traits_;
    Brush brush_;
    float brushScale_ = 1;
    Seconds tapDelay_{0};

    PixelSize canvasSize_;
    std::shared_ptr<ZoTexture2DMutable> canvas_;
    Sprite* canvasSprite_;
    /// Holds every stamp so far. Only this much of the canvas is drawn.
    Rect paintedArea_;
    bool hasPaint_ = false;

    Rect target_;
    TimedFlag soundGate_{this};
    HoldingFinger soundFinger_;
};

}  // namespace wedding
