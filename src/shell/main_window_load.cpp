// The loads: a type library through the Load menu, and the catalogue file
// commands of the File menu.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QTimer>

#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "catalogue/catalogue_load.h"
#include "catalogue/type_library_location.h"
#include "common/errors.h"
#include "editor/path_editor.h"
#include "find/find_bar.h"
#include "shell/load_menu.h"
#include "shell/main_window.h"
#include "typelib/file_signature.h"
#include "typelib/type_library.h"

namespace velmora {

namespace {

// Filter of the catalogue dialogs; it is combined with one of the two all-file filters below.
const QString kTextFilter = QStringLiteral("Text files (*.txt)");
const QString kAllFileFilter = QStringLiteral("All file (*)");
const QString kAllFilesFilter = QStringLiteral("All files (*)");

} // namespace

// Wraps every change of the loaded catalogue. The tree is emptied and the find bar is told before
// `change` runs. Only when `change` returns true is the tree rebuilt and the find bar told again.
// On false the tree stays empty and the find bar gets no second call, so the old tree does not
// come back.
template <class F>
bool MainWindow::ReplaceCatalogue(F&& change)
{
    browser_->ClearTree();
    findBar_->CatalogueAboutToChange();
    if (!change()) return false;
    browser_->PopulateTree();
    findBar_->CatalogueChanged();
    return true;
}

// Builds the save name from the library title with every space removed, in the executable's
// folder. For example, a title of "Type Lib 2" gives TypeLib2.txt there.
QString MainWindow::DefaultCatalogueFileName() const
{
    QString title = ToQString(model_.LibraryTitle);
    title.remove(QLatin1Char(' '));
    return QDir(services_.ExecutableDir).filePath(title + QStringLiteral(".txt"));
}

void MainWindow::CSClick(QAction* entry)
{
    // The menu passes no file, so a manual entry asks for one with a dialog.
    CSClick(entry, QString());
}

bool MainWindow::CSClick(QAction* entry, const QString& chosenFile)
{
    // Runs the load, then shows the save command and lets the path editor follow the tree again,
    // whether or not a library was found.
    const bool found = Button1Click(entry, chosenFile);
    savefile_->setVisible(true);
    editor_->ResumeFollowingAfterLoad();
    return found;
}

bool MainWindow::Button1Click(QAction* entry, const QString& chosenFile)
{
    // The entry's data picks the source: kManualTag reads a file, 0 to kProductCount-1 looks up a
    // registered product, and any other tag yields no library.
    const int tag = entry->data().toInt();
    // Called only from inside LoadTypeLibrary, while `tag` and `chosenFile` still live. A null
    // result means there is nothing to load.
    const LibraryOpener openLibrary = [&]() -> std::unique_ptr<ITypeLib> {
        if (tag == kManualTag) {
            QString fileName = chosenFile;
            if (fileName.isEmpty()) {
                // The filter is reset before each dialog. The dialog writes the user's choice back
                // into openFilter_, which the catalogue open dialog in SavefileClick also uses.
                openFilter_ = kAllFileFilter;
                fileName = services_.GetOpenFileName(this, QString(),
                                                     kTextFilter + QStringLiteral(";;") + kAllFileFilter, &openFilter_);
                if (fileName.isEmpty()) return nullptr;
            }
            return LoadTypeLib(FromQString(fileName), SystemRegistry());
        }
        if (tag >= 0 && tag < kProductCount) return FindRegisteredTypeLib(kProducts[tag].progId, SystemRegistry());
        return nullptr;
    };

    LoadObserver observer;
    // Let the emptied tree be painted before the long read.
    observer.Emptied = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    observer.Status = [this](const std::string& text) { SetStatus(ToQString(text), true); };
    observer.ProgressShown = [this](bool shown) {
        progressBar_->setValue(0);
        progressBar_->setVisible(shown);
    };
    // The bar is repainted while the read holds the event loop, but no more
    // often than a screen shows frames: each repaint costs about a
    // millisecond, and a large library has hundreds of types.
    QElapsedTimer sinceRepaint;
    observer.Progress = [this, &sinceRepaint](int percent) {
        // An unchanged percentage is skipped, so it neither repaints nor restarts the timer.
        if (percent == progressBar_->value()) return;
        progressBar_->setValue(percent);
        // The timer starts invalid, so the first change repaints at once. For example, changes at
        // 0, 5 and 20 ms repaint at 0 and 20 ms only; the one at 5 ms just stores its value.
        if (sinceRepaint.isValid() && sinceRepaint.elapsed() < 16) return;
        progressBar_->repaint();
        sinceRepaint.start();
    };
    observer.TitleChanged = [this](const std::string& title) { setWindowTitle(ToQString(title)); };

    const bool found = ReplaceCatalogue([&] {
        // The entry's caption is passed as the library's name. A failed load returns false, which
        // leaves the tree empty and the status without "Done".
        if (!LoadTypeLibrary(model_, FromQString(entry->text()), openLibrary, observer)) return false;
        SetStatus(QStringLiteral("Populating tree"), true);
        return true;
    });
    if (found) SetStatus(QStringLiteral("Done"), true);
    return found;
}

void MainWindow::SavefileClick(QAction* sender)
{
    // One handler serves both File commands: the save action writes, and any other sender opens.
    if (sender == savefile_) {
        const QString fileName = services_.GetSaveFileName(
            this, DefaultCatalogueFileName(), kTextFilter + QStringLiteral(";;") + kAllFilesFilter);
        if (fileName.isEmpty()) return;
        const std::string name = FromQString(fileName);
        model_.Catalogue.SaveToFile(name, model_.LibraryTitle);
        // The name is remembered only after the save, and FormCloseQuery stores it as the file to
        // load next.
        model_.CatalogueFileName = name;
        return;
    }
    const QString fileName = services_.GetOpenFileName(
        this, DefaultCatalogueFileName(), kTextFilter + QStringLiteral(";;") + kAllFileFilter, &openFilter_);
    if (!fileName.isEmpty()) LoadCatalogueFile(FromQString(fileName));
}

void MainWindow::LoadCatalogueFile(const std::string& fileName)
{
    // The change always reports success, so the tree is always rebuilt after a catalogue file.
    ReplaceCatalogue([&] {
        SetStatus(QStringLiteral("Loading and initializing..."), true);
        velmora::LoadCatalogueFile(model_, fileName);
        return true;
    });
    SetStatus(QString());
    setWindowTitle(ToQString(model_.LibraryTitle));
    MarkLoadEntryForTitle();
    editor_->ResumeFollowingAfterLoad();
    model_.CatalogueFileName = fileName;
}

void MainWindow::MarkLoadEntryForTitle()
{
    // From the bottom up, so "InDesign CS3" wins over "InDesign CS".
    for (int i = static_cast<int>(loadEntries_.size()) - 1; i >= 0; --i) {
        // Checks the first match found and unchecks every entry passed on the way. Entries above
        // the match keep their marks, and with no match all entries are unchecked.
        if (model_.LibraryTitle.find(FromQString(loadEntries_[i]->text())) != std::string::npos) {
            loadEntries_[i]->setChecked(true);
            return;
        }
        loadEntries_[i]->setChecked(false);
    }
}

void MainWindow::OpenFileWhenShown(const QString& fileName)
{
    // Set before the deferred open, so a first activation in between does not start the settings'
    // start-up load.
    suppressStartupLoad_ = true;
    // Deferred to the event loop so the window shows first; the open runs through guard_, as
    // OpenFile may throw.
    QTimer::singleShot(0, this, [this, fileName] { guard_([this, fileName] { OpenFile(fileName); }); });
}

void MainWindow::OpenFile(const QString& fileName)
{
    suppressStartupLoad_ = true;
    // Remembered for the next start, which may run in another folder.
    const std::string name = FromQString(QFileInfo(fileName).absoluteFilePath());
    // A file that does not name a type library is read as a catalogue text file.
    if (!NamesTypeLibrary(name)) {
        LoadCatalogueFile(name);
        return;
    }
    // The last load entry is used as the manual one; with a chosen file it reads that file instead
    // of asking.
    QAction* manual = loadEntries_.back();
    manual->setChecked(true);
    // Unlike the menu, a file named on the command line that is no type
    // library is worth a message.
    if (!CSClick(manual, ToQString(name))) throw VelmoraError("\"" + name + "\" cannot be read as a type library");
}

} // namespace velmora
