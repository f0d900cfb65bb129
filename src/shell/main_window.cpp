#include "shell/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include "browser/actions.h"
#include "browser/object_tree_view.h"
#include "browser/tree_panel.h"
#include "catalogue/products.h"
#include "compare/removed_list.h"
#include "compare/version_comparison.h"
#include "editor/completion_popup.h"
#include "editor/path_editor.h"
#include "find/find_bar.h"
#include "registry/registry.h"
#include "shell/application_icon.h"
#include "shell/info_box.h"
#include "shell/last_shown_placement.h"
#include "shell/load_menu.h"
#include "shell/window_tray.h"

namespace velmora {

WindowServices WindowServices::Desktop()
{
    WindowServices s;
    s.GetOpenFileName = [](QWidget* parent, const QString& start, const QString& filters, QString* selected) {
        return QFileDialog::getOpenFileName(parent, QString(), start, filters, selected);
    };
    s.GetSaveFileName = [](QWidget* parent, const QString& start, const QString& filters) {
        return QFileDialog::getSaveFileName(parent, QString(), start, filters);
    };
    s.ShowError = [](QWidget* parent, const QString& message) {
        QMessageBox::critical(parent, QStringLiteral("Velmora"), message);
    };
    s.OpenRegistry = [] { return OpenSystemRegistry(); };
    s.PointOnScreen = [](const QPoint& point) { return QGuiApplication::screenAt(point) != nullptr; };
    s.DesktopArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableVirtualGeometry() : QRect(0, 0, 640, 480);
    };
    s.TrayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;
    s.ExecutableDir = QCoreApplication::applicationDirPath();
    return s;
}

