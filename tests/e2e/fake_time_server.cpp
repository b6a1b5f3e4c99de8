// A misbehaving RFC 868 server for the end-to-end tests: it listens on port
// 37 of a loopback address and either sends the given bytes or stays silent.
//   fake_time_server ADDRESS silent SECONDS
//   fake_time_server ADDRESS bytes HEX
// It prints "ready" once it listens, "accepted" once a client has connected,
// and ends after one connection.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ADDRESS silent SECONDS | ADDRESS bytes HEX\n", argv[0]);
        return 2;
    }
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(37);
    if (inet_pton(AF_INET, argv[1], &addr.sin_addr) != 1 ||
        (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
        std::fprintf(stderr, "loopback addresses only\n");
        return 2;
    }
    if (bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listener, 4) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const int conn = accept(listener, nullptr, nullptr);
    if (conn < 0) return 1;
    std::printf("accepted\n");
    std::fflush(stdout);
    if (std::strcmp(argv[2], "silent") == 0) {
        sleep(static_cast<unsigned>(std::atoi(argv[3])));
    } else {
        const std::string hex = argv[3];
        std::string bytes;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
        (void)!write(conn, bytes.data(), bytes.size());
    }
    close(conn);
    close(listener);
    return 0;
}
