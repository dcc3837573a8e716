/*
 * Turns shader source strings into linked GL programs and remembers their uniform locations. Build
 * compiles both stages behind a shared header, links them and reports failures to the log; Uniform
 * then looks names up in the linked program. All of it needs a current GL context, the destructor
 * included.
 */
#include "engine/render/Shaders.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

#include <vector>

namespace engine {

namespace {

// Returns 0 on failure, after logging the driver's message. GL joins the two strings in order, so
// the header's version line comes first, as GLSL demands.
GLuint Compile(GLenum stage, const std::string& name, const std::string& header, const char* body)
{
    const GLuint shader = glCreateShader(stage);
    const char* parts[2] = {header.c_str(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One char more than reported keeps the text terminated even when the length is 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Debug::LogError("The shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                        " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::string ShaderHeader(bool isEs)
{
    return isEs ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

ShaderProgram::~ShaderProgram()
{
    if (program) {
        glDeleteProgram(program);
    }
}

bool ShaderProgram::Build(const std::string& name, const std::string& header, const char* vertex,
                          const char* fragment)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, name, header, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, name, header, fragment);
    // Both stages are compiled before this check, so one run logs the errors of both. Deleting
    // shader 0 is silently ignored.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        Debug::LogError("The shader " + name + " does not link: " + log);
        glDeleteProgram(program);
        program = 0;
        return false;
    }
    return true;
}

// A name the program lacks is cached as -1, which the glUniform calls ignore.
int ShaderProgram::Uniform(const char* name)
{
    auto found = uniforms.find(name);
    if (found == uniforms.end()) {
        found = uniforms.emplace(name, glGetUniformLocation(program, name)).first;
    }
    return found->second;
}

} // namespace engine
