#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <vector>

namespace cellblock
{

/// Pixels with premultiplied alpha, row by row from the top.
struct Picture
{
    using Pixel = glm::u8vec4;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Picture(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
    }

    static Picture Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)]; }
    Pixel At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)]; }
    void Paste(const Picture& other, int left, int top);

    /// For each pixel, how far it lies outside the edge of what is opaque; negative inside.
    std::vector<float> SignedDistances() const;

    /// Lays a line of an opaque colour around what is opaque.
    void Outline(float width, const Pixel& color);
};

} // namespace cellblock
