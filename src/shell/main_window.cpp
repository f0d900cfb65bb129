#include "shell/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/path_mime_data.h"
#include "editor/follow_indicator.h"
#include "registry/registry.h"
#include "shell/load_menu.h"

namespace velmora {

namespace {

// Lets the context menus' shortcuts win over the keys the controls handle
// themselves (the line edit's and the tree's own Ctrl+C, for instance).
class MenuShortcutsFirst : public QObject {
public:
    MenuShortcutsFirst(QObject* parent, QList<QAction*> actions) : QObject(parent), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            for (QAction* action : actions_)
                if (action->isEnabled() && action->shortcut() == pressed) return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction*> actions_;
};

QAction* NamedAction(QObject* parent, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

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
    s.ExecutableDir = QCoreApplication::applicationDirPath();
    return s;
}

MainWindow::MainWindow(QString settingsFileName, WindowServices services, QWidget* parent)
    : QMainWindow(parent), settingsFileName_(std::move(settingsFileName)), services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    BuildLayout();
    BuildMenus();

    // The title starts from the Load menu as designed, before any setting
    // is read: no entry is checked then, so it is "InDesign CS2".
    model_.LibraryTitle = loadEntries_[0]->isChecked() ? "InDesign CS" : "InDesign CS2";
    model_.TypePrefix = "id";

    timer1_ = new QTimer(this);
    timer1_->setInterval(50);
    connect(timer1_, &QTimer::timeout, this, [this] { Guard([this] { StartupTimerFired(); }); });

    // Designed placement: a client area of 728 x 548, centred on the screen.
    resize(728, 548);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - rect().center());
    }
}

MainWindow::~MainWindow()
{
    // The tree borrows the catalogue's entries: empty it first.
    treeModel_->Clear();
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
    tree_ = new ObjectTreeView(vtPanel);
    tree_->setObjectName(QStringLiteral("VT"));
    treeModel_ = new ObjectTreeModel(model_.Catalogue, [this] { return CurrentRenderContext(); }, this);
    tree_->SetTreeModel(treeModel_);
    vtLayout->addWidget(tree_);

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
    memo_ = new QPlainTextEdit(panel1);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setReadOnly(true);
    memo_->setFrameStyle(QFrame::NoFrame);
    memo_->setFocusPolicy(Qt::ClickFocus);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    right->addWidget(memo_, 1);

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

    auto* editPanel = new QWidget(central);
    editPanel->setObjectName(QStringLiteral("EditPanel"));
    editPanel->setFixedHeight(22);
    auto* editLayout = new QHBoxLayout(editPanel);
    editLayout->setContentsMargins(0, 0, 2, 0);
    editLayout->setSpacing(3);
    edit1_ = new QLineEdit(editPanel);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    follow_ = new FollowIndicator(editPanel);
    follow_->setObjectName(QStringLiteral("follow"));
    follow_->setToolTip(QStringLiteral("Editingstate: green=followpath"));
    onCB_ = new QCheckBox(editPanel);
    onCB_->setObjectName(QStringLiteral("OnCB"));
    onCB_->setTristate(true);
    onCB_->setCheckState(Qt::PartiallyChecked);
    onCB_->setFocusPolicy(Qt::NoFocus);
    onCB_->setToolTip(QStringLiteral("Allow follow path"));
    editLayout->addWidget(edit1_, 1);
    editLayout->addWidget(follow_);
    editLayout->addWidget(onCB_);
    outer->addWidget(editPanel);

    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);

    // The editor line is where the user starts; the tree follows it.
    setTabOrder(edit1_, tree_);

    connect(exitBtn_, &QPushButton::clicked, this, &QWidget::close);
    connect(newBtn_, &QPushButton::clicked, this, [this] { Guard([this] { NewBtnClick(); }); });
    connect(tree_, &ObjectTreeView::Expanding, this, [this] {
        if (!newBtn_->isVisible()) newBtn_->show();
    });
    connect(tree_, &ObjectTreeView::DragEnded, this, &MainWindow::OnTreeDragEnded);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { Guard([this] { VTFocusChanged(); }); });
    connect(edit1_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // An emptied line starts again at the top of the tree.
        if (!text.isEmpty()) return;
        tree_->selectionModel()->clearSelection();
        const QModelIndex first = treeModel_->index(0, 0);
        if (first.isValid()) tree_->setCurrentIndex(first);
    });
    tree_->SetDragDataFactory([this] { return CreateDragData(); });
}

