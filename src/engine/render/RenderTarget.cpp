/*
 * Lets a scene be drawn off screen, with or without multisampling, and then brought to the window
 * or into a texture. Begin directs drawing here; one of the two resolve calls ends it and leaves
 * the window's framebuffer bound. Without multisampling the drawing goes straight into the
 * texture, so ResolveToTexture has nothing to copy.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

namespace Tervallo::inline Engine {
namespace {

/// Every OpenGL ES 3.0 driver can do this many.
constexpr int SAMPLES = 4;
constexpr GLuint WINDOW_FRAMEBUFFER = 0;

// Attaches to whichever framebuffer is bound, so the caller binds its own first. With 0 samples
// the storage is an ordinary single-sampled one.
GLuint AttachSamples(GLenum attachment, GLenum format, Vec2i size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

RenderTarget::RenderTarget(Vec2i size, bool isMultisampled) : m_size(size), m_isMultisampled(isMultisampled) {
    glGenFramebuffers(1, &m_sampleFramebuffer);
    Begin();
    if (isMultisampled) {
        m_colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, SAMPLES);
    } else {
        AttachPicture();
    }
    // Depth must have as many samples as colour, or the framebuffer is incomplete.
    m_depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, isMultisampled ? SAMPLES : 0);
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
}

RenderTarget::~RenderTarget() {
    // OpenGL ignores the name 0 in these calls, so a handle still at 0 needs no test.
    glDeleteFramebuffers(1, &m_pictureFramebuffer);
    glDeleteFramebuffers(1, &m_sampleFramebuffer);
    glDeleteRenderbuffers(1, &m_colorSamples);
    glDeleteRenderbuffers(1, &m_depthSamples);
}

void RenderTarget::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFramebuffer);
}

bool RenderTarget::TryResolveToWindow() {
    // With no verdict yet, the copy is simply tried. A driver may refuse to resolve samples into a
    // window of another format; the error check below finds that out once, and the answer is kept.
    // On false, the caller must show the picture another way.
    if (m_suitsWindow.value_or(true)) {
        Resolve(WINDOW_FRAMEBUFFER);
    }
    if (!m_suitsWindow) {
        m_suitsWindow = glGetError() == GL_NO_ERROR;
    }
    return *m_suitsWindow;
}

const Texture& RenderTarget::ResolveToTexture() {
    // True just for a multisampled target on its first call; later calls reuse the same texture.
    if (!m_picture) {
        glGenFramebuffers(1, &m_pictureFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_pictureFramebuffer);
        AttachPicture();
    }
    if (m_isMultisampled) {
        Resolve(m_pictureFramebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    }
    return *m_picture;
}

// Both callers bind the framebuffer that is to own the picture first.
void RenderTarget::AttachPicture() {
    m_picture.emplace(m_size, Texture::Format::Premultiplied);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_picture->m_texture, 0);
}

void RenderTarget::Resolve(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampleFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles are equal because OpenGL ES does not allow a multisampled copy to move or
    // scale. Depth is not copied.
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
}

} // namespace Tervallo::inline Engine
