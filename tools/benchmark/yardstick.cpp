/*
 * Times a fixed load of blended full-screen quads with plain OpenGL calls, as a unit for other
 * frame times. The Rig comes first and supplies the renderer, prepareQuad sets the state once, and
 * drawQuads repeats the same draw.
 */
#include "benchmark/yardstick.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <limits>

#include "benchmark/cases.h"
#include "benchmark/measures.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kQuads = 5;
constexpr int kRounds = 40;
constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
constexpr std::array<float, 8> kTexturePoints{0, 0, 1, 0, 0, 1, 1, 1};

void prepareQuad(const Texture& picture) {
    glBindTexture(GL_TEXTURE_2D, picture.id());
    // The pointer leads to the program's own memory, which GL reads at each draw, so the arrays
    // must outlive the draws.
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, 0, kCorners.data());
    glVertexAttribPointer(Shader::kTexturePoint, 2, GL_FLOAT, GL_FALSE, 0, kTexturePoints.data());
    glDisableVertexAttribArray(Shader::kColor);
    glVertexAttrib4f(Shader::kColor, 1, 1, 1, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void drawQuads() {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int quad = 0; quad < kQuads; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits for the drawing, so that the time covers more than queueing the calls.
    glFinish();
}

}  // namespace

double measureYardstick() {
    Rig rig;
    const Texture picture(rig.engine.renderer, Image(kSurface, {200, 120, 40, 128}));
    const Shader shader(Shader::Kind::Plain);
    shader.use();
    prepareQuad(picture);
    double best = std::numeric_limits<double>::max();
    // The shortest of the 40 rounds is the one least disturbed by other load.
    for (int round = 0; round < kRounds; ++round) best = std::min(best, millisecondsOf(drawQuads));
    return best;
}

double yardstickMilliseconds() {
    static const double milliseconds = measureYardstick();
    return milliseconds;
}

}  // namespace bench
