// Files that must never stall or flood a reader, and a watchdog to read them
// with: a named pipe without a writer blocks a plain open for ever, and a
// link to /dev/zero never ends. The reader runs in a child process that is
// killed when it overruns its time or its memory, so a test of a reader
// without its checks fails instead of hanging or taking the machine's memory.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zn::test {

// What `work` returned in a child process; nothing when the child did not
// finish within `limit` (it is killed) or died, of too much memory say.
inline std::optional<std::string> RunWithWatchdog(
    const std::function<std::string()>& work,
    std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::close(fds[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // Room for the reader's own work, never for a read that does not end.
        constexpr rlim_t kMoreMemory = rlim_t(1) << 30;
        rlimit as{};
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        as.rlim_cur = as.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + kMoreMemory;
        ::setrlimit(RLIMIT_AS, &as);
#endif
        // An exception (bad_alloc at the memory limit) must not return into
        // the test in the child, which would then run the rest of the tests.
        std::string out;
        try {
            out = work();
        } catch (...) {
            ::_exit(3);
        }
        std::string_view rest = out;
        while (!rest.empty()) {
            const ssize_t n = ::write(fds[1], rest.data(), rest.size());
            if (n <= 0) ::_exit(2);
            rest.remove_prefix(std::size_t(n));
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // Whatever happens, the child is gone when this returns: it is killed at
    // the deadline, and waited for (its id stays ours until then).
    std::string out;
    bool ended = false;  // the child closed its end of the pipe
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const auto left = [&] {
        return int(std::max<std::chrono::milliseconds::rep>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(
                   deadline - std::chrono::steady_clock::now())
                   .count()));
    };
    while (!ended && left() > 0) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, left());
        if (ready < 0 && errno == EINTR) continue;  // a signal, the end of another child say
        if (ready <= 0) break;
        char buf[4096];
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0)
            out.append(buf, std::size_t(n));
        else
            ended = true;
    }
    ::close(fds[0]);
    int status = 0;
    pid_t waited = 0;
    while (ended && left() > 0 && (waited = ::waitpid(child, &status, WNOHANG)) == 0)
        ::poll(nullptr, 0, 10);
    if (waited != child) {
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

// One way a file at `path` can be hostile.
struct HostileFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

// A named pipe, a link to /dev/zero, and a regular file one byte longer than
// `limit` that starts with `head` (so that a reader without a bound would
// take it) and holds zeros after it, without taking room on the disk.
inline std::vector<HostileFile> HostileFiles(std::size_t limit, std::string head) {
    return {
        {"a named pipe",
         [](const std::string& path) {
             if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path);
         }},
        {"a link to /dev/zero",
         [](const std::string& path) {
             if (::symlink("/dev/zero", path.c_str()) != 0)
                 throw std::runtime_error("symlink " + path);
         }},
        {"one byte past the bound",
         [limit, head](const std::string& path) {
             std::ofstream(path, std::ios::binary | std::ios::trunc) << head;
             if (::truncate(path.c_str(), off_t(limit + 1)) != 0)
                 throw std::runtime_error("truncate " + path);
         }},
    };
}

}  // namespace zn::test
