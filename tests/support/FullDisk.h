/*
 * Sets the file size limit of the whole process to zero for the object's lifetime.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velmora {

/// No file can be written to while this lives.
class FullDisk {
public:
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays, since an unprivileged process could not raise it again afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler)(int);
    rlimit before{};
};

}  // namespace velmora