MainWindow::MainWindow(QString settingsFileName, WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      settingsFileName_(std::move(settingsFileName)),
      services_(std::move(services)),
      guard_([this](const QString& message) { services_.ShowError(this, message); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowIcon(ApplicationIcon());
    browser_ = new TreePanel(model_, [this] { return Language(); }, guard_, this);
    editor_ = new PathEditor(*browser_, guard_);
    tray_ = new WindowTray(*this, guard_, services_.TrayAvailable);
    placement_ = new LastShownPlacement(*this);
    popup_ = new CompletionPopup(model_, *browser_, *editor_, guard_, this);
    editor_->SetCompletionPopup(popup_);
    ComparisonServices comparing;
    comparing.ChooseFile = [this](const QString& start, const QString& filters, QString* selectedFilter) {
        return services_.GetOpenFileName(this, start, filters, selectedFilter);
    };
    comparing.SystemRegistry = [this]() -> const Registry& { return SystemRegistry(); };
    comparison_ = new VersionComparison(model_, *browser_, std::move(comparing), guard_, this);
    connect(comparison_, &VersionComparison::StatusChanged, this, [this](const QString& text) { SetStatus(text); });
    findBar_ = new FindBar(*browser_, guard_);
    BuildLayout();
    BuildMenus();

    // The title starts from the Load menu as designed, before any setting
    // is read: no entry is checked then, so it is "InDesign CS2".
    model_.LibraryTitle = loadEntries_[0]->isChecked() ? "InDesign CS" : "InDesign CS2";
    model_.TypePrefix = "id";

    timer1_ = new QTimer(this);
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, [this] { guard_([this] { StartupTimerFired(); }); });

    // Designed placement: a client area of 728 x 548, centred on the screen.
    resize(728, 548);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

MainWindow::~MainWindow()
{
    // The tree, the finder and the pop-up with its copies borrow the
    // catalogue's entries, which go first.
    editor_->SetCompletionPopup(nullptr);
    browser_->ClearTree();
    findBar_->CatalogueAboutToChange();
}

void MainWindow::BuildLayout()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setHandleWidth(2);
    splitter->setOpaqueResize(true);
    splitter->setChildrenCollapsible(false);

    auto* vtPanel = new QWidget(splitter);
    vtPanel->setObjectName(QStringLiteral("VTPanel"));
    auto* vtLayout = new QVBoxLayout(vtPanel);
    vtLayout->setContentsMargins(0, 0, 0, 0);
    vtLayout->setSpacing(0);
    // What only the compared version has shows below the tree.
    auto* treeAndRemoved = new QSplitter(Qt::Vertical, vtPanel);
    treeAndRemoved->setChildrenCollapsible(false);
    treeAndRemoved->addWidget(browser_->View());
    treeAndRemoved->addWidget(comparison_->RemovedView());
    treeAndRemoved->setStretchFactor(0, 3);
    treeAndRemoved->setStretchFactor(1, 1);
    vtLayout->addWidget(treeAndRemoved, 1);
    // Above the tree, yet after it in the focus chain (a widget joins the
    // chain as it is laid out), so the window starts on the tree as before.
    vtLayout->insertWidget(0, findBar_);

    auto* panel1 = new QFrame(splitter);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setMinimumWidth(143);
    auto* panelLayout = new QHBoxLayout(panel1);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(0);
    progressBar_ = new QProgressBar(panel1);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    progressBar_->setOrientation(Qt::Vertical);
    progressBar_->setRange(0, 100);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedWidth(11);
    progressBar_->hide();
    panelLayout->addWidget(progressBar_);

    auto* right = new QVBoxLayout();
    right->setSpacing(0);
    right->addWidget(browser_->Memo(), 1);

    auto* panel2 = new QWidget(panel1);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(34);
    auto* buttons = new QHBoxLayout(panel2);
    buttons->setContentsMargins(4, 7, 4, 7);
    buttons->setSpacing(4);
    exitBtn_ = new QPushButton(QStringLiteral("Exit"), panel2);
    exitBtn_->setObjectName(QStringLiteral("Button2"));
    exitBtn_->setFixedSize(38, 20);
    infoBtn_ = new QPushButton(QStringLiteral("i"), panel2);
    infoBtn_->setObjectName(QStringLiteral("VrgBtn"));
    infoBtn_->setFixedSize(20, 20);
    newBtn_ = new QPushButton(QStringLiteral("New"), panel2);
    newBtn_->setObjectName(QStringLiteral("NewBtn"));
    newBtn_->setFixedSize(33, 20);
    newBtn_->hide();
    for (QPushButton* b : {exitBtn_, infoBtn_, newBtn_}) b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(exitBtn_);
    buttons->addWidget(infoBtn_);
    buttons->addWidget(newBtn_);
    buttons->addStretch(1);
    right->addWidget(panel2);
    panelLayout->addLayout(right, 1);

    splitter->addWidget(vtPanel);
    splitter->addWidget(panel1);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({728 - 165 - 2, 165});
    outer->addWidget(splitter, 1);
    outer->addWidget(editor_);

    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    editor_->SetStatusBar(statusBar());

    // The editor line is where the user starts; the tree follows it. The
    // pop-up, while shown, comes after the tree: Shift+Tab from the editor
    // goes into it and Tab from it comes back.
    setTabOrder(editor_->Edit1(), browser_->View());
    setTabOrder(browser_->View(), popup_->VT2());

    connect(exitBtn_, &QPushButton::clicked, this, &QWidget::close);
    connect(infoBtn_, &QPushButton::clicked, this, [this] { guard_([this] { VrgBtnClick(); }); });
    connect(newBtn_, &QPushButton::clicked, this, [this] { guard_([this] { editor_->NewBtnClick(); }); });
    // The first expansion shows New; nothing hides it again.
    connect(browser_->View(), &ObjectTreeView::Expanding, newBtn_, [this] {
        if (!newBtn_->isVisible()) newBtn_->show();
    });
    connect(browser_->HelpAction(), &QAction::triggered, this, [this] { editor_->Help1Click(false); });
    connect(browser_->NewAction(), &QAction::triggered, this, [this] { guard_([this] { editor_->NewBtnClick(); }); });
}

void MainWindow::BuildMenus()
{
    // Load: the products, the manual entry, and Exit.
    loadMenu_ = menuBar()->addMenu(QStringLiteral("&Load"));
    loadMenu_->setObjectName(QStringLiteral("LoadLib"));
    loadGroup_ = new QActionGroup(this);
    // A catalogue file whose title names no product leaves every entry
    // unmarked, so the group must allow that.
    loadGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int i = 0; i <= kProductCount; ++i) {
        const bool manual = i == kProductCount;
        QAction* action = manual ? NamedAction(this, kManualLoadName, QString::fromLatin1(kManualLoadCaption))
                                 : NamedAction(this, kProducts[i].menuName, QString::fromLatin1(kProducts[i].caption));
        action->setCheckable(true);
        action->setData(manual ? kManualTag : i);
        action->setVisible(manual || kProducts[i].visibleAtStart);
        loadGroup_->addAction(action);
        loadMenu_->addAction(action);
        loadEntries_.append(action);
        connect(action, &QAction::triggered, this, [this, action] {
            action->setChecked(true);  // choosing an entry always marks it
            guard_([this, action] { CSClick(action); });
        });
    }
    loadMenu_->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction* exit1 = NamedAction(this, "Exit1", QStringLiteral("Exit"));
    loadMenu_->addAction(exit1);
    connect(exit1, &QAction::triggered, this, &QWidget::close);

    // Language: the path editor writes its line anew.
    QMenu* language = menuBar()->addMenu(QStringLiteral("L&anguage"));
    language->setObjectName(QStringLiteral("Language"));
    auto* languageGroup = new QActionGroup(this);
    const std::pair<const char*, const char*> languages[] = {
        {"VisB", "Visual Basic"}, {"Delphi", "Delphi (with typecasting)"}, {"JavaScript", "JavaScript"}};
    int tag = 0;
    for (const auto& [name, caption] : languages) {
        QAction* action = CheckAction(this, name, QString::fromLatin1(caption), tag == 2);
        action->setData(tag++);
        languageGroup->addAction(action);
        language->addAction(action);
        languageEntries_.append(action);
        connect(action, &QAction::triggered, this, [this] { guard_([this] { editor_->languageClick(); }); });
        // The finder reads names in the language's words.
        connect(action, &QAction::triggered, this, [this] { guard_([this] { findBar_->FinderOptionsChanged(); }); });
    }

    // File.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    savefile_ = NamedAction(this, "Savefile", QStringLiteral("Save file"));
    savefile_->setVisible(false);
    loadfile_ = NamedAction(this, "loadfile", QStringLiteral("Load file"));
    file->addAction(savefile_);
    file->addAction(loadfile_);
    file->addSeparator();
    file->addAction(comparison_->ComparewithAction());
    file->addAction(comparison_->ClearcomparisonAction());
    file->addSeparator();
    loadAtStartup_ = CheckAction(this, "Loadatstartup", QStringLiteral("Load at startup"), false);
    file->addAction(loadAtStartup_);
    for (QAction* a : {savefile_, loadfile_})
        connect(a, &QAction::triggered, this, [this, a] { guard_([this, a] { SavefileClick(a); }); });

    // Options: the tree's, then the window's own.
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Options1"));
    const TreeOptionActions& tree = browser_->Options();
    options->addAction(tree.Hidefunctions);
    options->addAction(tree.Hideconstants);
    options->addSeparator();
    options->addAction(tree.Showparameters);
    options->addAction(tree.Showresult);
    options->addAction(tree.Showconsts);
    options->addSeparator();
    minimizetotray_ = CheckAction(this, "Minimizetotray", QStringLiteral("Minimize to tray"), true);
    options->addAction(minimizetotray_);
    // The tray's flag follows the check mark, also when the settings set it.
    connect(minimizetotray_, &QAction::toggled, tray_, &WindowTray::MinimizetotrayClick);

    // Search: the find bar.
    QMenu* search = menuBar()->addMenu(QStringLiteral("&Search"));
    search->setObjectName(QStringLiteral("SearchMenu"));
    search->addAction(findBar_->OpenAction());
}

