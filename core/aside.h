// Work started on a thread of its own, for a result wanted later.
#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace zn {

// Runs `work` on a thread of its own; where no thread can be had, it is done
// on the caller's thread when its result is first asked for.
template <typename Work>
std::future<std::invoke_result_t<Work>> StartAside(Work work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(work));
    }
}

}  // namespace zn
