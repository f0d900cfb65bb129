/*
 * Runs --dump, which reads a catalogue and writes it out linked, and checks where the output goes
 * and how failures are reported. It covers writing to stdout and to a file, and that the sample
 * comes back byte for byte. Every failure must exit with 1 and print one line on stderr, and a
 * file holding a NUL is refused. On Linux it also covers a save stopped by a file-size limit. The
 * last test checks the exit status for help, version and runs that open the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/test_util.h"

#ifdef __linux__
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmora {
namespace {

TEST(DumpCommand, WritesTheLinkedCatalogueToStandardOutput)
{
    test::TempDir dir;
    const std::string input = dir.File("in.txt");
    // The input mixes LF, CRLF and CR line ends, and its last line has no line end; the expected
    // output uses CRLF throughout and drops the leading "zz" from the type name.
    test::WriteBytes(input, "Title\nzzidKind\r\n\r\n1\rone\n0\n$00000001;\n\nconst\n0");
    const test::CliRun run = test::RunCli({"--dump", input, "-o", "-"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, test::CrLfLines({"Title", "idKind", "", "1", "one", "0", "$00000001;", "", "const", "0"}));
    EXPECT_EQ(run.err, "");
}

TEST(DumpCommand, WritesTheSampleToAFileUnchanged)
{
    test::TempDir dir;
    const std::string sample = test::SourcePath("examples/sample-publisher.txt");
    const std::string output = dir.File("out.txt");
    const test::CliRun run = test::RunCli({"--dump", sample, "-o", output});
    EXPECT_EQ(run.status, 0) << run.err;
    // The sample is already in written form, so dumping it must reproduce every byte.
    EXPECT_EQ(test::ReadBytes(output), test::ReadBytes(sample));
}

TEST(DumpCommand, FailuresExitWithOneLineOnStandardError)
{
    test::TempDir dir;
    const std::string bad = dir.File("bad.txt");
    test::WriteBytes(bad, "T\r\nA\r\n\r\nmany\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--dump", bad, "-o", "-"}, "velmora: 'many' is not a valid integer value\n"},
        {{"--dump", dir.File("missing.txt"), "-o", "-"}, "velmora: Cannot open file \"" + dir.File("missing.txt")},
        {{"--dump", bad}, "velmora: --dump needs -o OUTPUT"},
        {{"--dump", "-o", "-"}, "velmora: --dump needs exactly one INPUT"},
        {{"--dump", bad, "-o"}, "velmora: Option -o needs a value\n"},
        {{"--dump", bad, "-o", "-", "--bogus"}, "velmora: Unknown option --bogus"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::RunCli(c.args);
        // Failures of --dump exit with 1, where --diff uses 2.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// A NUL before the last records used to end the text there: the load
// succeeded without them, and dumping a file onto itself destroyed them.
TEST(DumpCommand, ACatalogueWithANulIsRefusedNotCut)
{
    test::TempDir dir;
    const std::string file = dir.File("cat.txt");
    // The NUL lands at offset 12: the lines "T", "A", "" and "0" with their CRLFs take 3 + 3 + 2 +
    // 3 = 11 bytes, "B" sits at 11, and the NUL follows.
    const std::string text = test::CrLfLines({"T", "A", "", "0"}) + std::string("B\0", 2) + "\r\n\r\n0\r\n";
    test::WriteBytes(file, text);
    // The output is the input file itself, so the unchanged bytes checked below show that nothing
    // was written.
    const test::CliRun run = test::RunCli({"--dump", file, "-o", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "velmora: \"" + file +
                           "\" is not a catalogue file: it holds a NUL byte at offset 12, which no catalogue file does\n");
    EXPECT_EQ(test::ReadBytes(file), text);
}

#ifdef __linux__
// Under a file-size limit the save used to die by SIGXFSZ (exit 153) and
// leave its temporary file behind. Needs a process of its own: the limit and
// the signal belong to the whole process.
TEST(DumpCommand, ASaveBeyondTheFileSizeLimitFailsCleanly)
{
    test::TempDir dir;
    const std::string output = dir.File("out.txt");
    test::WriteBytes(output, "old");
    // The pipe carries the child's stderr back to this process.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string program = std::string(VELMORA_BINARY_DIR) + "/velmora";
    const std::string sample = test::SourcePath("examples/sample-publisher.txt");
    const pid_t child = ::fork();
    // The child sends its stderr into the pipe and lowers its own size limit before exec;
    // _exit(127) is reached only if execl fails.
    if (child == 0) {
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it
        // Soft and hard limit of 4096 bytes; the sample must be larger than that for the save to
        // hit the limit.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execl(program.c_str(), program.c_str(), "--dump", sample.c_str(), "-o", output.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string err;
    char buffer[512];
    // Reads until end of file, which comes once the child has exited, because the parent closed
    // its own write end first.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) err.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // When a signal ended the child, its number goes into the failure message.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(err, "velmora: Cannot create file \"" + output + "\". File too large\n");
    EXPECT_EQ(test::ReadBytes(output), "old");
    // Only the original out.txt may remain in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1)
        << "the temporary file is removed";
}
#endif

TEST(CommandLine, HelpVersionAndTheWindow)
{
    EXPECT_EQ(test::RunCli({"--help"}).status, 0);
    EXPECT_NE(test::RunCli({"--help"}).out.find("--dump INPUT -o OUTPUT"), std::string::npos);
    const test::CliRun version = test::RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("Velmora ", 0), 0u);
    EXPECT_EQ(test::RunCli({}).status, -1) << "no arguments open the window";
    EXPECT_EQ(test::RunCli({"some-file.txt"}).status, -1) << "a file argument opens the window";
}

} // namespace
} // namespace velmora