QString MainWindow::StatusText() const
{
    return statusBar()->currentMessage();
}

void MainWindow::SetStatus(const QString& text, bool repaint)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
    if (repaint) statusBar()->repaint();
}

ScriptLanguage MainWindow::Language() const
{
    const int position = CheckedPosition(languageEntries_);
    return position >= 0 && position <= 2 ? static_cast<ScriptLanguage>(position) : ScriptLanguage::JavaScript;
}

int MainWindow::CheckedPosition(const QList<QAction*>& entries) const
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i]->isChecked()) return i;
    return -1;
}

void MainWindow::ApplicationEvents1Message()
{
    guard_([this] { tray_->ApplicationEvents1Message(); });
}

void MainWindow::VrgBtnClick()
{
    InfoBox(this).ShowInfoBox(4, 2005);
}

Registry& MainWindow::SystemRegistry()
{
    if (!registry_) registry_ = services_.OpenRegistry();
    return *registry_;
}

bool MainWindow::event(QEvent* event)
{
    // The status line shows the program's own texts ("Done", a load's
    // progress, the editor's refusals); hovering a menu entry must not wipe
    // them out.
    if (event->type() == QEvent::StatusTip) return true;
    const bool result = QMainWindow::event(event);
    // The window manager's frame shows up as a move of the inner window.
    if (event->type() == QEvent::Move) FitStoredOuterSize();
    if (event->type() == QEvent::WindowActivate && !firstActivationDone_) guard_([this] { FormActivate(); });
    return result;
}

void MainWindow::setVisible(bool visible)
{
    // The settings are read as the window first shows, before it exists on
    // the screen: a position set then is the frame's, as stored, while one
    // set once the window exists would be the inside's.
    const bool first = visible && !settingsRead_;
    if (first) guard_([this] { FormShow(); });
    QMainWindow::setVisible(visible);
    if (first) {
        // Some desktops (or none, under a bare X server) never activate a new
        // window; the first activation's work must not wait for that.
        QTimer::singleShot(0, this, [this] {
            if (!firstActivationDone_) guard_([this] { FormActivate(); });
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    guard_([this] { FormCloseQuery(); });
    event->accept();
    emit Closed();
}

} // namespace velmora
