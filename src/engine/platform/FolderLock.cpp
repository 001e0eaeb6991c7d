/*
 * Takes an exclusive flock on the folder's own handle and keeps that handle open for the object's
 * lifetime; closing it releases the lock.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    m_handle = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_handle < 0) return;
    if (flock(m_handle, LOCK_EX | LOCK_NB) == 0) return;
    // Read before close, which may change errno.
    m_taken = errno == EWOULDBLOCK;
    close(std::exchange(m_handle, -1));
}

FolderLock::~FolderLock() {
    if (m_handle >= 0) close(m_handle);
}

}  // namespace engine
