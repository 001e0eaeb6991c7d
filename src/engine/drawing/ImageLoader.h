// The loader thread: decodes picture files one after another, in the order they were asked for.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/drawing/Image.h"

namespace engine {

class ImageLoader {
public:
    std::future<Image> decode(std::string fullPath);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wakeUp;
    std::deque<std::packaged_task<Image()>> m_jobs;
    std::jthread m_thread;
};

}  // namespace engine
