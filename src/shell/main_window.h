#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "browser/command_guard.h"
#include "catalogue/catalogue_model.h"
#include "render/render_context.h"

class QAction;
class QActionGroup;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velmora {

class FindBar;
class LastShownPlacement;
class PathEditor;
class Registry;
class TreePanel;
class VersionComparison;
class WindowTray;

// What the window asks of the desktop, so tests can stand in for dialogs,
// message boxes, screens and the registry.
struct WindowServices {
    // Returns the chosen file, or an empty text when cancelled. `selectedFilter`
    // is in and out: the filter shown first, and the one the user left it on.
    std::function<QString(QWidget* parent, const QString& directoryOrFile, const QString& filters,
                          QString* selectedFilter)>
        GetOpenFileName;
    std::function<QString(QWidget* parent, const QString& directoryOrFile, const QString& filters)> GetSaveFileName;
    std::function<void(QWidget* parent, const QString& message)> ShowError;
    std::function<std::unique_ptr<Registry>()> OpenRegistry;
    // Whether some screen contains the point (the stored placement's test).
    std::function<bool(const QPoint& point)> PointOnScreen;
    // The part of all screens together that windows may use.
    std::function<QRect()> DesktopArea;
    // Whether the desktop shows a tray to minimise into.
    std::function<bool()> TrayAvailable;
    // The folder of default file names (the executable's).
    QString ExecutableDir;

    static WindowServices Desktop();
};

// The main window: it owns the catalogue and composes the rooms (the object
// tree with its information panel, the find bar above it, and the path editor
// under it), lays them out with the menus, status line and buttons, and runs
// the loads, the settings and the start-up.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(QString settingsFileName, WindowServices services = WindowServices::Desktop(),
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up and closing.
    void FormShow();
    void FormActivate();
    void StartupTimerFired();
    void FormCloseQuery();
    // Whether the start-up's own steps (first activation, start-up load)
    // are still to run.
    bool StartupPending() const;
    // Opens FILE from the command line: a type library or a catalogue file.
    void OpenFile(const QString& fileName);
    // The same, once the window is up; the start-up load then does not run.
    void OpenFileWhenShown(const QString& fileName);

    // Loads.
    void CSClick(QAction* entry);
    // As the menu does, with the file of the manual entry already chosen.
    // Returns whether a library was found.
    bool CSClick(QAction* entry, const QString& chosenFile);
    bool Button1Click(QAction* entry, const QString& chosenFile);
    void SavefileClick(QAction* sender);
    void LoadCatalogueFile(const std::string& fileName);

    // The show request of another process.
    void ApplicationEvents1Message();
    // The "i" button: the information box.
    void VrgBtnClick();

    CatalogueModel& Model() { return model_; }
    TreePanel& Browser() const { return *browser_; }
    PathEditor& Editor() const { return *editor_; }
    VersionComparison& Comparison() const { return *comparison_; }
    FindBar& Finder() const { return *findBar_; }
    WindowTray& Tray() const { return *tray_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QPushButton* NewBtn() const { return newBtn_; }
    QMenu* LoadMenu() const { return loadMenu_; }
    QString StatusText() const;
    const QString& SettingsFileName() const { return settingsFileName_; }
    ScriptLanguage Language() const;

signals:
    // The window has closed: the user closed it or chose Exit, or the
    // desktop closed it, also while it sat in the tray.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    void SetStatus(const QString& text, bool repaint = false);
    // Every change of the catalogue goes through here: the tree lets go of
    // the entries before `change` runs and shows the new ones when it
    // returns true. An error leaves the tree empty.
    template <class F>
    bool ReplaceCatalogue(F&& change);
    void MarkLoadEntryForTitle();
    QString DefaultCatalogueFileName() const;
    Registry& SystemRegistry();
    // Sizes the window so that its outer size, frame included, is the
    // stored one, once the window manager has given it a frame.
    void FitStoredOuterSize();
    int CheckedPosition(const QList<QAction*>& entries) const;

    QString settingsFileName_;
    WindowServices services_;
    CommandGuard guard_;
    CatalogueModel model_;
    std::unique_ptr<Registry> registry_;

    bool settingsRead_ = false;
    bool firstActivationDone_ = false;
    bool suppressStartupLoad_ = false;
    QSize storedOuterSize_;  // valid while the stored size waits for the frame

    // The rooms.
    TreePanel* browser_ = nullptr;
    PathEditor* editor_ = nullptr;
    VersionComparison* comparison_ = nullptr;
    FindBar* findBar_ = nullptr;
    // The tray icon, and where the window was when last on the screen.
    WindowTray* tray_ = nullptr;
    LastShownPlacement* placement_ = nullptr;

    // Controls.
    QProgressBar* progressBar_ = nullptr;
    QPushButton* exitBtn_ = nullptr;
    QPushButton* infoBtn_ = nullptr;
    QPushButton* newBtn_ = nullptr;
    QTimer* timer1_ = nullptr;

    // Menus.
    QMenu* loadMenu_ = nullptr;
    QActionGroup* loadGroup_ = nullptr;
    QList<QAction*> loadEntries_;  // the products and the manual entry, in menu order
    QList<QAction*> languageEntries_;
    QAction* savefile_ = nullptr;
    QAction* loadfile_ = nullptr;
    QAction* loadAtStartup_ = nullptr;
    QAction* minimizetotray_ = nullptr;
    QString openFilter_;  // the open dialog keeps its filter between uses
};

} // namespace velmora
