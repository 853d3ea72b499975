/*
 * Builds one OpenGL ES 2 program from a common vertex stage and a fragment stage chosen by kind,
 * and makes it current for drawing. The alpha test is compiled in by a define, so the other kinds
 * carry no cost for it. The calls need a current GL context, from construction to destruction.
 */
#include "engine/render/shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/platform/startup_error.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 color;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

// Full precision: large pictures need it, and software drivers emulate half floats slowly.
constexpr const char* kFragmentSource = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        vec4 texel = texture2D(picture, point);
    #ifdef ALPHA_TESTED
        if (texel.a <= threshold) discard;
    #endif
        gl_FragColor = texel * tint;
    })";

constexpr const char* kSolidFragmentSource = R"(
    precision mediump float;
    varying vec4 tint;
    void main() {
        gl_FragColor = tint;
    })";

void attach(GLuint program, GLenum stage, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // GL joins the strings in this order, so the define stands before the `#ifdef` that looks for
    // it.
    const std::array sources{defines, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is merely marked for deletion, and it goes when the program does.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(Kind kind) : program_(glCreateProgram()) {
    attach(program_, GL_VERTEX_SHADER, "", kVertexSource);
    attach(program_, GL_FRAGMENT_SHADER, kind == Kind::AlphaTested ? "#define ALPHA_TESTED\n" : "",
           kind == Kind::Solid ? kSolidFragmentSource : kFragmentSource);
    // Attribute places take effect at linking, so they must be bound before it.
    glBindAttribLocation(program_, kPosition, "position");
    glBindAttribLocation(program_, kTexturePoint, "texturePoint");
    glBindAttribLocation(program_, kColor, "color");
    glLinkProgram(program_);

    // A stage that failed to compile makes the link fail too, so this check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) throw StartupError("the graphics driver cannot run OpenGL ES 2 programs; please update it");
    thresholdLocation_ = glGetUniformLocation(program_, "threshold");
}

Shader::~Shader() {
    // GL puts off deleting a program for as long as it is current.
    glUseProgram(0);
    glDeleteProgram(program_);
}

void Shader::use(float alphaThreshold) const {
    glUseProgram(program_);
    // The location is -1 where the test is not compiled in. `glUniform1f` writes to the current
    // program, so it has to follow `glUseProgram`.
    if (thresholdLocation_ >= 0) glUniform1f(thresholdLocation_, alphaThreshold);
}

}  // namespace engine
