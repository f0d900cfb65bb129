// `velmora --show` on its own: arguments, and servers that do not answer.
#include <gtest/gtest.h>

#include "cli/show_request_client.h"
#include "common/errors.h"
#include "support/test_util.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace velmora {
namespace {

using namespace std::chrono_literals;

TEST(ShowCommand, TakesNoArguments)
{
    // The extra argument is refused before any connection is tried.
    const test::CliRun run = test::RunCli({"--show", "now"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: --show takes no arguments (see velmora --help)\n");
}

#ifndef _WIN32
TEST(ShowCommand, NothingListeningIsNoInstance)
{
    test::TempDir dir;
    // The command line looks for velmora-show under XDG_RUNTIME_DIR, here the empty temporary
    // folder, so nothing listens.
    test::ScopedEnvironment runtime("XDG_RUNTIME_DIR", dir.Path().string());
    EXPECT_EQ(cli::SendShowRequest(dir.File("velmora-show"), 200ms), cli::ShowRequestResult::NoInstance);
    // A path in a folder that does not exist is also NoInstance, not an error.
    EXPECT_EQ(cli::SendShowRequest(dir.File("no-folder/velmora-show"), 200ms), cli::ShowRequestResult::NoInstance);
    const test::CliRun run = test::RunCli({"--show"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: No Velmora window is running (nothing listens at " + dir.File("velmora-show") + ")\n");
}

TEST(ShowCommand, AListenerThatNeverAnswersIsNoAnswerInTime)
{
    test::TempDir dir;
    const std::string path = dir.File("hung");
    const int fd = test::BindUnixSocket(path, true);  // takes connections into its queue, never reads
    ASSERT_GE(fd, 0);
    // The listener never replies, so the 200 ms wait ends with NoAnswer.
    EXPECT_EQ(cli::SendShowRequest(path, 200ms), cli::ShowRequestResult::NoAnswer);
    ::close(fd);
}

TEST(ShowCommand, APathTooLongForASocketIsAnError)
{
    // A path of 205 characters cannot fit a Unix socket address. It throws rather than returning a
    // result.
    EXPECT_THROW(cli::SendShowRequest("/tmp/" + std::string(200, 'x'), 200ms), VelmoraError);
}
#endif

} // namespace
} // namespace velmora
