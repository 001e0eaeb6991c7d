#include "engine/drawing/ImageLoader.h"

#include <SDL_thread.h>

namespace engine {

std::future<Image> ImageLoader::decode(std::string fullPath) {
    return enqueue<Image>([path = std::move(fullPath)] { return Image::read(path); });
}

std::future<PackedImage> ImageLoader::decodePacked(std::string fullPath) {
    return enqueue<PackedImage>([path = std::move(fullPath)] { return PackedImage::read(path); });
}

template <typename Result>
std::future<Result> ImageLoader::enqueue(std::function<Result()> job) {
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { work(stop); });
    // A task moves but does not copy, and a queued function must copy.
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    const std::lock_guard lock(m_mutex);
    m_jobs.emplace_back([task] { (*task)(); });
    m_wakeUp.notify_one();
    return task->get_future();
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
