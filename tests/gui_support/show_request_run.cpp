/*
 * Starts this build's velmora with --show, waits up to 5 s for it to start and up to 15 s for it
 * to finish, and returns its exit code with its standard error decoded from the local 8-bit
 * encoding.
 */
#include "gui_support/show_request_run.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>

namespace velmora::test {

ShowRun RunShow()
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(VELMORA_BINARY_DIR "/velmora"), {"--show"});
    EXPECT_TRUE(process.waitForStarted(5000));
    EXPECT_TRUE(finished.wait(15000)) << "velmora --show did not end";
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace velmora::test
