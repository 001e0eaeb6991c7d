// Pictures by their path from the resource root, loaded once.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CallBackDef.h"
#include "engine/base/Instance.h"
#include "engine/drawing/ImageLoader.h"
#include "engine/drawing/Texture.h"

namespace engine {

class TextureCache {
public:
    TextureCache();

    /// Null, after one line in the log, when the picture cannot be read.
    TexturePtr load(const std::string& path);
    /// Null, quietly, when it has not been loaded.
    TexturePtr find(const std::string& path) const;
    /// Reads on the loader thread. The listener always hears in a later step, in the order of the
    /// requests, with null when the picture cannot be read. What is asked for so is wanted later,
    /// if at all: its pixels stay packed until it is first drawn.
    void loadInBackground(const std::string& path, CallBackDef<TexturePtr> listener);
    void remove(const std::string& path);
    /// For a picture that no screen will draw for a while: the driver lets go of it, and it waits
    /// packed, as a background load does, until it is next drawn.
    void putAway(const std::string& path);
    /// Drops the pictures that nothing else holds.
    void removeUnused();

    /// Whether a background load still waits for the loader thread, which runs on real time.
    bool isWaitingForLoader() const;
    /// Asks for a picture that waits packed to go to the driver ahead of its first draw, as the
    /// others do, for a screen that is sure to draw it. Putting it away forgets that.
    void wantSoon(const std::string& path);
    /// A texture to send to the driver ahead of its first draw, whose pixels the loader thread has
    /// finished; null when none.
    TexturePtr findDecoded();

private:
    enum class Keeping { Unpacked, Packed };

    struct Request {
        TexturePtr texture;
        CallBackDef<TexturePtr> listener;
    };

    TexturePtr load(const std::string& path, Keeping keeping);
    static bool decodesAhead();
    void deliverNextStep();
    void deliver();

    std::unordered_map<std::string, float> m_densities;
    std::unordered_map<std::string, TexturePtr> m_textures;
    std::deque<Request> m_requests;
    /// What goes to the driver ahead, in the order asked for, until it is taken: what is loaded
    /// to be drawn at once, and what is wanted soon.
    std::vector<std::weak_ptr<Texture>> m_ahead;
    bool m_deliveryPosted = false;
    ImageLoader m_loader;
};

inline TextureCache& textures() {
    return instance<TextureCache>();
}

}  // namespace engine
