#pragma once

namespace engine {

/// The renderer's program: a texture multiplied by a colour.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kTexturePoint, kColor };
    /// Reading a texture and dropping pixels both slow a program down, so a solid one does neither, and only the one
    /// that draws stencils can drop.
    enum class Kind { Solid, Plain, AlphaTested };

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
