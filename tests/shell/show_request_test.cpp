// The show request between two processes: `velmora --show` against a
// server in this test, and what the server does with anything else.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include "common/show_request_channel.h"
#include "gui_support/show_request_run.h"
#include "shell/show_request_server.h"
#include "support/test_util.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

using test::RunShow;
using test::ShowRun;

class ShowRequestTest : public ::testing::Test {
protected:
    // This user's channel lies in a folder of the test's own.
    test::TempDir dir_;
    // Declared after dir_ so that dir_ exists when its Path is read; members are destroyed in
    // reverse order, so the variable is restored before the folder is removed.
    test::ScopedEnvironment runtime_{"XDG_RUNTIME_DIR", dir_.Path().string()};

    // Sends `bytes` in process, and waits until the server hangs up.
    static void SendAndWaitForHangUp(const QString& name, const QByteArray& bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(name);
        // An ASSERT inside a void helper returns only from the helper, so a failed connect skips
        // the write while the calling test goes on.
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(bytes);
        socket.flush();
        QSignalSpy gone(&socket, &QLocalSocket::disconnected);
        EXPECT_TRUE(gone.wait(5000)) << "the server kept the connection";
    }
};

// The server's DefaultServerName and the client's ShowRequestServerName are checked under both
// environments: a fixed file in XDG_RUNTIME_DIR, or else TMPDIR plus the user id, without a
// doubled slash after the trailing one.
TEST_F(ShowRequestTest, BothSidesDeriveTheSameNameFromTheUser)
{
    EXPECT_EQ(ShowRequestServer::DefaultServerName().toStdString(), dir_.Path().string() + "/velmora-show");
    test::ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", "");
    test::ScopedEnvironment temp("TMPDIR", "/var/tmp/");
    EXPECT_EQ(ShowRequestServerName(), "/var/tmp/velmora-show-" + std::to_string(getuid()));
}

// RunShow runs the command with --show; with no server it must exit with status 1 and write
// exactly one line to stderr.
TEST_F(ShowRequestTest, WithoutARunningWindowShowFailsWithOneLine)
{
    const ShowRun run = RunShow();
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("velmora: No Velmora window is running")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

// The socket file must be a socket with no group or other permission bits, and a successful --show
// exits 0 silently and raises ShowRequested exactly once.
TEST_F(ShowRequestTest, ShowReachesTheRunningWindowOfThisUserOnly)
{
    ShowRequestServer server;
    ASSERT_TRUE(server.Listen()) << server.ErrorString().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(server.ServerName().toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u) << "nobody else may connect";

    QSignalSpy shown(&server, &ShowRequestServer::ShowRequested);
    const ShowRun run = RunShow();
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(ShowRequestTest, AnythingButTheRequestIsDroppedWithoutEffect)
{
    // The third argument shortens the wait for a slow sender to 300 ms, so the case that sends
    // five bytes and then stays silent ends quickly.
    ShowRequestServer server(nullptr, ShowRequestServer::DefaultServerName(), 300ms);
    ASSERT_TRUE(server.Listen());
    QSignalSpy shown(&server, &ShowRequestServer::ShowRequested);
    const QByteArray request(kShowRequestMessage.data(), static_cast<qsizetype>(kShowRequestMessage.size()));
    // Rejected inputs are a different command, the request with one extra byte, 1 MiB of data, a
    // cut-off request, and nothing at all; each must end in a hang-up with no signal.
    for (const QByteArray& bytes : {QByteArray("velmora hide 1\n"), request + "x", QByteArray(1 << 20, 'v'),
                                    request.left(5) /* then silence: too slow */, QByteArray()})
        SendAndWaitForHangUp(server.ServerName(), bytes);
    EXPECT_EQ(shown.count(), 0);

    // The server still serves the next real request.
    EXPECT_EQ(RunShow().status, 0);
    EXPECT_EQ(shown.count(), 1);
}

// The client must treat a socket file without a listener as no running window, and a new server's
// Listen must still succeed on that same path.
TEST_F(ShowRequestTest, ASocketLeftByACrashDoesNotStopTheNextInstance)
{
    // What a crashed instance leaves: a socket file nobody listens at.
    const std::string path = ShowRequestServerName();
    const int fd = test::BindUnixSocket(path, false);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(RunShow().status, 1) << "a stale socket is no running window";

    ShowRequestServer server;
    ASSERT_TRUE(server.Listen()) << server.ErrorString().toStdString();
    QSignalSpy shown(&server, &ShowRequestServer::ShowRequested);
    EXPECT_EQ(RunShow().status, 0);
    EXPECT_EQ(shown.count(), 1);
}

// A failed second Listen must not disturb the first server, which keeps receiving requests; once
// the first is destroyed, a later --show fails again.
TEST_F(ShowRequestTest, ASecondInstanceLeavesTheFirstListening)
{
    auto first = std::make_unique<ShowRequestServer>();
    ASSERT_TRUE(first->Listen());
    ShowRequestServer second;
    EXPECT_FALSE(second.Listen());
    EXPECT_TRUE(second.ErrorString().contains("Another Velmora")) << second.ErrorString().toStdString();
    QSignalSpy shown(first.get(), &ShowRequestServer::ShowRequested);
    EXPECT_EQ(RunShow().status, 0);
    EXPECT_EQ(shown.count(), 1);

    // When the first closes, its socket goes with it.
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(ShowRequestServer::DefaultServerName()));
    EXPECT_EQ(RunShow().status, 1);
}

} // namespace
} // namespace velmora
