/*
 * Sends the show request over a Unix domain stream socket whose path is the server name, then
 * reads an answer of fixed length. One deadline, computed from the patience, bounds every step,
 * and the socket is made non-blocking so that each wait can go through poll with the time left.
 * Failures that mean nothing listens become NoInstance, timeouts and hang-ups become NoAnswer, and
 * other system errors throw.
 */
#include "cli/show_request_client.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "common/descriptor.h"
#include "common/errors.h"
#include "common/show_request_channel.h"

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0  // macOS: SO_NOSIGPIPE on the socket instead
#endif

namespace velmora::cli {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    // Clamps a past deadline to 0 so that poll returns at once; a negative timeout would make poll
    // wait without end.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until the socket is ready for `events`; false when the time is up.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, MillisecondsLeft(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        // After a signal the wait restarts with the time recomputed; any other poll error counts
        // as time up.
        if (errno != EINTR) return false;
    }
}

[[noreturn]] void Fail(const std::string& what, const std::string& serverName, int error)
{
    // The message reads WHAT "NAME". followed by the system's text for `error`.
    throw VelmoraError(what + " \"" + serverName + "\". " + std::strerror(error));
}

} // namespace

ShowRequestResult SendShowRequest(const std::string& serverName, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zero-filled, so copying at most size-1 bytes leaves sun_path terminated; an
    // empty name, or one with a zero byte inside, is refused as well.
    if (serverName.empty() || serverName.size() >= sizeof address.sun_path || serverName.find('\0') != std::string::npos)
        throw VelmoraError("The socket path \"" + serverName + "\" is too long for a local socket");
    std::memcpy(address.sun_path, serverName.data(), serverName.size());

    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    if (socket.Get() < 0) Fail("Cannot make a socket for", serverName, errno);
    const int fd = socket.Get();
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
#ifdef SO_NOSIGPIPE
    // Where MSG_NOSIGNAL is unavailable, this option keeps a send to a closed socket from raising
    // SIGPIPE.
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);
#endif

    // A server whose queue of connections is full refuses for the moment
    // (EAGAIN on Linux): try again until the time is up.
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
        const int error = errno;
        if (error == EINTR) continue;
        // No socket file, or nothing accepting at it, is how a program that is not running looks.
        if (error == ENOENT || error == ECONNREFUSED || error == ENOTDIR) return ShowRequestResult::NoInstance;
        if (error == EAGAIN) {
            if (Clock::now() >= deadline) return ShowRequestResult::NoAnswer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // A non-blocking connect may report EINPROGRESS; once the socket becomes writable within
        // the deadline, SO_ERROR holds the outcome.
        if (error == EINPROGRESS) {
            int result = 0;
            socklen_t length = sizeof result;
            if (!WaitFor(fd, POLLOUT, deadline)) return ShowRequestResult::NoAnswer;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &result, &length) != 0) Fail("Cannot connect to", serverName, errno);
            if (result == 0) break;
            if (result == ECONNREFUSED || result == ENOENT) return ShowRequestResult::NoInstance;
            Fail("Cannot connect to", serverName, result);
        }
        Fail("Cannot connect to", serverName, error);
    }

    // The message may go out in pieces: partial sends advance `sent`, and a full buffer waits for
    // POLLOUT.
    size_t sent = 0;
    while (sent < kShowRequestMessage.size()) {
        const ssize_t n = ::send(fd, kShowRequestMessage.data() + sent, kShowRequestMessage.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLOUT, deadline)) return ShowRequestResult::NoAnswer;
        } else {
            // A return of 0, or an error such as EPIPE, means the server closed the connection.
            return ShowRequestResult::NoAnswer;  // hung up on us
        }
    }

    std::string answer;
    while (answer.size() < kShowRequestAnswer.size()) {
        char buffer[16];
        // Never asks for more than is still missing, so bytes past the answer stay unread; e.g.
        // with a 2-byte answer of which 1 byte has come, want is 1.
        const size_t want = std::min(sizeof buffer, kShowRequestAnswer.size() - answer.size());
        const ssize_t n = ::recv(fd, buffer, want, 0);
        if (n > 0) {
            answer.append(buffer, static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(fd, POLLIN, deadline)) return ShowRequestResult::NoAnswer;
        } else {
            // recv returning 0 is end of stream: the server hung up before the whole answer
            // arrived.
            return ShowRequestResult::NoAnswer;
        }
    }
    // Exactly the expected number of bytes came; any other content counts as no answer.
    return answer == kShowRequestAnswer ? ShowRequestResult::Shown : ShowRequestResult::NoAnswer;
}

} // namespace velmora::cli
