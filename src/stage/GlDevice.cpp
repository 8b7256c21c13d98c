/*
 * Plays a draw list through OpenGL ES 2: one upload of all vertices, then one draw call per batch,
 * with the target, texture, program, masking and blending set anew for it. Textures, framebuffers
 * and programs are made when first needed and cached, surfaces by weak reference and programs by
 * their fragment source. What belonged to vanished surfaces is collected before new textures are
 * made, so that a picture can take over a spare texture of its size. The calls need a current GL
 * context, and several helpers rely on the bindings that the one before left.
 */
#include "stage/GlDevice.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "stage/Node.h"

namespace pennant {
namespace {

using Batch = DrawList::Batch;
using Vertex = DrawList::Vertex;

// These slots are bound by name before each program is linked, so the vertex layout set by
// `pointAtVertex` fits whichever program is in use.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

// The third coordinate serves as w, so x and y must come already multiplied by it. On a target 800
// pixels wide, x = 400 with z = 1 gives 400 * 2/800 - 1 = 0, the middle; with z = 2 the same place
// needs x = 800.
const std::string kVertexSource = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_pixelScale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position.xy * u_pixelScale - a_position.z, 0.0, a_position.z);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Half floats cannot address a page of the atlas, and a software rasteriser only pays for converting to them.
const std::string kFragmentHeader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
)";

// The header must be defined above the sources built from it, as strings at namespace scope are
// initialised in order of definition.
const std::string kPlainSource = kFragmentHeader + "void main() { gl_FragColor = v_color; }";

const std::string kTexturedSource =
    kFragmentHeader + "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";

// Discarded pixels leave the stencil alone as well as the colour, so a mask drawn this way takes
// the shape of its picture. The vertex colour's alpha counts too: 0.5 times a texel's 0.8 is 0.4,
// which a threshold of 0.4 or more drops.
const std::string kCutOutSource = kFragmentHeader + R"(
uniform float u_alphaThreshold;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_alphaThreshold) discard;
})";

GLenum glFactor(BlendFactor factor) {
    // Indexed by the enum's value, so the entries must keep the order of `BlendFactor`.
    constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,      GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_COLOR, GL_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// A failed compilation is only logged here; the program then fails to link, and `programOf` deals
// with that.
void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[512] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it when the program that holds it
    // goes.
    glDeleteShader(shader);
}

// The number of values picks the setter: three values take entry 2, `glUniform3fv`, and so need a
// vec3 in the shader. An empty list or more than four values is skipped.
void setUniform(GLuint program, const Shader::Uniform& uniform) {
    constexpr decltype(&glUniform1fv) kSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    if (uniform.values.empty() || uniform.values.size() > std::size(kSetters)) return;
    kSetters[uniform.values.size() - 1](glGetUniformLocation(program, uniform.name.c_str()), 1, uniform.values.data());
}

// The scissor and the colour mask also limit `glClear`, and an earlier batch may have left them
// narrow, so both are opened first. `setMasking` sets them again before anything is drawn.
void clearTarget(Color color, float alpha, bool withStencil) {
    constexpr float kFull = 255;
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(static_cast<float>(color.r) / kFull, static_cast<float>(color.g) / kFull,
                 static_cast<float>(color.b) / kFull, alpha);
    glClear(GL_COLOR_BUFFER_BIT | (withStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

void setMasking(const Batch& batch, PixelSize targetSize) {
    const PixelBox& box = batch.scissor;
    setEnabled(GL_SCISSOR_TEST, box != PixelBox{0, 0, targetSize.width, targetSize.height});
    glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);

    // Masks nest by counting in the stencil. Raising at level 1 turns the pixels that hold 1 into
    // 2, drawing at level 2 touches just those, and lowering to level 1 sets whatever is above 1
    // back to 1. Only drawing writes colour; at level 0 it needs no stencil test.
    const bool drawsColor = batch.stencil == DrawList::Stencil::Test;
    const bool lowers = batch.stencil == DrawList::Stencil::Lower;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    setEnabled(GL_STENCIL_TEST, !drawsColor || batch.stencilLevel > 0);
    glStencilFunc(lowers ? GL_LESS : GL_EQUAL, batch.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : lowers ? GL_REPLACE : GL_INCR);
}

// Each batch's indices start at 0, and ES 2 has no base vertex to add to them, so the attributes
// are moved to the batch's first vertex instead. The offsets refer to the buffer bound to
// GL_ARRAY_BUFFER.
void pointAtVertex(size_t index) {
    const auto field = [index](size_t offset) { return reinterpret_cast<void*>(index * sizeof(Vertex) + offset); };
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, x)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, u)));
}

}  // namespace

