/*
 * Checks how the window's command line is split into a settings file, one file to open, and the
 * toolkit's own options, which are passed over with their values. Anything else is refused with
 * VelmoraError. A last test starts the built program with no display variables and expects one
 * line of output and exit status 1.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/window_arguments.h"
#include "common/errors.h"
#include "support/test_util.h"

namespace velmora {
namespace {

TEST(WindowArguments, TakesTheSettingsAFileAndTheToolkitsOwnOptions)
{
    struct Case {
        std::vector<std::string> args;
        const char* settings;
        const char* file;
    };
    // Empty strings mean not given. Toolkit options like -platform, --platform and
    // -qwindowgeometry consume the value after them, so those values are not taken as files.
    const Case cases[] = {
        {{}, "", ""},
        {{"model.txt"}, "", "model.txt"},
        {{"--settings", "my.ini", "model.txt"}, "my.ini", "model.txt"},
        {{"-platform", "offscreen", "--style=fusion", "-reverse", "model.txt"}, "", "model.txt"},
        {{"--platform", "xcb", "-qwindowgeometry", "100x100", "--settings", "a.ini"}, "a.ini", ""},
    };
    for (const Case& c : cases) {
        const cli::WindowArguments parsed = cli::ParseWindowArguments(c.args);
        EXPECT_EQ(parsed.settingsFile, c.settings);
        EXPECT_EQ(parsed.fileToOpen, c.file);
    }
}

TEST(WindowArguments, RefusesWhatNeitherTheWindowNorTheToolkitKnows)
{
    // Refused: unknown options, a second file, and --settings or -platform with no value.
    const std::vector<std::string> cases[] = {
        {"--foo"}, {"-x"}, {"a.txt", "b.txt"}, {"--settings"}, {"-platform"}, {"--dump-it", "x"},
    };
    for (const auto& args : cases) EXPECT_THROW(cli::ParseWindowArguments(args), VelmoraError) << args[0];
    try {
        cli::ParseWindowArguments({"--foo"});
    } catch (const VelmoraError& e) {
        // The message has no "velmora: " prefix. The program adds it when printing, as the output
        // below shows.
        EXPECT_STREQ(e.what(), "unexpected argument --foo (see velmora --help)");
    }
}

#if !defined(_WIN32) && !defined(__APPLE__)
// The whole program, without a display: one line and status 1, never the
// toolkit's abort.
TEST(WindowArguments, WithoutADisplayTheProgramSaysSoAndEnds)
{
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--foo", "velmora: unexpected argument --foo (see velmora --help)\n"},
        {"", "velmora: cannot open the window: no display (DISPLAY is not set); the command-line modes need none "
             "(see velmora --help)\n"},
    };
    for (const Case& c : cases) {
        // env -u removes the display variables for the child only, and 2>&1 routes standard error
        // into the pipe.
        const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") +
                                    VELMORA_BINARY_DIR + "/velmora " + c.args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        const int status = pclose(pipe);
        // A toolkit abort ends the process by a signal, which WIFEXITED rules out.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.args << ": status " << status;
        EXPECT_EQ(output, c.message);
    }
}
#endif

} // namespace
} // namespace velmora
