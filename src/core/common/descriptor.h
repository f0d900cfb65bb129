#pragma once

// A POSIX file descriptor that is closed when its scope ends, whatever way
// it ends. Not for Windows, whose handles are of another kind.
#ifndef _WIN32

#include <cerrno>

#include <unistd.h>

namespace velmora {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; the error number of a failed close, else 0.
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

} // namespace velmora

#endif
