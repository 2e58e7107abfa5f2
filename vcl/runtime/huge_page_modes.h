// The system's transparent huge page modes: the text of the kernel's file, the chosen mode in
// brackets ("always [madvise] never"). Plain C library calls only, so that the launcher, which
// links nothing else, reads it as the program does.
#pragma once

#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

namespace vcl {

inline constexpr char kHugePageModes[] = "/sys/kernel/mm/transparent_hugepage/enabled";

// Reads the huge page modes into buffer; null when the file is missing or unreadable.
inline const char* ReadHugePageModes(char* buffer, std::size_t size) {
    if (size == 0) return nullptr;
    const int fd = ::open(kHugePageModes, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    const ssize_t n = ::read(fd, buffer, size - 1);
    ::close(fd);
    if (n <= 0) return nullptr;
    buffer[n] = '\0';
    return buffer;
}

}  // namespace vcl
