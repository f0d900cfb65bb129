/*
 * Chooses the settings file's path: beside the executable when that folder is writable, otherwise
 * in the per-user application config folder, which it creates first.
 */
#include "shell/settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

QString DefaultSettingsFileName()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // Only the last suffix is replaced: "velmora.exe" gives "velmora.ini".
    const QString name = exe.completeBaseName() + QStringLiteral(".ini");
    const QFileInfo folder(exe.absolutePath());
    if (folder.isDir() && folder.isWritable()) return QDir(exe.absolutePath()).filePath(name);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return QDir(config).filePath(name);
}

} // namespace velmora