QAction* MainWindow::AddCheck(QMenu* menu, const char* name, const QString& caption, bool checked)
{
    QAction* action = NamedAction(this, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    menu->addAction(action);
    return action;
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
    for (const LoadMenuEntry& e : kLoadMenuEntries) {
        QAction* action = NamedAction(this, e.name, QString::fromLatin1(e.caption));
        action->setCheckable(true);
        action->setData(e.tag);
        action->setVisible(e.visibleAtStart);
        loadGroup_->addAction(action);
        loadMenu_->addAction(action);
        loadEntries_.append(action);
        connect(action, &QAction::triggered, this, [this, action] {
            action->setChecked(true);  // choosing an entry always marks it
            Guard([this, action] { CSClick(action); });
        });
    }
    loadMenu_->addSeparator()->setObjectName(QStringLiteral("N3"));
    exit1_ = NamedAction(this, "Exit1", QStringLiteral("Exit"));
    loadMenu_->addAction(exit1_);
    connect(exit1_, &QAction::triggered, this, &QWidget::close);

    // Language.
    QMenu* language = menuBar()->addMenu(QStringLiteral("L&anguage"));
    language->setObjectName(QStringLiteral("Language"));
    languageGroup_ = new QActionGroup(this);
    const std::pair<const char*, const char*> languages[] = {
        {"VisB", "Visual Basic"}, {"Delphi", "Delphi (with typecasting)"}, {"JavaScript", "JavaScript"}};
    int tag = 0;
    for (const auto& [name, caption] : languages) {
        QAction* action = AddCheck(language, name, QString::fromLatin1(caption), tag == 2);
        action->setData(tag++);
        languageGroup_->addAction(action);
        languageEntries_.append(action);
        connect(action, &QAction::triggered, this, [this] { Guard([this] { languageClick(); }); });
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
    loadAtStartup_ = AddCheck(file, "Loadatstartup", QStringLiteral("Load at startup"), false);
    for (QAction* a : {savefile_, loadfile_})
        connect(a, &QAction::triggered, this, [this, a] { Guard([this, a] { SavefileClick(a); }); });

    // Options.
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("Options1"));
    hidefunctions_ = AddCheck(options, "Hidefunctions", QStringLiteral("Hide methods/functions"), false);
    hideconstants_ = AddCheck(options, "Hideconstants", QStringLiteral("Hide constants"), false);
    options->addSeparator();
    showparameters_ = AddCheck(options, "Showparameters", QStringLiteral("Show parameters"), true);
    showresult_ = AddCheck(options, "Showresult", QStringLiteral("Show result"), true);
    showconsts_ = AddCheck(options, "Showconsts", QStringLiteral("Show const params and result"), true);
    options->addSeparator();
    minimizetotray_ = AddCheck(options, "Minimizetotray", QStringLiteral("Minimize to tray"), true);
    connect(hidefunctions_, &QAction::triggered, this, [this] { Guard([this] { HidefunctionsClick(); }); });
    connect(hideconstants_, &QAction::triggered, this, [this] { Guard([this] { HideconstantsClick(); }); });
    for (QAction* a : {showparameters_, showresult_})
        connect(a, &QAction::triggered, this, [this] { Guard([this] { ShowparametersClick(); }); });

    // The tree's context menu. New is hidden from the menu, but its shortcut
    // works: the action stays on the widget without being shown.
    QMenu* popup1 = new QMenu(this);
    popup1->setObjectName(QStringLiteral("PopupMenu1"));
    copy1_ = NamedAction(this, "Copy1", QStringLiteral("Copy"));
    copy1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* help2 = NamedAction(this, "Help2", QStringLiteral("Help"));
    help2->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* new1 = NamedAction(this, "New1", QStringLiteral("New"));
    new1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    popup1->addAction(copy1_);
    popup1->addAction(help2);
    for (QAction* a : {copy1_, help2, new1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tree_->addAction(a);
    }
    tree_->installEventFilter(new MenuShortcutsFirst(tree_, {copy1_, help2, new1}));
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this, popup1](const QPoint& pos) { popup1->popup(tree_->viewport()->mapToGlobal(pos)); });

    // The editor's context menu.
    QMenu* editPop = new QMenu(this);
    editPop->setObjectName(QStringLiteral("EditPop"));
    follow1_ = NamedAction(this, "Follow1", QStringLiteral("Follow"));
    follow1_->setCheckable(true);
    follow1_->setChecked(true);
    follow1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* help1 = NamedAction(this, "Help1", QStringLiteral("Help"));
    help1->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* new2 = NamedAction(this, "New2", QStringLiteral("New"));
    new2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    copy2_ = NamedAction(this, "Copy2", QStringLiteral("Copy"));
    copy2_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    editPop->addAction(follow1_);
    editPop->addAction(help1);
    editPop->addAction(copy2_);
    for (QAction* a : {follow1_, help1, new2, copy2_}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        edit1_->addAction(a);
    }
    edit1_->installEventFilter(new MenuShortcutsFirst(edit1_, {follow1_, help1, new2, copy2_}));
    edit1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit1_, &QWidget::customContextMenuRequested, this,
            [this, editPop](const QPoint& pos) { editPop->popup(edit1_->mapToGlobal(pos)); });

    connect(copy1_, &QAction::triggered, this, [this] { Guard([this] { Copy1Click(CopySource::TreeMenu); }); });
    connect(copy2_, &QAction::triggered, this, [this] { Guard([this] { Copy1Click(CopySource::EditorMenu); }); });
    connect(help1, &QAction::triggered, this, [this] { Help1Click(true); });
    connect(help2, &QAction::triggered, this, [this] { Help1Click(false); });
    for (QAction* a : {new1, new2})
        connect(a, &QAction::triggered, this, [this] { Guard([this] { NewBtnClick(); }); });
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

