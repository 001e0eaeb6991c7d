// The time the main thread spends reading and decoding files. The frame pacer does not charge it
// to actions, so a load never makes the game jump ahead, however short it is.
//
//     const LoadingTimer loading;
//     Mix_Chunk* effect = Mix_LoadWAV(path);
#pragma once

namespace engine {

/// Counts the time from its making to its end as loading, on the thread that makes it.
class LoadingTimer {
public:
    LoadingTimer();
    ~LoadingTimer();
    LoadingTimer(const LoadingTimer&) = delete;
    LoadingTimer& operator=(const LoadingTimer&) = delete;

private:
    double m_start;
};

/// What this thread's timers have counted since the last call.
double takeLoadingSeconds();

}  // namespace engine
