/*
 * Builds the MainWindow under test with its desktop services replaced by lambdas the fixture
 * controls. The open and save dialogs take their answers from queues the test fills, and error
 * messages are appended to errors_. The registry is empty, the desktop is a fixed 1920x1080
 * rectangle, and every point check returns pointsOnScreen_. SetUp names the settings file in the
 * test's temp folder, and the window is constructed with that path, so WriteSettings has to run
 * before Open. The helpers below find actions by object name and find tree nodes by walking the
 * model one name per level.
 */
#include "shell/window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSystemTrayIcon>
#include <QTest>

#include "browser/text_conversion.h"
#include "registry/registry.h"

namespace velmora::test {

void WindowTest::SetUp()
{
    settings_ = dir_.File("velmora.ini");
}

void WindowTest::TearDown()
{
    // Destroys the window at the end of each test, so the next window a test opens starts on its
    // own.
    window_.reset();
}

MainWindow& WindowTest::Open(const QString& file)
{
    WindowServices services;
    // Each dialog call takes the oldest queued answer and removes it; with nothing queued it
    // returns an empty QString.
    services.GetOpenFileName = [this](QWidget*, const QString&, const QString&, QString*) {
        if (openAnswers_.empty()) return QString();
        QString answer = openAnswers_.front();
        openAnswers_.pop_front();
        return answer;
    };
    services.GetSaveFileName = [this](QWidget*, const QString&, const QString&) {
        if (saveAnswers_.empty()) return QString();
        QString answer = saveAnswers_.front();
        saveAnswers_.pop_front();
        return answer;
    };
    services.ShowError = [this](QWidget*, const QString& message) { errors_ << message; };
    services.OpenRegistry = [] { return OpenEmptyRegistry(); };
    services.PointOnScreen = [this](const QPoint&) { return pointsOnScreen_; };
    services.DesktopArea = [] { return QRect(0, 0, 1920, 1080); };
    services.TrayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;  // none offscreen
    services.ExecutableDir = QString::fromStdString(dir_.Path().string());
    SetUpServices(services);
    window_ = std::make_unique<MainWindow>(QString::fromStdString(settings_), services);
    // Mirrors a FILE given on the command line; an empty string means no file.
    if (!file.isEmpty()) window_->OpenFileWhenShown(file);
    window_->show();
    // The start-up runs from timers; a loaded machine may take its time.
    QElapsedTimer timer;
    timer.start();
    while (window_->StartupPending() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Settle(20);
    return *window_;
}

MainWindow& WindowTest::OpenForTyping(const std::string& catalogueFile, const char* language)
{
    MainWindow& w = Open();
    // The answer has to be queued before the load action runs, because that action asks the open
    // dialog for its file.
    openAnswers_.push_back(QString::fromStdString(catalogueFile));
    Action("loadfile")->trigger();
    Action(language)->trigger();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QLineEdit* line = w.Editor().Edit1();
    line->setFocus();
    line->clear();
    return w;
}

void WindowTest::WriteSettings(const std::string& text)
{
    WriteBytes(settings_, text);
}

std::string WindowTest::SettingsText() const
{
    return ReadBytes(settings_);
}

std::string WindowTest::WriteCatalogue(const std::string& name, const std::string& text)
{
    const std::string file = dir_.File(name);
    WriteBytes(file, text);
    return file;
}

void WindowTest::Settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QAction* WindowTest::Action(const char* name) const
{
    return window_->findChild<QAction*>(QLatin1String(name));
}

// Descends one level per name and takes the first child whose NameOf matches. If any name is not
// found, the result is an invalid index. Each parent is expanded before its children are scanned,
// so the node that is returned is also shown in the view.
QModelIndex WindowTest::Path(std::initializer_list<const char*> names) const
{
    ObjectTreeModel* model = window_->Browser().TreeModel();
    ObjectTreeView* view = window_->Browser().View();
    QModelIndex parent;
    for (const char* name : names) {
        if (parent.isValid()) view->expand(parent);
        QModelIndex found;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (model->NameOf(child) == name) {
                found = child;
                break;
            }
        }
        if (!found.isValid()) return QModelIndex();
        parent = found;
    }
    return parent;
}

std::string WindowTest::TextOf(const QModelIndex& index) const
{
    return FromQString(window_->Browser().TreeModel()->data(index).toString());
}

} // namespace velmora::test
