#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace engine
{

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba, bool smooth)
{
    std::shared_ptr<Texture> texture(new Texture());
    texture->_width = width;
    texture->_height = height;
    texture->_mipmaps = smooth;
    glGenTextures(1, &texture->_id);
    glBindTexture(GL_TEXTURE_2D, texture->_id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (smooth)
    {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

Texture::~Texture()
{
    if (_id)
    {
        glDeleteTextures(1, &_id);
    }
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba)
{
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (_mipmaps)
    {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

} // namespace engine
