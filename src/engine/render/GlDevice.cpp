// The one shader program, texture uploads and draw calls.
#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/Screen.h"

namespace Engine {
namespace {

// Turns a finished Batcher frame into OpenGL calls. The constructor links one program, describes
// one vertex layout and leaves both bound, and the later calls rely on that state. Draw first
// brings the page textures up to date, then clears, sends all vertices and indices at once and
// makes one draw call for each batch. DrawToTexture runs the same path into a temporary frame
// buffer and reads the result back. Pictures are uploaded with padded edges and their alpha
// multiplied in, which the blend function counts on.
constexpr int Channels = 4;
constexpr Color MarginColor{0.08f, 0.06f, 0.13f};
constexpr float MaskAlphaCutoff = 0.5f;

// The locations must match the order of the describe calls in DescribeVertices. Positions arrive
// in clip space, so there is no matrix here.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec4 inFlash;
layout(location = 4) in vec4 inEffects;
layout(location = 5) in float inGlyphEdge;
out vec2 uv;
out vec4 tint;
flat out vec4 flash;
out vec4 effects;
flat out float glyphEdge;
void main() {
    gl_Position = position;
    uv = inUv;
    tint = inTint;
    flash = inFlash;
    effects = inEffects;
    glyphEdge = inGlyphEdge;
})";

// Pictures and the result have their alpha multiplied in, so an alpha of 0 blends additively.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D pictures;
uniform sampler2D glyphs;
uniform float alphaCutoff;
in vec2 uv;
in vec4 tint;
flat in vec4 flash;
in vec4 effects;  // flash band, gray, additive, cut
flat in float glyphEdge;
out vec4 result;
const float sharpening = -0.6;
void main() {
    vec4 color;
    if (glyphEdge > 0.0) {
        float depth = texture(glyphs, uv).r;
        float pixel = max(length(vec2(dFdx(depth), dFdy(depth))), 0.001);
        color = vec4(clamp((depth - glyphEdge) / pixel + 0.5, 0.0, 1.0) * smoothstep(0.0, 0.04, depth));
    } else {
        color = texture(pictures, uv, sharpening);
    }
    if (color.a < alphaCutoff || effects.w < 0.0) discard;
    color.rgb = mix(color.rgb * tint.rgb, flash.rgb * color.a, flash.a * max(1.0 - abs(effects.x), 0.0));
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), effects.y);
    result = vec4(color.rgb, color.a * (1.0 - effects.z)) * tint.a;
})";

// Compile errors are not tested one by one: a stage that failed to compile also makes the link
// fail, and that is where the error is thrown.
GLuint LinkProgram() {
    std::array<char, 1024> message{};
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexSource}, {GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Keeps the first log that has any text, so the second stage cannot overwrite the message
        // of the first.
        if (!message[0]) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        glAttachShader(program, shader);
        // Only marks the shader; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Error(std::string("the graphics driver refused the shader: ") + message.data());
    return program;
}

// Leaves the vertex array and both buffers bound, because Draw fills them and DrawBatch reads them
// without binding anything.
void DescribeVertices() {
    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    const auto describe = [&](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged. The
        // location counts up with each call, so the order of the calls matters.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(4, GL_FLOAT, offsetof(BatchVertex, ClipPosition));
    describe(2, GL_FLOAT, offsetof(BatchVertex, Uv));
    describe(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint));
    describe(4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Flash));
    describe(4, GL_FLOAT, offsetof(BatchVertex, FlashBand));
    describe(1, GL_FLOAT, offsetof(BatchVertex, GlyphEdge));
}

