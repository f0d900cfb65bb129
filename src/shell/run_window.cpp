#include "shell/run_window.h"

#include <QApplication>

#include <cstdio>

#include "shell/main_window.h"
#include "shell/settings_location.h"
#include "velmora_version.h"

namespace velmora {

int RunWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    // Qt has taken its own options out of the arguments by now.
    QString settings;
    QString file;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QStringLiteral("--settings") && i + 1 < args.size()) {
            settings = args[++i];
        } else if (a.startsWith(QLatin1Char('-')) || !file.isEmpty()) {
            std::fprintf(stderr, "velmora: unexpected argument %s (see velmora --help)\n", a.toLocal8Bit().constData());
            return 1;
        } else {
            file = a;
        }
    }
    if (settings.isEmpty()) settings = DefaultSettingsFileName();

    MainWindow window(settings);
    if (!file.isEmpty()) window.OpenFileWhenShown(file);
    window.show();
    return app.exec();
}

} // namespace velmora
