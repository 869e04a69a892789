/*
 * Loads, saves and combines pictures, and measures how far their pixels lie from an edge.
 * DistancesTo is the core: SignedDistances joins two runs of it, one to the opaque pixels and one
 * to the clear ones, and Outline uses a single run to decide where the line goes. Only alpha
 * counts for the distances, with 128 as the limit between clear and opaque.
 */
#include "Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr int CHANNELS = 4;
// Larger than the pictures measured here, yet small enough that the sum of two squares, 200
// million, fits an int.
constexpr int FAR = 10000;

/// The distance from each pixel to the nearest opaque one, or to the nearest clear one. Each pixel takes over its
/// neighbours' nearest, in one sweep down and one up.
std::vector<float> DistancesTo(const Picture& picture, bool opaque)
{
    struct Offset
    {
        int X = FAR;
        int Y = FAR;
        int Square() const { return X * X + Y * Y; }
    };

    // A border one cell wide surrounds the picture. It is never written and stays FAR, so looking
    // at a neighbour needs no check at the edges. With a width of 3 the stride is 5 and the first
    // pixel has index 6.
    const int stride = picture.Width + 2;
    std::vector<Offset> offsets(static_cast<std::size_t>(stride * (picture.Height + 2)));
    Offset* const origin = offsets.data() + stride + 1;
    // Goes to the neighbour's nearest pixel by way of the neighbour: if the one on the left has
    // (-2, 0), this pixel is offered (-3, 0). It is taken only if it is strictly nearer.
    const auto offer = [origin, stride](int x, int y, int dx, int dy) {
        const Offset other = origin[(y + dy) * stride + x + dx];
        if (const Offset through{other.X + dx, other.Y + dy}; through.Square() < origin[y * stride + x].Square())
            origin[y * stride + x] = through;
    };

    for (int i = 0; i < picture.Width * picture.Height; ++i)
    {
        if ((picture.Pixels[i].a >= 128) == opaque)
            origin[i / picture.Width * stride + i % picture.Width] = {0, 0};
    }
    for (const int step : {1, -1})
    {
        for (int y = step > 0 ? 0 : picture.Height - 1; y >= 0 && y < picture.Height; y += step)
        {
            for (int x = 0; x < picture.Width; ++x)
            {
                offer(x, y, -1, 0);
                // The row that this sweep has just finished: the one above on the way down, the
                // one below on the way up.
                for (int dx = -1; dx <= 1; ++dx)
                    offer(x, y, dx, -step);
            }
            for (int x = picture.Width - 1; x >= 0; --x)
                offer(x, y, 1, 0);
        }
    }

    std::vector<float> distances(picture.Pixels.size());
    for (int i = 0; i < picture.Width * picture.Height; ++i)
        distances[i] = std::sqrt(static_cast<float>(origin[i / picture.Width * stride + i % picture.Width].Square()));
    return distances;
}

} // namespace

Picture Picture::Load(const std::filesystem::path& png)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(png.c_str(), &width, &height, nullptr, CHANNELS),
                                                          stbi_image_free);
    if (!bytes)
        throw std::runtime_error(png.string() + " cannot be read");

    Picture picture(width, height);
    const stbi_uc* source = bytes.get();
    for (Pixel& pixel : picture.Pixels)
    {
        // Multiplied as int, since a byte would overflow: 200 at an alpha of 128 gives 25600 / 255
        // = 100.
        pixel = {glm::ivec3(source[0], source[1], source[2]) * int(source[3]) / 255, source[3]};
        source += CHANNELS;
    }
    return picture;
}

void Picture::Save(const std::filesystem::path& png) const
{
    if (!stbi_write_png(png.c_str(), Width, Height, CHANNELS, Pixels.data(), 0))
        throw std::runtime_error(png.string() + " cannot be written");
}

// Overwrites without blending. The other picture must fit inside this one, as a row that is too
// long would run on into the next.
void Picture::Paste(const Picture& other, int left, int top)
{
    for (int y = 0; y < other.Height; ++y)
        std::copy_n(other.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * other.Width, other.Width,
                    &At(left, top + y));
}

std::vector<float> Picture::SignedDistances() const
{
    std::vector<float> distances = DistancesTo(*this, true);
    const std::vector<float> depths = DistancesTo(*this, false);
    // Puts the edge halfway between a clear pixel and its opaque neighbour: their distances of 1
    // become 0.5 and -0.5, without a jump.
    for (std::size_t i = 0; i < distances.size(); ++i)
        distances[i] = distances[i] > 0 ? distances[i] - 0.5f : 0.5f - depths[i];
    return distances;
}

void Picture::Outline(float width, const Pixel& color)
{
    const std::vector<float> distances = DistancesTo(*this, true);
    for (std::size_t i = 0; i < Pixels.size(); ++i)
    {
        // Fades over 1.5 pixels around the line's rim. For a width of 5 the cover is full up to
        // 4.25, half at 5 and gone at 5.75.
        const float cover = std::clamp((width - distances[i]) / 1.5f + 0.5f, 0.0f, 1.0f);
        // The line lies under the picture: it fills what alpha leaves free, and fully opaque
        // pixels keep their colour.
        Pixels[i] = glm::vec4(Pixels[i]) + glm::vec4(color) * cover * (1 - Pixels[i].a / 255.0f);
    }
}

} // namespace cellblock
