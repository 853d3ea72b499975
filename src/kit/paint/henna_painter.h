#pragma once

#include <array>

#include "kit/paint/brush_painter.h"

namespace wedding {

/// Reveals a prepared picture under every finger: henna, haldi or nail colour. Henna has two more pictures, which
/// the cotton ball and the dryer lay over what is painted already.
class ZoSpriteFloodFillMahendi : public BrushPainter {
public:
    /// The source layers. The current one is the painter's mode.
    static constexpr int kFresh = 0, kDarkened = 1, kDried = 2;
    /// The views, which choose the stroke's sound.
    static constexpr int kHaldiView = 50, kNailView = 51, kHennaView = 52;

    ZoSpriteFloodFillMahendi();
    static std::shared_ptr<Scene> scene() { return Scene::holding<ZoSpriteFloodFillMahendi>(); }

    /// Loads a source layer and makes it the mode. What has been painted stays.
    void Change_Texture(std::string_view file, int layer);
    /// Wipes off all paint.
    void ClearTexture() { clearCanvas(); }
    /// Also returns to the fresh layer.
    void setBrushSize(float size) override;
    void setCurrentView(int view) { view_ = view; }
    int mode() const { return mode_; }

private:
    /// Takes every finger, so that a hand resting on the glass stops none of the others.
    bool onTouchesBegan(const Touch& /*touch*/) override { return true; }
    void makePlanes(PixelSize size) override;
    void paintRun(std::span<Color> pixels, int column, int row) override;
    void playStrokeSound() override;
    Point brushOffset() const override;

    std::array<Later<Plane>, 3> layers_;
    int mode_ = kFresh;
    int view_ = 0;
};

/// Adds a painter that reveals the picture `file` where a sprite of it at `centre` would show it.
ZoSpriteFloodFillMahendi* addPainter(Node* parent, std::string_view file, Point centre, int z, int view,
                                     float brushSize);

}  // namespace wedding
