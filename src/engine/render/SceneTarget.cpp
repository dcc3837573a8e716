/*
 * Owns an off-screen framebuffer with a colour texture, plus a second, multisampled one when more
 * than one sample is asked for. Fit builds the set or keeps it when the request is unchanged;
 * after drawing into the multisampled one, Resolve averages it into the texture. Release is the
 * shared way out for the destructor, a rebuild and a failed build. All of it needs the GL context
 * current.
 */
#include "engine/render/SceneTarget.h"

#include "engine/render/Gl.h"

namespace engine {

namespace {

// Checks whichever framebuffer is bound, so it must be called before the binding changes.
bool IsComplete()
{
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

unsigned MakeRenderbuffer(GLenum format, glm::ivec2 size, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    }
    return buffer;
}

} // namespace

SceneTarget::~SceneTarget()
{
    Release();
}

void SceneTarget::Release()
{
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colorTexture);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteFramebuffers(1, &multisampleFramebuffer);
    glDeleteRenderbuffers(1, &multisampleColor);
    glDeleteRenderbuffers(1, &multisampleDepth);
    // Zeroed names make a second Release harmless, and a zero framebuffer forces the next Fit to
    // build again.
    framebuffer = colorTexture = depthBuffer = 0;
    multisampleFramebuffer = multisampleColor = multisampleDepth = 0;
    size = glm::ivec2(0);
    samples = 0;
}

// False means nothing is held, either for an empty size or an incomplete framebuffer. A build
// leaves the default framebuffer bound, while the early return leaves the binding as it was.
bool SceneTarget::Fit(glm::ivec2 wanted, int wantedSamples, bool wantsDepth)
{
    if (wanted == size && wantedSamples == samples && wantsDepth == hasDepth && framebuffer) {
        return true;
    }
    Release();
    if (wanted.x <= 0 || wanted.y <= 0) {
        return false;
    }
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.x, wanted.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has only level 0, so without
    // this it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    // With multisampling, depth belongs to the multisampled framebuffer, which gets it whatever
    // wantsDepth says; this one then only receives resolved colour.
    if (wantedSamples <= 1 && wantsDepth) {
        depthBuffer = MakeRenderbuffer(GL_DEPTH_COMPONENT24, wanted, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
    bool isComplete = IsComplete();
    if (isComplete && wantedSamples > 1) {
        glGenFramebuffers(1, &multisampleFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer);
        multisampleColor = MakeRenderbuffer(GL_RGBA8, wanted, wantedSamples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor);
        multisampleDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, wanted, wantedSamples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth);
        isComplete = IsComplete();
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!isComplete) {
        Release();
        return false;
    }
    // Recorded only after success, so the comparison at the top of Fit matches only a complete
    // target.
    size = wanted;
    samples = wantedSamples;
    hasDepth = wantsDepth;
    return true;
}

void SceneTarget::Resolve() const
{
    if (samples <= 1) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisample resolve needs source and destination rectangles of the same size, so any
    // scaling has to come later, when the texture is sampled.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
