/*
 * Answers two questions about the network in different ways. CheckNetState maps the engine's
 * report and opens no connection, while CheckIsConnectNet makes a real TCP connection through
 * ConnectOnce and closes it without sending data. ConnectOnce reports failure by throwing, and
 * CheckIsConnectNet turns that into a log line and false.
 */
#include "startup/NetworkTool.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/platform/debug_log.h"
#include "engine/platform/services.h"

NetState NetworkTool::CheckNetState() {
  switch (engine::Network::reachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return NetState::Mobile;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return NetState::WifiOrLine;
    default: return NetState::None;
  }
}

namespace {

// One non-blocking connect to the first address that answers, bounded by the time-out.
void ConnectOnce(const std::string& host, int port, int timeoutMs) {
  addrinfo hints{};
  // Accepts IPv4 and IPv6 results alike; the loop below takes them in the order the resolver
  // returns.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0)
    throw std::runtime_error(gai_strerror(rc));
  // Frees the resolver's list on the early return as well as on the throw.
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  // Stays as it is only when the list is empty; otherwise the last address's failure replaces it.
  std::string lastError = "no address";
  for (addrinfo* a = found; a; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      lastError = std::strerror(errno);
      continue;
    }
    int error = connect(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
      // A non-blocking connect becomes writable when it succeeds and also when it is refused, so
      // readiness alone proves nothing. SO_ERROR then gives the real result, with 0 for connected.
      pollfd p{fd, POLLOUT, 0};
      const int ready = poll(&p, 1, timeoutMs);
      socklen_t len = sizeof error;
      if (ready == 0)
        error = ETIMEDOUT;
      else if (ready < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
        error = errno;
    }
    close(fd);
    if (error == 0) return;
    lastError = std::strerror(error);
  }
  throw std::runtime_error(lastError);
}

}  // namespace

bool NetworkTool::CheckIsConnectNet() {
  try {
    ConnectOnce(PingHost, PingPort, kPingTimeoutMs);
    return true;
  } catch (const std::exception& e) {
    engine::DebugLog::Info(std::string("net connect error ") + e.what());
    return false;
  }
}
