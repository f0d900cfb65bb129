#pragma once

#include <QMainWindow>

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "catalogue/catalogue_model.h"
#include "editor/editor_state.h"
#include "render/render_context.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QLineEdit;
class QMimeData;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velmora {

class FollowIndicator;
class ObjectTreeModel;
class ObjectTreeView;
class Registry;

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
    // The folder of default file names (the executable's).
    QString ExecutableDir;

    static WindowServices Desktop();
};

// The main window: the object tree with its menus, the information panel,
// the path editor line and the status line. It owns the catalogue and the
// editor state for its whole life.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Who asked for a copy: the tree's menu (clipboard), the editor's menu
    // (the editor's text to the clipboard) or the window itself (the path
    // into the editor line).
    enum class CopySource { TreeMenu, EditorMenu, Window };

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
    void Button1Click(QAction* entry);
    // As the menu does, with the file of the manual entry already chosen.
    // Returns whether a library was found.
    bool CSClick(QAction* entry, const QString& chosenFile);
    bool Button1Click(QAction* entry, const QString& chosenFile);
    void SavefileClick(QAction* sender);
    void LoadCatalogueFile(const std::string& fileName);

    // The tree.
    void PopulateTree();
    void HidefunctionsClick();
    void HideconstantsClick();
    void ShowparametersClick();
    void languageClick();
    void NewBtnClick();
    void Help1Click(bool fromEditor);

    // Copy, drag and the panel.
    void Copy1Click(CopySource source);
    bool PutOnClipboard(const QString& text);
    void VTFocusChanged();
    // The focused node's path as it is copied, without ";"; empty without one.
    QString FocusedCopyText() const;
    // The data of a drag from the tree: the focused node's path, or the
    // editor's text while a drag from the editor runs, with ";" appended.
    QMimeData* CreateDragData();

    // Runs a command: an error shows its message and the program goes on.
    template <class F>
    void Guard(F&& command);

    CatalogueModel& Model() { return model_; }
    EditorState& Editor() { return editor_; }
    ObjectTreeView* Tree() const { return tree_; }
    ObjectTreeModel* TreeModel() const { return treeModel_; }
    QLineEdit* Edit1() const { return edit1_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QProgressBar* ProgressBar() const { return progressBar_; }
    QPushButton* NewBtn() const { return newBtn_; }
    QMenu* LoadMenu() const { return loadMenu_; }
    QString StatusText() const;
    const QString& SettingsFileName() const { return settingsFileName_; }
    RenderContext CurrentRenderContext() const;
    ScriptLanguage Language() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildLayout();
    void BuildMenus();
    QAction* AddCheck(QMenu* menu, const char* name, const QString& caption, bool checked);
    void SetStatus(const QString& text, bool repaint = false);
    void MarkLoadEntryForTitle();
    void ClearTreeAndCatalogue();
    QString DefaultCatalogueFileName() const;
    Registry& SystemRegistry();
    int CheckedPosition(const QList<QAction*>& entries) const;
    void OnTreeDragEnded();

    QString settingsFileName_;
    WindowServices services_;
    CatalogueModel model_;
    EditorState editor_;
    std::unique_ptr<Registry> registry_;

    bool settingsRead_ = false;
    bool firstActivationDone_ = false;
    bool suppressStartupLoad_ = false;

    // Controls.
    ObjectTreeModel* treeModel_ = nullptr;
    ObjectTreeView* tree_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    FollowIndicator* follow_ = nullptr;
    QCheckBox* onCB_ = nullptr;
    QPushButton* exitBtn_ = nullptr;
    QPushButton* infoBtn_ = nullptr;
    QPushButton* newBtn_ = nullptr;
    QTimer* timer1_ = nullptr;

    // Menus.
    QMenu* loadMenu_ = nullptr;
    QActionGroup* loadGroup_ = nullptr;
    QList<QAction*> loadEntries_;  // the eleven radio entries, in menu order
    QAction* exit1_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    QList<QAction*> languageEntries_;
    QAction* savefile_ = nullptr;
    QAction* loadfile_ = nullptr;
    QAction* loadAtStartup_ = nullptr;
    QAction* hidefunctions_ = nullptr;
    QAction* hideconstants_ = nullptr;
    QAction* showparameters_ = nullptr;
    QAction* showresult_ = nullptr;
    QAction* showconsts_ = nullptr;
    QAction* minimizetotray_ = nullptr;
    QAction* copy1_ = nullptr;
    QAction* copy2_ = nullptr;
    QAction* follow1_ = nullptr;
    QString openFilter_;  // the open dialog keeps its filter between uses
};

template <class F>
void MainWindow::Guard(F&& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        services_.ShowError(this, QString::fromUtf8(e.what()));
    }
}

} // namespace velmora
