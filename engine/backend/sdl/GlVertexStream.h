#pragma once

#include <cstddef>

#include <epoxy/gl.h>

namespace Engine
{

// A vertex array over one buffer of interleaved float attributes, refilled every frame
// (billboards, UI quads).
class GlVertexStream
{
public:
    // Creates the array and its buffer and leaves both bound for the Attribute calls;
    // unbind the array after the last one.
    static void Create(GLuint& vertexArray, GLuint& buffer)
    {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &buffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }

    // `components` floats at `offset` bytes into each `stride`-byte vertex.
    static void Attribute(GLuint index, GLint components, std::size_t stride, std::size_t offset)
    {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
    }
};

} // namespace Engine
