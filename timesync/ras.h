// Dial-up detection: is a point-to-point (PPP) link up? Linux shows dial-up
// links as network interfaces of type PPP (ARPHRD_PPP, 512) under
// /sys/class/net; that folder stands in for the remote-access library, so a
// system without it answers false, like one without the library.
#pragma once

#include <string>

namespace zn {

inline constexpr const char* kNetClassRoot = "/sys/class/net";

// Checks, once at program start, that the interface folder is there (the
// facility the answer comes from); `root` is replaceable for tests.
void LoadRasLibrary(const std::string& root = kNetClassRoot);
void UnloadRasLibrary();
bool RasLoaded();

// True when exactly one PPP link exists and it is connected. With the
// facility missing, no link, one still dialling, or two or more: false.
bool IsDialupActive();

// The same answer for the interface folder `root`. A link counts as connected
// when its interface flags carry both IFF_UP and IFF_RUNNING: PPP interfaces
// commonly report their operstate as "unknown", while the flags show that
// the link has been brought up and its network protocol is running.
bool IsDialupActiveAt(const std::string& root);

}  // namespace zn
