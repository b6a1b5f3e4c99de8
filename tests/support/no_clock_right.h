// Gives up the right to set the clock for this process and what it starts,
// so that no test in it can move the machine's clock whatever the code under
// test does.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace zn::test {

// True when the process holds the right no more.
inline bool GiveUpTheRightToSetTheClock() {
    ::prctl(PR_CAPBSET_DROP, CAP_SYS_TIME, 0, 0, 0);  // refused without CAP_SETPCAP: nothing held
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, caps) != 0) return false;
    constexpr std::uint32_t kSysTime = 1u << CAP_SYS_TIME;  // in the first word
    caps[0].effective &= ~kSysTime;
    caps[0].permitted &= ~kSysTime;
    caps[0].inheritable &= ~kSysTime;
    if (::syscall(SYS_capset, &header, caps) != 0) return false;
    if (::syscall(SYS_capget, &header, caps) != 0) return false;
    return (caps[0].effective & kSysTime) == 0 && (caps[0].permitted & kSysTime) == 0;
}

}  // namespace zn::test
