/*
 * Tracks one picture's pixels as they are expected from a future, held packed, taken and put away.
 * Taking prefers pixels from the loader to the source function, and records opacity and coverage
 * on the way out. Arrival, taking and putting away also adjust a byte total for all textures, kept
 * in a plain global without a lock.
 */
#include "engine/drawing/Texture.h"

#include <bit>
#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::size_t bytesOfAll = 0;
unsigned long changesOfAll = 0;

// Loops because 1 leads to 2, which is a power as well: 1 becomes 3, while 256 becomes 257 and 100
// stays.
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
    : m_name(std::move(name)),
      m_size(size),
      m_uploadedSize{pastPowersOfTwo(size.width), pastPowersOfTwo(size.height)},
      m_density(density),
      m_source(std::move(source)) {
    count(bytes());
}

Texture::~Texture() {
    count(0);
    ++changesOfAll;
}

void Texture::count(std::size_t bytes) {
    // Adds the difference from what was counted before. When the count shrinks, the unsigned
    // arithmetic wraps and the total still comes out right.
    bytesOfAll += bytes - std::exchange(m_counted, bytes);
}

std::size_t Texture::liveBytes() {
    return bytesOfAll;
}

unsigned long Texture::changes() {
    return changesOfAll;
}

bool Texture::isDecoding() const {
    const auto isPending = [](const auto& future) {
        return future.valid() &&
               future.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    return isPending(m_expected) || isPending(m_expectedPacked);
}

void Texture::receive() {
    if (!m_expectedPacked.valid()) return;
    // Getting the result leaves the future invalid, so a second call returns early. A result that
    // is not ready yet is waited for here.
    m_packed = m_expectedPacked.get();
    m_opaque = m_packed->size() == m_size && m_packed->isOpaque();
    count(m_packed->bytes());
}

Image Texture::takePixels() {
    receive();
    // The future and the packed copy are each used up by this, so a later taking falls through to
    // the source unless new pixels are expected.
    Image image = m_expected.valid() ? m_expected.get()
                  : m_packed         ? std::exchange(m_packed, std::nullopt)->unpack()
                                     : m_source();
    markTaken();
    if (image.size != m_size) {
        reportMissing("picture", m_name);
        return {};
    }
    m_opaque = image.isOpaque();
    if (!m_opaque) m_coverage.emplace(image);
    return image;
}

bool Texture::takePackedRows(int rowsAtATime,
                             const std::function<void(int top, Image rows)>& take) {
    receive();
    const std::optional<PackedImage> packed = std::exchange(m_packed, std::nullopt);
    markTaken();
    if (!m_opaque) m_coverage.emplace(m_size);
    const auto see = [&](int top, Image rows) {
        // Coverage has to read the band before it is moved on to the taker.
        if (m_coverage) m_coverage->addRows(top, rows);
        take(top, std::move(rows));
    };
    if (!packed || packed->size() != m_size || !packed->unpack(rowsAtATime, see)) {
        // Some bands may have been added already, and half a coverage must not pass for a whole
        // one.
        m_coverage.reset();
        reportMissing("picture", m_name);
        return false;
    }
    return true;
}

/// The pixels are out, counted whole, whether or not they turn out readable.
void Texture::markTaken() {
    count(bytes());
    m_isTaken = true;
    ++m_takings;
    ++changesOfAll;
}

void Texture::putAway(std::optional<std::future<PackedImage>> pixels) {
    if (!std::exchange(m_isTaken, false)) return;
    if (pixels) m_expectedPacked = std::move(*pixels);
    count(0);
    ++changesOfAll;
}

}  // namespace engine
