// A pair of shaders on the graphics card. Like every GPU object it needs the Window, and must go before it does.
#pragma once

#include "engine/math/Math.h"

#include <string_view>

namespace Tervallo::inline Engine {

class GpuProgram {
public:
    /// GLSL ES 3.00 without the version and precision lines. Throws std::runtime_error with the compiler's message.
    GpuProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    void Use() const;

    /// Gives back what the driver keeps for compiling, where anything was compiled since the last call: on a software
    /// renderer that is several MiB for as long as the game runs. A later program brings the compiler back.
    static void ReleaseCompiler();

    /// For the program in use. A uniform that the shaders lack is ignored. Samplers read the bound Texture.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned m_program;
};

} // namespace Tervallo::inline Engine
