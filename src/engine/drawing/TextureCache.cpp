/*
 * Loads each picture once and hands out the shared texture, letting the loader thread decode ahead
 * of need unless the run is repeatable. Background loads and pictures put away join one queue,
 * which a step posted to the main thread works through from the front. A second list holds,
 * weakly, the textures whose pixels should reach the driver before their first draw; findDecoded
 * picks from it and tidies it.
 */
#include "engine/drawing/TextureCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"

namespace engine {

TextureCache::TextureCache() {
    constexpr char kTable[] = "densities.txt";
    const std::string table = readFile(kTable).value_or("");
    bool isDamaged = false;
    for (const std::string_view line : split(table, '\n')) {
        // The last space parts the path from the density, so a path may hold spaces: "ui/big
        // button.png 0.5" gives 0.5 to "ui/big button.png".
        const std::size_t gap = line.rfind(' ');
        const float density = gap == line.npos ? 0 : leadingFloat(line.substr(gap));
        const bool isPlausible = Texture::isPlausibleDensity(density);
        if (isPlausible) m_densities.emplace(line.substr(0, gap), density);
        // An empty line, such as the one after a final newline, is no damage.
        isDamaged |= !isPlausible && !line.empty();
    }
    if (isDamaged) logLine(kTable, " is damaged: some pictures will have the wrong size");
}

TexturePtr TextureCache::load(const std::string& path) {
    return load(path, Keeping::Unpacked);
}

TexturePtr TextureCache::load(const std::string& path, Keeping keeping) {
    // A cached picture comes back as it is, whatever keeping is asked for.
    if (const auto cached = m_textures.find(path); cached != m_textures.end())
        return cached->second;
    const std::string file = fullPath(path);
    const std::optional<PixelSize> size = Image::measure(file);
    if (!size) {
        reportMissing("picture", path);
        return nullptr;
    }
    const float density = m_densities.contains(path) ? m_densities[path] : 1;
    // The source holds the file's path rather than the texture, so it makes no cycle that would
    // keep the texture alive.
    const auto texture =
        std::make_shared<Texture>(path, *size, density, [file] { return Image::read(file); });
    if (decodesAhead()) {
        if (keeping == Keeping::Packed) texture->expectPixels(m_loader.decodePacked(file));
        if (keeping == Keeping::Unpacked) {
            texture->expectPixels(m_loader.decode(file));
            m_ahead.push_back(texture);
        }
    }
    return m_textures[path] = texture;
}

// A repeatable run seldom draws, and decodes a picture only when it does.
bool TextureCache::decodesAhead() {
    return !director().settings().repeatable;
}

void TextureCache::putAway(const std::string& path) {
    const TexturePtr texture = find(path);
    if (!texture || !texture->isTaken()) return;
    // If it stayed listed, findDecoded would offer the picture to the driver as soon as its packed
    // pixels arrived, undoing this.
    std::erase_if(m_ahead,
                  [&](const std::weak_ptr<Texture>& ahead) { return ahead.lock() == texture; });
    if (!decodesAhead()) return texture->putAway(std::nullopt);
    texture->putAway(m_loader.decodePacked(fullPath(path)));
    // Received on arrival, so that what it takes up is counted from then on.
    m_requests.push_back({texture, {}});
    deliverNextStep();
}

TexturePtr TextureCache::find(const std::string& path) const {
    const auto cached = m_textures.find(path);
    return cached == m_textures.end() ? nullptr : cached->second;
}

void TextureCache::loadInBackground(const std::string& path, CallBackDef<TexturePtr> listener) {
    // A failed load is queued as null, so that its listener still hears in turn.
    m_requests.push_back({load(path, Keeping::Packed), std::move(listener)});
    deliverNextStep();
}

void TextureCache::deliverNextStep() {
    // However many requests come in, at most one step is waiting to deliver them.
    if (!std::exchange(m_deliveryPosted, true)) postToMainThread([this] { deliver(); });
}

void TextureCache::deliver() {
    // Cleared first, so that a listener that asks for more can post the next step.
    m_deliveryPosted = false;
    // What the listeners ask for now waits for a later step.
    for (std::size_t waiting = m_requests.size(); waiting > 0; --waiting) {
        const Request request = m_requests.front();
        // A picture still decoding holds up the requests behind it, even finished ones, which
        // keeps the order. Another step looks again.
        if (request.texture && request.texture->isDecoding()) return deliverNextStep();
        m_requests.pop_front();
        if (request.texture) request.texture->receive();
        request.listener(request.texture);
    }
}

void TextureCache::remove(const std::string& path) {
    m_textures.erase(path);
}

void TextureCache::removeUnused() {
    // A count of one is the cache's own hold. Queued requests count as well, but the weak list
    // does not.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool TextureCache::isWaitingForLoader() const {
    // A picture put away is read again for nobody in particular.
    return std::ranges::any_of(m_requests, [](const Request& request) {
        return request.listener && request.texture && request.texture->isDecoding();
    });
}

void TextureCache::wantSoon(const std::string& path) {
    // A repeatable run reads a picture only when it draws it.
    if (const TexturePtr texture = find(path); texture && decodesAhead())
        m_ahead.push_back(texture);
}

TexturePtr TextureCache::findDecoded() {
    for (auto ahead = m_ahead.begin(); ahead != m_ahead.end();) {
        const TexturePtr texture = ahead->lock();
        if (!texture || texture->isTaken()) {
            ahead = m_ahead.erase(ahead);
        } else if (texture->hasArrivedPixels()) {
            // It stays listed until its pixels are taken, so it can be returned again before then.
            return texture;
        } else {
            ++ahead;
        }
    }
    return nullptr;
}

}  // namespace engine