// The width and height include the padding on both sides. Padding repeats the nearest edge pixel,
// so that filtering at the border of a picture does not mix in its neighbours on the page. Colours
// are multiplied by alpha and rounded: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
std::vector<std::uint8_t> PadAndPremultiply(Texture& texture, int width, int height) {
    const std::uint8_t* source = texture.Pixels().data();
    const int sourceWidth = texture.Width(), lastRow = texture.Height() - 1;
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * Channels);
    std::uint8_t* to = pixels.data();
    for (int y = -TexturePages::Padding; y < height - TexturePages::Padding; ++y) {
        const std::uint8_t* row = source + std::clamp(y, 0, lastRow) * sourceWidth * Channels;
        for (int x = -TexturePages::Padding; x < width - TexturePages::Padding; ++x, to += Channels) {
            const std::uint8_t* from = row + (x < 0 ? 0 : x < sourceWidth ? x : sourceWidth - 1) * Channels;
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = std::uint8_t((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return pixels;
}

/// Averages each square of four pixels; the result is the front of the same memory.
void Halve(std::uint8_t* pixels, int width, int height) {
    // Working in place is possible because the write position never overtakes the square being
    // read. Both sizes must be even, or the last square would reach past the row or the buffer.
    // Values 1, 2, 3 and 4 give (10 + 2) / 4 = 3.
    const int pitch = width * Channels;
    std::uint8_t* to = pixels;
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const std::uint8_t* from = pixels + y * pitch + x * Channels;
            for (int channel = 0; channel < Channels; ++channel, ++from) {
                *to++ = std::uint8_t((from[0] + from[Channels] + from[pitch] + from[pitch + Channels] + 2) / 4);
            }
        }
    }
}

// Expects the page to be bound already. The place's offset and size should divide evenly by two at
// each level, since they are shifted and Halve needs even sizes.
void UploadPicture(Texture& texture, const TexturePages::Place& place) {
    std::vector<std::uint8_t> pixels = PadAndPremultiply(texture, place.Width, place.Height);
    for (int level = 0; level < TexturePages::MipLevels; ++level) {
        // The buffer still holds the previous level, so Halve gets that level's size: for level 2
        // of a place 64 wide it is 32.
        if (level > 0) Halve(pixels.data(), place.Width >> (level - 1), place.Height >> (level - 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, place.X >> level, place.Y >> level, place.Width >> level,
                        place.Height >> level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Clear(int left, int width, Color color) {
    // Clearing obeys the scissor box, which is what limits it to this strip.
    glScissor(left, 0, width, Screen::Height());
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void ApplyStencil(const StencilState& stencil) {
    // Both tables are indexed by the enum values, so they must keep the order of StencilCompare
    // and StencilOperation.
    constexpr GLenum Comparisons[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
    constexpr GLenum Operations[] = {GL_KEEP, GL_REPLACE, GL_ZERO};
    glStencilFunc(Comparisons[int(stencil.Compare)], stencil.Reference, GLuint(stencil.ReadMask));
    // The stencil changes only where the comparison passes; a failed pixel keeps its value.
    glStencilOp(GL_KEEP, GL_KEEP, Operations[int(stencil.Operation)]);
    glStencilMask(GLuint(stencil.WriteMask));
    glColorMask(stencil.WritesColor, stencil.WritesColor, stencil.WritesColor, stencil.WritesColor);
}

}  // namespace

GlDevice::GlDevice() {
    const GLuint program = LinkProgram();
    glUseProgram(program);
    // Needs the program in use. The pictures sampler is left at its initial unit, 0, which matches
    // DrawBatch.
    glUniform1i(glGetUniformLocation(program, "glyphs"), 1);
    _alphaCutoff = glGetUniformLocation(program, "alphaCutoff");
    DescribeVertices();
    // Glyph pages have one byte per pixel and no gaps between rows. With the default alignment of
    // 4, a width such as 30 would be read as if its rows were 32 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    // The source factor is one because the shader's result already has its alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::Draw(Batcher& frame) {
    // Must come before the batches, which look up their pages by number.
    SyncPages(frame.Pages);
    // Clearing also obeys the colour and stencil masks, and the last batch of the frame before may
    // have switched them off.
    ApplyStencil({});
    // Paints the whole window first, then the next line covers the part that belongs to the game.
    // Without margins this step is skipped.
    if (Screen::WindowSize().x > Screen::Width()) Clear(0, Screen::WindowSize().x, MarginColor);
    Clear(Screen::Margin(), Screen::Width(), frame.Background);
    glViewport(Screen::Margin(), 0, Screen::Width(), Screen::Height());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(frame.Vertices).size_bytes()), frame.Vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(frame.Indices).size_bytes()), frame.Indices.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : frame.Batches) DrawBatch(batch);
}

// Covers the whole window, margins included, so that Draw can use the same coordinates as on the
// screen.
Ref<Texture> GlDevice::DrawToTexture(Batcher& frame) {
    const int width = Screen::WindowSize().x, height = Screen::WindowSize().y;
    auto picture = New<Texture>(width, height);
    GLuint target = 0;
    std::array<GLuint, 2> buffers{};
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGenRenderbuffers(buffers.size(), buffers.data());
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // The masks of the batches need a stencil buffer here too.
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    Draw(frame);

    std::uint8_t* pixels = picture->EditPixels().data();
    const int pitch = width * Channels;
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 and 4
    // change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels + y * pitch, pixels + (y + 1) * pitch, pixels + (height - 1 - y) * pitch);
    }
    // Deleting the bound frame buffer makes frame buffer 0 current again.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(buffers.size(), buffers.data());
    // Checked after the deletions, so that the temporary objects are gone even when this throws.
    if (const GLenum error = glGetError()) throw Error("drawing failed with GL error " + std::to_string(error));
    return picture;
}

void GlDevice::SyncPages(TexturePages& pages) {
    // Taking the list out leaves it empty, so nothing is done twice. Drops come before uploads, so
    // a page number found in both gets a new texture.
    for (const int page : std::exchange(pages.DroppedPages, {})) {
        // A page that never had a texture gives an empty entry and is passed over.
        if (const auto entry = _pages.extract(page)) glDeleteTextures(1, &entry.mapped());
    }
    for (const TexturePages::Upload& upload : std::exchange(pages.Uploads, {})) {
        BindPageFor(upload);
        if (upload.Source->PixelFormat() == TextureFormat::Rgba) {
            UploadPicture(*upload.Source, upload.Target);
        } else {
            // Glyph textures fill their page from the corner, unpadded and with a single level.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, upload.Target.Width, upload.Target.Height, GL_RED, GL_UNSIGNED_BYTE,
                            upload.Source->Pixels().data());
        }
    }
}

// The first upload to a page fixes its size, format and number of levels, since this kind of
// storage cannot change afterwards. Later uploads to the page must therefore be of the same
// format.
void GlDevice::BindPageFor(const TexturePages::Upload& upload) {
    const auto [entry, isNew] = _pages.try_emplace(upload.Target.Page);
    if (isNew) glGenTextures(1, &entry->second);
    glBindTexture(GL_TEXTURE_2D, entry->second);
    if (!isNew) return;
    const bool isPicture = upload.Source->PixelFormat() == TextureFormat::Rgba;
    glTexStorage2D(GL_TEXTURE_2D, isPicture ? TexturePages::MipLevels : 1, isPicture ? GL_RGBA8 : GL_R8,
                   upload.Target.PageWidth, upload.Target.PageHeight);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isPicture ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlDevice::DrawBatch(const Batch& batch) {
    for (const auto& [unit, page] : {std::pair{GL_TEXTURE0, batch.PicturePage}, {GL_TEXTURE1, batch.GlyphPage}}) {
        // Page 0 means that the batch has no texture of this sort. For other numbers the lookup
        // throws if the page was never uploaded.
        if (page == 0) continue;
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, _pages.at(page));
    }
    // The clip is relative to the game's area, so the left margin is added to reach window
    // coordinates.
    glScissor(Screen::Margin() + batch.Clip[0], batch.Clip[1], batch.Clip[2], batch.Clip[3]);
    ApplyStencil(batch.Stencil);
    const bool shapesMask = batch.Stencil.Operation != StencilOperation::Keep;
    // Discarded pixels leave the stencil alone, so a mask takes the shape of its picture where
    // alpha is at least 0.5. A cutoff of 0 discards nothing by alpha.
    glUniform1f(_alphaCutoff, shapesMask ? MaskAlphaCutoff : 0);
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.FirstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine
