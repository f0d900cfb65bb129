/*
 * Windows counterpart of the show request: opens the named pipe \\.\pipe\NAME, waiting through
 * WaitNamedPipeW while every instance is busy, writes the message, then polls with PeekNamedPipe
 * until the fixed-length answer is in. One deadline from the patience bounds the whole exchange; a
 * missing pipe gives NoInstance, a busy pipe until time is up or a hang-up gives NoAnswer, and
 * other open errors throw.
 */
#include "cli/show_request_client.h"

#include <windows.h>

#include <algorithm>

#include "common/errors.h"
#include "common/show_request_channel.h"

namespace velmora::cli {

namespace {

using Clock = std::chrono::steady_clock;

std::wstring Widen(const std::string& text)
{
    // The first call only measures the UTF-16 length; a failure gives 0 and an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

DWORD MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A past deadline clamps to 0, which the callers treat as time up.
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

// Closes the pipe handle when the connection goes out of scope, on every return below; copying is
// deleted, so the handle is closed once.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        // CreateFileW signals failure with INVALID_HANDLE_VALUE, so that value means there is
        // nothing to close.
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return h_; }

private:
    HANDLE h_;
};

[[noreturn]] void Fail(const std::string& serverName, DWORD error)
{
    throw VelmoraError("Cannot connect to the pipe \"" + serverName + "\" (error " + std::to_string(error) + ")");
}

} // namespace

// The running program's QLocalServer listens on the pipe \\.\pipe\NAME, in
// byte mode.
ShowRequestResult SendShowRequest(const std::string& serverName, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    const std::wstring pipe = L"\\\\.\\pipe\\" + Widen(serverName);
    HANDLE h = INVALID_HANDLE_VALUE;
    for (;;) {
        // OPEN_EXISTING requires the pipe to exist already; the handle is opened for blocking use,
        // so the reads below are guarded by PeekNamedPipe.
        h = CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h != INVALID_HANDLE_VALUE) break;
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) return ShowRequestResult::NoInstance;
        // ERROR_PIPE_BUSY is the only error that is retried.
        if (error != ERROR_PIPE_BUSY) Fail(serverName, error);
        // Every instance of the pipe is taken: wait for one to come free.
        const DWORD left = MillisecondsLeft(deadline);
        if (left == 0) return ShowRequestResult::NoAnswer;
        // If WaitNamedPipeW succeeds, or fails for another reason, the loop tries CreateFileW
        // again.
        if (!WaitNamedPipeW(pipe.c_str(), left)) {
            const DWORD waitError = GetLastError();
            if (waitError == ERROR_FILE_NOT_FOUND) return ShowRequestResult::NoInstance;
            if (waitError == ERROR_SEM_TIMEOUT) return ShowRequestResult::NoAnswer;
        }
    }
    const Handle connection(h);

    DWORD written = 0;
    // A failed or short write ends the exchange as NoAnswer, not as an error.
    if (!WriteFile(connection.Get(), kShowRequestMessage.data(), static_cast<DWORD>(kShowRequestMessage.size()),
                   &written, nullptr) ||
        written != kShowRequestMessage.size())
        return ShowRequestResult::NoAnswer;

    // A plain read would wait for ever: look for the answer until the time
    // is up.
    std::string answer;
    while (answer.size() < kShowRequestAnswer.size()) {
        DWORD available = 0;
        // PeekNamedPipe fails once the server has closed its end.
        if (!PeekNamedPipe(connection.Get(), nullptr, 0, nullptr, &available, nullptr))
            return ShowRequestResult::NoAnswer;  // hung up on us
        if (available == 0) {
            if (MillisecondsLeft(deadline) == 0) return ShowRequestResult::NoAnswer;
            // Polls every 10 ms; the deadline check just above ends the loop.
            Sleep(10);
            continue;
        }
        char buffer[16];
        const DWORD want = static_cast<DWORD>(
            std::min<size_t>({sizeof buffer, kShowRequestAnswer.size() - answer.size(), size_t(available)}));
        DWORD got = 0;
        if (!ReadFile(connection.Get(), buffer, want, &got, nullptr) || got == 0) return ShowRequestResult::NoAnswer;
        answer.append(buffer, got);
    }
    // Exactly the expected number of bytes came; any other content counts as no answer.
    return answer == kShowRequestAnswer ? ShowRequestResult::Shown : ShowRequestResult::NoAnswer;
}

} // namespace velmora::cli
