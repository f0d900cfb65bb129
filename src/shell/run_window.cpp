#include "shell/run_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "shell/main_window.h"
#include "shell/settings_location.h"
#include "shell/show_request_server.h"
#include "velmora_version.h"

namespace velmora {

namespace {

// The toolkit ends the program when it cannot start (no display it can
// open, no platform plugin): say so in one line and leave with status 1
// instead of an abort.
QtMessageHandler previousHandler = nullptr;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    const QString firstLine = message.section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "velmora: cannot open the window: %s\n", firstLine.toLocal8Bit().constData());
    std::_Exit(1);
}

} // namespace

void EndWithWindow(MainWindow& window)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Queued, so the window has finished closing first; the window is the
    // context, so a request left behind goes with it.
    QObject::connect(
        &window, &MainWindow::Closed, &window, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void AnswerShowRequests(ShowRequestServer& server, MainWindow& window, std::ostream& errors)
{
    QObject::connect(&server, &ShowRequestServer::ShowRequested, &window, &MainWindow::ApplicationEvents1Message);
    if (!server.Listen())
        errors << "velmora: " << server.ErrorString().toLocal8Bit().constData()
               << "; velmora --show will not reach this window\n";
}

int RunWindow(int argc, char** argv, const std::string& settingsFile, const std::string& fileToOpen)
{
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    // The installed desktop entry, so the desktop shows its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.Velmora"));

    const QString settings =
        settingsFile.empty() ? DefaultSettingsFileName() : QString::fromLocal8Bit(settingsFile.c_str());
    MainWindow window(settings);
    EndWithWindow(window);
    // Here rather than in the window, so that only the program takes the
    // user's socket, never a window made by a test.
    ShowRequestServer showRequests;
    AnswerShowRequests(showRequests, window, std::cerr);
    if (!fileToOpen.empty()) window.OpenFileWhenShown(QString::fromLocal8Bit(fileToOpen.c_str()));
    window.show();
    return app.exec();
}

} // namespace velmora