GlDevice::GlDevice() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kMaxQuadsPerBatch * 6);
    for (int quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
        // Two triangles share a quad's corners 0 and 2: quad 1 gives 4, 5, 6, 4, 6, 7. Indices
        // have 16 bits, so a batch can hold at most 16384 quads.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    for (const auto& [owner, gl] : surfaces_) {
        // An image's pixels are here alone. Its emptied surface tells the texture to decode it for the next device.
        if (const auto surface = owner.lock(); surface && gl.framebuffer == 0) surface->size = {};
        destroy(gl);
    }
    Node::drawingChangedEverywhere();
    for (const auto& [source, program] : programs_) glDeleteProgram(program.name);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

// Sorts out the GL objects of surfaces that no longer exist. Plain textures are kept as spares for
// `textureOf`; those with a framebuffer are deleted together with it and its stencil.
void GlDevice::collectGone() {
    std::erase_if(surfaces_, [this](const auto& entry) {
        if (!entry.first.expired()) return false;
        if (entry.second.framebuffer == 0) {
            spare_.push_back(entry.second);
        } else {
            destroy(entry.second);
        }
        return true;
    });
}

void GlDevice::draw(const DrawList& list) {
    collectGone();
    GLint screenFramebuffer = 0;
    // The screen is whatever framebuffer was bound on entry, which on some platforms is not 0.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);
    clearTarget(list.background, 1, list.usesStencil);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    for (GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    size_t firstVertex = 0;
    for (const Batch& batch : list.batches) {
        const PixelSize targetSize = batch.target ? batch.target->size : list.screen;
        // `framebufferOf` may bind a texture and a framebuffer of its own, so it has to run before
        // the batch's texture is bound below.
        glBindFramebuffer(GL_FRAMEBUFFER, batch.target ? framebufferOf(batch.target) : screenFramebuffer);
        glViewport(0, 0, targetSize.width, targetSize.height);
        if (batch.clearsTarget) clearTarget(kBlack, 0, list.usesStencil);
        // A batch without quads can still matter, as its target has been cleared by now.
        if (batch.quadCount == 0) continue;

        if (batch.texture) bindTexture(batch.texture);
        useProgram(batch, targetSize);
        setMasking(batch, targetSize);
        setEnabled(GL_BLEND, batch.blend != kBlendReplace);
        glBlendFunc(glFactor(batch.blend.source), glFactor(batch.blend.target));
        pointAtVertex(firstVertex);
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
        // Vertices lie in batch order, four to a quad, so after batches of 10 and 5 quads the next
        // one starts at vertex 60.
        firstVertex += static_cast<size_t>(batch.quadCount) * 4;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    // Spares that no picture took during this frame are given up here, so they do not pile up.
    for (const GlSurface& gl : std::exchange(spare_, {})) destroy(gl);
}

// Reads the framebuffer that is bound, which after `draw` is the screen again. GL delivers the
// bottom row first, so rows are swapped from the outside in; of five rows, 0 and 4 then 1 and 3
// change places, and row 2 stays.
Image GlDevice::readPixels(PixelSize size) const {
    Image image(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.at(0, top), image.at(0, top + 1), image.at(0, bottom));
    }
    return image;
}

// GL ignores the name 0, so a picture without framebuffer or stencil can go through here too.
void GlDevice::destroy(const GlSurface& surface) {
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteRenderbuffers(1, &surface.stencil);
    glDeleteTextures(1, &surface.texture);
}

// Only reserves the texture ahead of its use; the pixels stay queued in the surface until
// `bindTexture` sends them.
void GlDevice::make(const std::shared_ptr<Surface>& surface) {
    collectGone();
    textureOf(surface);
}

// Finds or makes the surface's texture and leaves it bound, which `bindTexture` relies on for its
// uploads.
GlDevice::GlSurface& GlDevice::textureOf(const std::shared_ptr<Surface>& surface) {
    surface->awaitsTexture = false;
    GlSurface& gl = surfaces_[surface];
    const bool isNew = gl.texture == 0;
    // A picture uploads every pixel that it reads; a surface drawn into takes no spare, as it may show what is left.
    const bool uploads = !surface->uploads.empty();
    const auto spare = isNew && uploads ? std::ranges::find(spare_, surface->size, &GlSurface::size) : spare_.end();
    const bool reused = spare != spare_.end();
    if (reused) {
        gl.texture = spare->texture;
        spare_.erase(spare);
    } else if (isNew) {
        glGenTextures(1, &gl.texture);
    }
    // Kept beside the texture because a spare is matched by size when its surface is already gone.
    gl.size = surface->size;
    glBindTexture(GL_TEXTURE_2D, gl.texture);
    if (isNew) {
        const auto [width, height] = surface->size;
        // A spare already has storage of this size.
        if (!reused) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // A reused texture may carry the other filter, so this is set for spares as well. GL's
        // default minifying filter wants mipmaps, which are not made here.
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, surface->smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    return gl;
}

GlDevice::GlSurface& GlDevice::bindTexture(const std::shared_ptr<Surface>& surface) {
    GlSurface& gl = textureOf(surface);
    for (const auto& [x, y, image] : surface->uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    // Emptied so that the next use does not send the same pixels again.
    surface->uploads.clear();
    return gl;
}

// The framebuffer and its stencil are made the first time the surface is drawn into, and kept with
// its texture from then on.
unsigned GlDevice::framebufferOf(const std::shared_ptr<Surface>& surface) {
    GlSurface& gl = bindTexture(surface);
    if (gl.framebuffer != 0) return gl.framebuffer;
    glGenRenderbuffers(1, &gl.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, surface->size.width, surface->size.height);
    glGenFramebuffers(1, &gl.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gl.stencil);
    return gl.framebuffer;
}

const GlDevice::Program& GlDevice::programOf(const std::string& fragmentSource) {
    Program& program = programs_[fragmentSource];
    if (program.name != 0) return program;
    program.name = glCreateProgram();
    attachShader(program.name, GL_VERTEX_SHADER, kVertexSource);
    attachShader(program.name, GL_FRAGMENT_SHADER, fragmentSource);
    // Attribute locations take effect at linking, so they must be bound before it.
    glBindAttribLocation(program.name, kPosition, "a_position");
    glBindAttribLocation(program.name, kColor, "a_color");
    glBindAttribLocation(program.name, kTexCoord, "a_texCoord");
    glLinkProgram(program.name);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.name, GL_LINK_STATUS, &linked);
    if (!linked) {
        logError("A shader does not link; what uses it is drawn plainly");
        if (fragmentSource == kTexturedSource) return program;
        glDeleteProgram(program.name);
        return program = programOf(kTexturedSource);
    }
    program.pixelScale = glGetUniformLocation(program.name, "u_pixelScale");
    program.alphaThreshold = glGetUniformLocation(program.name, "u_alphaThreshold");
    return program;
}

void GlDevice::useProgram(const Batch& batch, PixelSize targetSize) {
    // A batch's own shader wins over the built-in ones. A threshold of 1 or more means no cutting
    // out, since no alpha exceeds 1 and each pixel would be dropped.
    const Program& program = programOf(batch.shader               ? batch.shader->fragmentSource
                                       : !batch.texture           ? kPlainSource
                                       : batch.alphaThreshold < 1 ? kCutOutSource
                                                                  : kTexturedSource);
    glUseProgram(program.name);
    glUniform2f(program.pixelScale, 2.0f / targetSize.width, 2.0f / targetSize.height);
    // A program without this uniform has the location -1, which GL silently ignores, so no case is
    // needed for it.
    glUniform1f(program.alphaThreshold, batch.alphaThreshold);
    if (!batch.shader) return;
    for (const Shader::Uniform& uniform : batch.shader->uniforms) setUniform(program.name, uniform);
}

}  // namespace pennant
