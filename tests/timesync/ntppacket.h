// Builds NTP packets byte by byte for the tests, independently of the
// client's own encoder.
#pragma once

#include <cstdint>
#include <vector>

namespace zn::test {

struct NtpFields {
    std::uint8_t leap = 0, version = 4, mode = 4, stratum = 2;
    std::uint32_t referenceId = 0x7F000001;
    std::uint64_t origin = 0, receive = 0, transmit = 0;
};

inline void Put(std::vector<unsigned char>& p, std::size_t at, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        p[at + i] = static_cast<unsigned char>(v >> (8 * (bytes - 1 - i)));
}

inline std::vector<unsigned char> NtpPacketBytes(const NtpFields& f) {
    std::vector<unsigned char> p(48, 0);
    p[0] = static_cast<unsigned char>(f.leap << 6 | (f.version & 7) << 3 | (f.mode & 7));
    p[1] = f.stratum;
    Put(p, 12, f.referenceId, 4);
    Put(p, 24, f.origin, 8);
    Put(p, 32, f.receive, 8);
    Put(p, 40, f.transmit, 8);
    return p;
}

inline std::uint32_t Letters(const char (&code)[5]) {
    return std::uint32_t(std::uint8_t(code[0])) << 24 | std::uint32_t(std::uint8_t(code[1])) << 16 |
           std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint8_t(code[3]);
}

}  // namespace zn::test
