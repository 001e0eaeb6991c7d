// The loader thread: decodes picture files one after another, in the order they were asked for.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/drawing/PackedImage.h"

namespace engine {

class ImageLoader {
public:
    std::future<Image> decode(std::string fullPath);
    /// Decodes and packs, for a picture that waits to be drawn.
    std::future<PackedImage> decodePacked(std::string fullPath);

private:
    template <typename Result>
    std::future<Result> enqueue(std::function<Result()> job);
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wakeUp;
    std::deque<std::function<void()>> m_jobs;
    std::jthread m_thread;
};

}  // namespace engine
