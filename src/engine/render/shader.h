#pragma once

namespace engine {

/// The renderer's program: a texture multiplied by a colour.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kTexturePoint, kColor };
    /// Dropping pixels slows a program down, so only the one that draws stencils can.
    enum class Kind { Plain, AlphaTested };

    /// Throws `StartupError` when the driver rejects the program.
    explicit Shader(Kind kind);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// An alpha-tested program drops the pixels whose alpha is not above the threshold.
    void use(float alphaThreshold = 0) const;

private:
    unsigned program_;
    int thresholdLocation_;
};

}  // namespace engine
