/*
 * Compiles and links a pair of shaders when a GpuProgram is built, and passes values to them
 * afterwards. The constructor sends both sources through AttachShader and judges success by the
 * link alone, so it gathers the messages of both stages first. The Set methods look a name up in
 * their own program but write to the current one, so Use has to come before them. A flag shared by
 * all programs tells ReleaseCompiler whether there is anything to give back.
 */
#include "engine/render/GpuProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tervallo::inline Engine {
namespace {

constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";
using InfoLog = std::array<char, 1024>;

/// Since the compiler was last given back.
bool s_hasCompiled = false;

/// Returns the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(PREAMBLE).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GpuProgram::GpuProgram(std::string_view vertexSource, std::string_view fragmentSource) : m_program(glCreateProgram()) {
    s_hasCompiled = true;
    std::string complaints = AttachShader(m_program, GL_VERTEX_SHADER, vertexSource);
    complaints += AttachShader(m_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        InfoLog log{};
        glGetProgramInfoLog(m_program, log.size(), nullptr, log.data());
        // The destructor does not run for a constructor that throws, so the program is deleted
        // here.
        glDeleteProgram(m_program);
        throw std::runtime_error("The graphics driver refused a shader: " + complaints + log.data());
    }
}

void GpuProgram::ReleaseCompiler() {
    if (std::exchange(s_hasCompiled, false)) {
        glReleaseShaderCompiler();
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(m_program);
}

void GpuProgram::Use() const {
    glUseProgram(m_program);
}

void GpuProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(m_program, uniform), value);
}

void GpuProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(m_program, uniform), 1, &value.x);
}

void GpuProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(m_program, uniform), 1, &value.x);
}

void GpuProgram::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(m_program, uniform), 1, &value.x);
}

void GpuProgram::Set(const char* uniform, const Mat4& value) const {
    // Mat4 is stored column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(m_program, uniform), 1, GL_FALSE, &value[0].x);
}

} // namespace Tervallo::inline Engine
