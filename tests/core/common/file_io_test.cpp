#include <gtest/gtest.h>

#ifndef _WIN32

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/errors.h"
#include "common/file_io.h"
#include "support/test_util.h"
#include "typelib/file_signature.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs `f` on a thread of its own and gives its answer, or "blocked" when it
// has not answered within ten seconds. A call blocked on `fifo` is then
// released (a writer opens and closes it), so that the test can end.
std::string AnswerWithin(const std::function<std::string()>& f, const std::string& fifo = {})
{
    auto answer = std::async(std::launch::async, f);
    if (answer.wait_for(10s) == std::future_status::ready) return answer.get();
    if (!fifo.empty()) {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        if (reader >= 0) ::close(reader);
    }
    answer.wait();
    return "blocked";
}

std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
        return "no error";
    } catch (const VelmoraError& e) {
        return e.what();
    }
}

size_t EntriesIn(const fs::path& folder)
{
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

class FileIo : public ::testing::Test {
protected:
    test::TempDir dir;
};

// A FIFO used to block the read for ever, a device to be read without end,
// and any size was read into memory.
TEST_F(FileIo, ReadsOnlyRegularFilesOfSensibleSize)
{
    const std::string fifo = dir.File("fifo.tlb");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.File("big.tlb");
    {
        const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(kMaxInputFileSize + 1)), 0);  // sparse: no disk space
        ::close(fd);
    }
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {fifo, "\"" + fifo + "\" is not a regular file"},
        {"/dev/null", "\"/dev/null\" is not a regular file"},
        {big, "\"" + big + "\" is bigger than 256 MB, more than a type library or catalogue file can be"},
        {dir.Path().string(), "Cannot open file \"" + dir.Path().string() + "\". Is a directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnswerWithin([&] { return ErrorOf([&] { (void)ReadWholeFile(c.name); }); }, fifo), c.message);
        EXPECT_EQ(AnswerWithin([&] { return StartsLikeTypeLibrary(c.name) ? "library" : "other"; }, fifo), "other")
            << c.name;
    }
    // What the limit lets through is read whole.
    ASSERT_EQ(::truncate(big.c_str(), 3 << 20), 0);
    EXPECT_EQ(ReadWholeFile(big).size(), size_t(3) << 20);
}

TEST_F(FileIo, SaveWritesThroughSymbolicLinks)
{
    test::WriteBytes(dir.File("real.txt"), "old");
    fs::create_symlink("real.txt", dir.Path() / "link.txt");
    fs::create_symlink("link.txt", dir.Path() / "link2.txt");
    fs::create_symlink("made.txt", dir.Path() / "dangling.txt");

    WriteFileReplacing(dir.File("link2.txt"), "new");
    WriteFileReplacing(dir.File("dangling.txt"), "made");

    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.txt"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link2.txt"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.txt"));
    EXPECT_EQ(test::ReadBytes(dir.File("real.txt")), "new");
    EXPECT_EQ(test::ReadBytes(dir.File("made.txt")), "made");
    EXPECT_EQ(EntriesIn(dir.Path()), 5u) << "no temporary file is left";
}

// A FIFO or a device used to be replaced by a regular file, with success
// reported.
TEST_F(FileIo, SaveWritesStraightIntoFifosAndDevices)
{
    const std::string fifo = dir.File("out.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reading end is open before the save starts: a reader on a thread
    // of its own may not have opened it yet when the save looks for one.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(AnswerWithin([&] { return ErrorOf([&] { WriteFileReplacing(fifo, "through the pipe"); }); }, fifo),
              "no error");
    std::string received(64, '\0');
    const ssize_t n = ::read(reader, received.data(), received.size());
    received.resize(n > 0 ? size_t(n) : 0);
    ::close(reader);
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));

    // Nobody reading: an error at once, not a wait for ever.
    EXPECT_EQ(AnswerWithin([&] { return ErrorOf([&] { WriteFileReplacing(fifo, "x"); }); }, fifo),
              "Cannot create file \"" + fifo + "\". No process is reading from it");
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A full device of our own (the system's /dev/full is not the test's to
    // risk): its error is reported and it stays a device.
    const std::string full = dir.File("full");
    if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        EXPECT_EQ(ErrorOf([&] { WriteFileReplacing(full, "x"); }),
                  "Cannot create file \"" + full + "\". No space left on device");
        EXPECT_TRUE(fs::is_character_file(full));
    } else {
        std::cout << "[ info     ] no device node made (not root): the full-device case is left out\n";
    }
    EXPECT_EQ(EntriesIn(dir.Path()), fs::exists(full) ? 2u : 1u) << "no temporary file is left";
}

// Runs `f` as an ordinary user: in a child that drops root's rights when the
// test runs as root. True when `f` returned true.
bool AsOrdinaryUser(const std::function<bool()>& f)
{
    if (::geteuid() != 0) return f();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool ok = ::setgid(65534) == 0 && ::setuid(65534) == 0 && f();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A read-only file in a writable folder used to be replaced silently.
TEST_F(FileIo, SaveRefusesAFileTheUserMayNotWrite)
{
    const std::string file = dir.File("locked.txt");
    test::WriteBytes(file, "keep");
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(dir.Path().c_str(), 65534, 65534), 0);
    }
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return ErrorOf([&] { WriteFileReplacing(file, "lost"); }) ==
               "Cannot create file \"" + file + "\". Permission denied";
    }));
    EXPECT_EQ(test::ReadBytes(file), "keep");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A file of another user used to become the saving user's (root's), with
// the mode of a new file.
TEST_F(FileIo, SaveKeepsModeAndOwner)
{
    const std::string file = dir.File("shared.txt");
    test::WriteBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }

    WriteFileReplacing(file, "new");

    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(test::ReadBytes(file), "new");
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    // A new file gets the mode any new file gets.
    const mode_t mask = ::umask(022);
    WriteFileReplacing(dir.File("new.txt"), "x");
    ::umask(mask);
    ASSERT_EQ(::stat(dir.File("new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

} // namespace
} // namespace velmora

#endif
