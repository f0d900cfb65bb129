// Start-up and closing: the settings file, the first activation and the
// start-up load.
#include <QAction>
#include <QFileInfo>
#include <QTimer>

#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "catalogue/type_library_location.h"
#include "shell/load_menu.h"
#include "shell/main_window.h"
#include "shell/settings_file.h"

namespace velmora {

void MainWindow::FormShow()
{
    if (settingsRead_) return;
    const SettingsFile ini(FromQString(settingsFileName_));

    model_.CatalogueFileName = ini.ReadString("Files", "FileToLoad", "");
    loadAtStartup_->setChecked(!model_.CatalogueFileName.empty() && ini.ReadBool("Files", "LoadAtStartup", false));

    // A stored placement counts only when its left edge lies on a screen (at
    // the top of it): after a monitor was removed the window would open
    // out of sight.
    const QRect frame = frameGeometry();
    const int left = ini.ReadInteger("Window", "Left", frame.x());
    if (services_.PointOnScreen(QPoint(left, 0))) {
        const int top = ini.ReadInteger("Window", "Top", frame.y());
        const int width = ini.ReadInteger("Window", "Width", frame.width());
        const int height = ini.ReadInteger("Window", "Height", frame.height());
        move(left, top);
        // The stored size is the outer one, decorations included.
        resize(width - (frame.width() - this->width()), height - (frame.height() - this->height()));
    }

    const TreeOptionActions& tree = browser_->Options();
    tree.Hidefunctions->setChecked(ini.ReadBool("Options", "HideFunctions", false));
    tree.Hideconstants->setChecked(ini.ReadBool("Options", "HideConstants", false));
    tree.Showparameters->setChecked(ini.ReadBool("Options", "ShowParams", true));
    tree.Showresult->setChecked(ini.ReadBool("Options", "ShowResult", true));
    tree.Showconsts->setChecked(ini.ReadBool("Options", "ShowConsts", true));
    minimizetotray_->setChecked(ini.ReadBool("Options", "MinimizeToTray", true));

    // Positions outside a menu leave its designed marks alone.
    const int language = ini.ReadInteger("General", "Language", 2);
    if (language >= 0 && language < languageEntries_.size()) languageEntries_[language]->setChecked(true);
    const int typeLib = ini.ReadInteger("General", "TypeLib", 1);
    if (typeLib >= 0 && typeLib < loadEntries_.size()) {
        for (QAction* entry : loadEntries_) entry->setChecked(false);
        loadEntries_[typeLib]->setChecked(true);
    }
    settingsRead_ = true;
}

void MainWindow::FormActivate()
{
    if (firstActivationDone_) return;
    // Marked first: a lookup that fails ends this command with a message,
    // and showing that message activates the window again.
    firstActivationDone_ = true;
    for (int i = 0; i < kProductCount; ++i) {
        QAction* entry = loadEntries_[i];
        if (!entry->isVisible()) continue;
        if (!FindRegisteredTypeLib(kProducts[i].progId, SystemRegistry())) entry->setVisible(false);
    }
    if (!suppressStartupLoad_ && QFileInfo::exists(settingsFileName_)) timer1_->start();
}

bool MainWindow::StartupPending() const
{
    return !settingsRead_ || !firstActivationDone_ || timer1_->isActive();
}

void MainWindow::StartupTimerFired()
{
    timer1_->stop();
    const SettingsFile ini(FromQString(settingsFileName_));
    model_.CatalogueFileName = ini.ReadString("Files", "FileToLoad", "");
    loadAtStartup_->setChecked(!model_.CatalogueFileName.empty() && ini.ReadBool("Files", "LoadAtStartup", false));
    if (loadAtStartup_->isChecked()) LoadCatalogueFile(model_.CatalogueFileName);
}

void MainWindow::FormCloseQuery()
{
    SettingsFile ini(FromQString(settingsFileName_));
    const TreeOptionActions& tree = browser_->Options();
    ini.WriteBool("Options", "HideFunctions", tree.Hidefunctions->isChecked());
    ini.WriteBool("Options", "HideConstants", tree.Hideconstants->isChecked());
    ini.WriteBool("Options", "ShowParams", tree.Showparameters->isChecked());
    ini.WriteBool("Options", "ShowResult", tree.Showresult->isChecked());
    ini.WriteBool("Options", "ShowConsts", tree.Showconsts->isChecked());
    ini.WriteBool("Options", "MinimizeToTray", minimizetotray_->isChecked());
    ini.WriteBool("Files", "LoadAtStartup", loadAtStartup_->isChecked());
    ini.WriteString("Files", "FileToLoad", model_.CatalogueFileName);
    const QRect frame = frameGeometry();
    ini.WriteInteger("Window", "Left", frame.x());
    ini.WriteInteger("Window", "Top", frame.y());
    ini.WriteInteger("Window", "Width", frame.width());
    ini.WriteInteger("Window", "height", frame.height());
    const int language = CheckedPosition(languageEntries_);
    ini.WriteInteger("General", "Language", language >= 0 ? language : static_cast<int>(languageEntries_.size()));
    const int typeLib = CheckedPosition(loadEntries_);
    ini.WriteInteger("General", "TypeLib", typeLib >= 0 ? typeLib : kLoadMenuSize);
    ini.Save();
}

} // namespace velmora
