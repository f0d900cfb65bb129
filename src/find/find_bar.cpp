/*
 * Builds and runs the find bar: a pattern edit, a result count, a close button and a list backed
 * by FindResultsModel. Each edit restarts a single-shot timer whose timeout runs FindNow. FindNow
 * makes the TreeFinder lazily from the tree's roots, filters and render context, then hands its
 * matches to the model. Choosing a result expands the tree along the match's path and focuses its
 * node. Every slot runs through guard_, and the finder is reset when the catalogue or the filters
 * change, then made anew at the next find.
 */
#include "find/find_bar.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "browser/actions.h"
#include "browser/object_tree_model.h"
#include "browser/object_tree_view.h"
#include "browser/text_conversion.h"
#include "browser/tree_panel.h"
#include "find/find_results_model.h"
#include "find/tree_reveal.h"
#include "render/name_pattern.h"
#include "render/tree_find.h"

namespace velmora {

namespace {

// How long typing must pause before the list follows: long enough that a
// word typed at speed is found once, short enough to feel immediate.
constexpr int kTypingPauseMs = 150;
// No name comes near this; a longer pattern (pasted by mistake) finds nothing
// anyway and would only slow every comparison.
constexpr int kLongestPattern = 256;
// The list's fixed height holds this many rows of text, each with 2 pixels of padding, plus its
// frame on both sides.
constexpr int kListRows = 8;

} // namespace

FindBar::FindBar(TreePanel& tree, CommandGuard guard, QWidget* parent)
    : QWidget(parent), tree_(tree), guard_(std::move(guard))
{
    setObjectName(QStringLiteral("FindBar"));
    BuildWidgets();
    hide();

    open_ = NamedAction(this, "Find1", QStringLiteral("Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(open_, &QAction::triggered, this, [this] { guard_([this] { Open(); }); });

    debounce_ = new QTimer(this);
    debounce_->setSingleShot(true);
    debounce_->setInterval(kTypingPauseMs);
    // The timeout is the pause after typing; it runs the find that PatternEdited put off.
    connect(debounce_, &QTimer::timeout, this, [this] { guard_([this] { FindNow(); }); });
    connect(pattern_, &QLineEdit::textChanged, this, [this] { guard_([this] { PatternEdited(); }); });
    connect(list_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { guard_([this, index] { ChooseResult(index.row()); }); });
    connect(close_, &QToolButton::clicked, this, [this] { guard_([this] { Close(); }); });

    // What the finder keeps (the filters) and what only the texts show.
    const TreeOptionActions& options = tree_.Options();
    // The hiding filters change which matches a finder yields, so they reset it. The display
    // options change only how rows read, so they just redraw the texts.
    for (QAction* filter : {options.Hidefunctions, options.Hideconstants})
        connect(filter, &QAction::triggered, this, [this] { guard_([this] { FinderOptionsChanged(); }); });
    for (QAction* display : {options.Showparameters, options.Showresult})
        connect(display, &QAction::triggered, results_, &FindResultsModel::TextsChanged);
}

FindBar::~FindBar() = default;

void FindBar::BuildWidgets()
{
    auto* label = new QLabel(QStringLiteral("Find:"), this);
    pattern_ = new QLineEdit(this);
    pattern_->setObjectName(QStringLiteral("FindEdit"));
    pattern_->setMaxLength(kLongestPattern);
    pattern_->setClearButtonEnabled(true);
    pattern_->setPlaceholderText(QStringLiteral("Name of a type or member (* ? ^ $)"));
    pattern_->setToolTip(QStringLiteral("Part of a name; * stands for any text, ? for one character, ^ ties to the "
                                        "start, $ to the end.\nUp and Down choose a result, Enter opens the tree "
                                        "there, Esc closes."));
    label->setBuddy(pattern_);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("FindCount"));
    // Wide enough for any count, so the pattern does not jump as it changes.
    count_->setMinimumWidth(count_->fontMetrics().horizontalAdvance(QStringLiteral("000,000 found")));
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("FindClose"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setToolTip(QStringLiteral("Close (Esc)"));

    // The model asks the tree for the render context each time it makes a text, so the current
    // language and options apply.
    results_ = new FindResultsModel([this] { return tree_.CurrentRenderContext(); }, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("FindList"));
    list_->setModel(results_);
    // Only the rows in view are asked for their text.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setTextElideMode(Qt::ElideMiddle);
    // With a font 16 pixels high, for example, this is 8 × 18 = 144 pixels plus twice the frame
    // width.
    list_->setFixedHeight(kListRows * (list_->fontMetrics().height() + 2) + 2 * list_->frameWidth());
    list_->hide();

    auto* line = new QHBoxLayout();
    line->setContentsMargins(2, 2, 2, 2);
    line->setSpacing(4);
    line->addWidget(label);
    line->addWidget(pattern_, 1);
    line->addWidget(count_);
    line->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(0);
    layout->addLayout(line);
    layout->addWidget(list_);

    // Key presses to the pattern and to the list reach eventFilter before the widgets themselves.
    pattern_->installEventFilter(this);
    list_->installEventFilter(this);
}

bool FindBar::FindPending() const
{
    return debounce_->isActive();
}

void FindBar::Open()
{
    // Only a bar that was hidden finds again. Reopening an open bar just returns the focus and
    // selects the pattern, so typing replaces it.
    const bool opening = isHidden();
    show();
    pattern_->setFocus(Qt::ShortcutFocusReason);
    pattern_->selectAll();
    if (opening) Refresh();
}

void FindBar::Close()
{
    debounce_->stop();
    hide();
    // Refresh on the now hidden bar clears the results.
    Refresh();
    tree_.View()->setFocus(Qt::OtherFocusReason);
}

void FindBar::PatternEdited()
{
    // An emptied pattern clears the list at once; nothing is found for it.
    if (pattern_->text().isEmpty())
        FindNow();
    else
        debounce_->start();
}

void FindBar::Refresh()
{
    // A hidden bar keeps no rows, so the model holds no pointer into the finder between uses.
    if (isHidden()) {
        debounce_->stop();
        results_->Clear();
        return;
    }
    FindNow();
}

void FindBar::FindNow()
{
    // Stopping the timer keeps a find forced by Enter or the arrow keys from running again when
    // the pause ends.
    debounce_->stop();
    const std::string pattern = FromQString(pattern_->text());
    list_->setVisible(!pattern.empty());
    // An empty pattern hides the list and clears the count rather than showing "Nothing found".
    if (pattern.empty()) {
        results_->Clear();
        count_->clear();
        return;
    }
    // An empty tree is one whose catalogue is being replaced, or failed to
    // load: there is nothing to open.
    if (!tree_.TreeModel()->HasRoots()) {
        results_->Clear();
        ShowCount(0);
        return;
    }
    // The filters and render context are read only here, when the finder is made. They are kept
    // until FinderOptionsChanged or CatalogueAboutToChange resets it.
    if (!finder_) {
        const TreeOptionActions& options = tree_.Options();
        TreeFilters filters;
        filters.HideMethods = options.Hidefunctions->isChecked();
        filters.HideConstants = options.Hideconstants->isChecked();
        finder_ = std::make_unique<TreeFinder>(tree_.TreeModel()->RootList(), filters, tree_.CurrentRenderContext());
    }
    // The model borrows *finder_. Both paths that reset the finder clear the model first.
    results_->Show(*finder_, finder_->Find(NamePattern(pattern)));
    // The first result is made current, so Enter opens it without a move.
    if (results_->rowCount() > 0) list_->setCurrentIndex(results_->index(0));
    ShowCount(results_->rowCount());
}

void FindBar::ShowCount(int count)
{
    // QLocale groups the digits, so 12345 reads "12,345 found" in an English locale; zero reads
    // "Nothing found".
    count_->setText(count == 0 ? QStringLiteral("Nothing found")
                               : QStringLiteral("%1 found").arg(QLocale().toString(count)));
}

void FindBar::ChooseCurrent()
{
    // A find still waiting for the pause runs now, so Enter acts on what was typed. With no
    // current row the first is chosen.
    if (FindPending()) FindNow();
    const QModelIndex current = list_->currentIndex();
    ChooseResult(current.isValid() ? current.row() : 0);
}

void FindBar::ChooseResult(int row)
{
    // An out-of-range row does nothing; this includes row 0 of an empty list.
    if (row < 0 || row >= results_->rowCount()) return;
    list_->setCurrentIndex(results_->index(row));
    ObjectTreeView* view = tree_.View();
    const QModelIndex node = ExpandAlong(*view, results_->PathAt(row));
    // An invalid node means the tree no longer holds that path; the focus stays where it was.
    if (!node.isValid()) return;
    // The focus change fills the panel and, by its usual rule, the editor line.
    view->setCurrentIndex(node);
    view->ScrollFocusedIntoView();
    view->setFocus(Qt::OtherFocusReason);
}

void FindBar::CatalogueAboutToChange()
{
    debounce_->stop();
    results_->Clear();
    // The results are cleared before the finder goes, so the model never points at a destroyed
    // finder.
    finder_.reset();
    count_->clear();
}

void FindBar::CatalogueChanged()
{
    Refresh();
}

void FindBar::FinderOptionsChanged()
{
    // The same order as in CatalogueAboutToChange: the model drops its borrowed pointer before the
    // finder is destroyed.
    results_->Clear();
    finder_.reset();
    Refresh();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the pattern or the list are handled here; every other event takes its
    // usual route.
    if (event->type() != QEvent::KeyPress || (watched != pattern_ && watched != list_))
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        // Escape and Enter are consumed in both widgets, so neither the line edit nor the list
        // acts on them.
        guard_([this] { Close(); });
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        guard_([this] { ChooseCurrent(); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The pattern keeps the keyboard; these keys walk the list, which
        // must hold the results of what was typed first.
        if (watched == pattern_) {
            guard_([this] {
                if (FindPending()) FindNow();
            });
            // The same event goes to the list, which moves its current row while the pattern keeps
            // the focus.
            QCoreApplication::sendEvent(list_, event);
            return true;
        }
        // In the list itself these keys take their normal route.
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmora
