// Keeps a second copy of the game off a data folder that one is playing on: two copies would each
// write their own profile over the other's, key by key. The lock is the kernel's, on an open
// handle of the folder, so a copy that crashed leaves nothing behind that could block the next.
#pragma once

#include <string>

namespace engine {

class FolderLock {
public:
    /// Makes the folder when it is missing. A folder that cannot be opened is not locked: its
    /// saves fail, and say so, whoever plays on it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Another program holds the folder.
    bool isTaken() const { return m_taken; }

private:
    int m_handle = -1;
    bool m_taken = false;
};

}  // namespace engine
