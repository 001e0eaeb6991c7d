#include "engine/drawing/Texture.h"

#include <bit>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::size_t bytesOfAll = 0;

int pastPowersOfTwo(int length) {
    while (std::has_single_bit(static_cast<unsigned>(length))) ++length;
    return length;
}

}  // namespace

bool Texture::isPlausibleDensity(float density) {
    constexpr float kLeast = 1.0f / 16, kMost = 16;
    return density >= kLeast && density <= kMost;
}

Texture::Texture(std::string name, PixelSize size, float density, std::function<Image()> source)
    : m_name(std::move(name)), m_size(size), m_density(density), m_source(std::move(source)) {
    bytesOfAll += bytes();
}

Texture::~Texture() {
    bytesOfAll -= bytes();
}

std::size_t Texture::liveBytes() {
    return bytesOfAll;
}

PixelSize Texture::uploadedSize() const {
    return {pastPowersOfTwo(m_size.width), pastPowersOfTwo(m_size.height)};
}

bool Texture::isDecoding() const {
    return m_expected.valid() &&
           m_expected.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

Image Texture::takePixels() {
    Image image = m_expected.valid() ? m_expected.get() : m_source();
    if (image.size != m_size) {
        reportMissing("picture", m_name);
        return {};
    }
    m_opaque = image.isOpaque();
    m_taken = true;
    if (!m_opaque) m_coverage.emplace(image);
    return image;
}

}  // namespace engine
