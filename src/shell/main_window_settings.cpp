// Start-up and closing: the settings file, the first activation and the
// start-up load.
#include <QAction>

#include <algorithm>
#include <cstdint>
#include <QFileInfo>
#include <QTimer>

#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "catalogue/type_library_location.h"
#include "shell/last_shown_placement.h"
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
    const QRect frame = placement_->ToSave();
    const int left = ini.ReadInteger("Window", "Left", frame.x());
    if (services_.PointOnScreen(QPoint(left, 0))) {
        const int top = ini.ReadInteger("Window", "Top", frame.y());
        // A hand-edited size is kept to what the screens can show: a huge
        // one would ask for gigabytes of window, a negative one makes no
        // sense. Compared in 64 bits, as the stored numbers may be any.
        const QRect area = services_.DesktopArea();
        const QSize least = minimumSizeHint().expandedTo(QSize(1, 1));
        auto limit = [](int64_t value, int low, int high) {
            return static_cast<int>(std::clamp<int64_t>(value, low, std::max(low, high)));
        };
        const int width = limit(ini.ReadInteger("Window", "Width", frame.width()), least.width(), area.width());
        const int height = limit(ini.ReadInteger("Window", "Height", frame.height()), least.height(), area.height());
        // The frame's corner goes where it was: the toolkit places the frame.
        move(left, top);
        // The stored size is the outer one, frame included. The frame is
        // known only once the window manager has put one around the window:
        // until then the size is taken as the inner one, and it is set
        // again when the frame shows (FitStoredOuterSize).
        const bool stored =
            !ini.ReadString("Window", "Width", "").empty() || !ini.ReadString("Window", "Height", "").empty();
        if (stored) {
            storedOuterSize_ = QSize(width, height);
            resize(storedOuterSize_);
            FitStoredOuterSize();
            // A desktop without frames never sends one.
            QTimer::singleShot(2000, this, [this] { storedOuterSize_ = QSize(); });
        }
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

void MainWindow::FitStoredOuterSize()
{
    if (!storedOuterSize_.isValid()) return;
    const QSize frameExtra = frameGeometry().size() - size();
    if (frameExtra.isNull()) return;  // no frame yet
    resize(storedOuterSize_ - frameExtra);
    storedOuterSize_ = QSize();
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
    // Minimised or in the tray, the window keeps where it was on the screen.
    const QRect frame = placement_->ToSave();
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
