#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// A linked GL program with its uniform locations looked up once.
class ShaderProgram
{
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles the two stages after the version line and the defines; false with an error line.
    bool Build(const std::string& name, const std::string& header, const char* vertex, const char* fragment);
    unsigned Id() const { return program; }
    int Uniform(const char* name);

private:
    unsigned program = 0;
    std::unordered_map<std::string, int> uniforms;
};

// The version line for the current context: shaders keep to what GLSL 330 core and GLSL ES 300 share,
// so one source serves the desktop and OpenGL ES 3 (phones, browsers).
std::string ShaderHeader(bool isEs);

namespace shaders {
extern const char* const WORLD_VERTEX;
extern const char* const WORLD_FRAGMENT;
extern const char* const DEPTH_VERTEX;
extern const char* const DEPTH_FRAGMENT;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
extern const char* const BLOB_VERTEX;
extern const char* const BLOB_FRAGMENT;
extern const char* const SCREEN_VERTEX;
extern const char* const SMOOTH_FRAGMENT;
extern const char* const SPEED_FRAGMENT;
extern const char* const UI_VERTEX;
extern const char* const UI_FRAGMENT;
extern const char* const DEBUG_VERTEX;
extern const char* const DEBUG_FRAGMENT;
} // namespace shaders

} // namespace engine