RenderContext MainWindow::CurrentRenderContext() const
{
    RenderContext ctx;
    ctx.ShowParameters = showparameters_->isChecked();
    ctx.ShowResult = showresult_->isChecked();
    ctx.Language = Language();
    ctx.TypePrefix = model_.TypePrefix;
    ctx.Catalogue = &model_.Catalogue;
    return ctx;
}

int MainWindow::CheckedPosition(const QList<QAction*>& entries) const
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i]->isChecked()) return i;
    return -1;
}

Registry& MainWindow::SystemRegistry()
{
    if (!registry_) registry_ = services_.OpenRegistry();
    return *registry_;
}

bool MainWindow::event(QEvent* event)
{
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !firstActivationDone_) Guard([this] { FormActivate(); });
    return result;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!settingsRead_) {
        Guard([this] { FormShow(); });
        // Some desktops (or none, under a bare X server) never activate a new
        // window; the first activation's work must not wait for that.
        QTimer::singleShot(0, this, [this] {
            if (!firstActivationDone_) Guard([this] { FormActivate(); });
        });
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    Guard([this] { FormCloseQuery(); });
    event->accept();
}

QMimeData* MainWindow::CreateDragData()
{
    // Rendered when the drop target asks, from the state of that moment.
    return new PathMimeData([this] {
        QString text = editor_.DragFromEditor ? edit1_->text() : FocusedCopyText();
        if (!text.isEmpty() && !text.endsWith(QLatin1Char(';'))) text += QLatin1Char(';');
        return text;
    });
}

void MainWindow::OnTreeDragEnded()
{
    editor_.DragFromEditor = false;
}

} // namespace velmora
