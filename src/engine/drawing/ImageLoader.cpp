#include "engine/drawing/ImageLoader.h"

#include <SDL_thread.h>

namespace engine {

std::future<Image> ImageLoader::decode(std::string fullPath) {
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { work(stop); });
    const std::lock_guard lock(m_mutex);
    m_jobs.emplace_back([path = std::move(fullPath)] { return Image::read(path); });
    m_wakeUp.notify_one();
    return m_jobs.back().get_future();
}

void ImageLoader::work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_mutex);
        m_wakeUp.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested()) break;
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
    // A damaged picture leaves an error text behind, which SDL frees only for its own threads.
    SDL_TLSCleanup();
}

}  // namespace engine
