/*
 * Tests the object tree model, which shows a linked catalogue as a Qt tree that fills in lazily,
 * and the helpers for panel text and incremental search. Each model test loads or parses a
 * catalogue, links it, builds the model with a factory for a default RenderContext, calls Populate
 * to make the top level, and then opens nodes with fetchMore. Indexes are checked either by a
 * recursive walk over the rows made so far or by QAbstractItemModelTester, which fetches every
 * level it meets. A marker test attaches a NodeMarker and expects dataChanged to cover every node
 * made so far. The search tests check that the QString matcher and the byte matcher agree.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "browser/incremental_search.h"
#include "browser/object_tree_model.h"
#include "browser/panel_text.h"
#include "browser/text_conversion.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/link.h"
#include "support/test_util.h"

namespace velmora {
namespace {

// Every index made leads back to itself through parent() and index(), and
// the counts agree with hasChildren, after the tree was opened deep. (Qt's
// model tester opens every node it finds, so it runs only over a catalogue
// without cycles, below.)
void CheckConsistent(const ObjectTreeModel& model, const QModelIndex& parent, int& checked)
{
    // rowCount counts only rows already made, so a node that was never fetched reports 0 and ends
    // the recursion; this is why the test first opens one path four levels deep.
    const int rows = model.rowCount(parent);
    if (rows > 0) {
        EXPECT_TRUE(model.hasChildren(parent));
    }
    // The model has one column, so the row one past the end and column 1 must both give invalid
    // indexes.
    EXPECT_FALSE(model.index(rows, 0, parent).isValid());
    EXPECT_FALSE(model.index(0, 1, parent).isValid());
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        ASSERT_TRUE(child.isValid());
        EXPECT_EQ(child.row(), row);
        // parent() and index() must round-trip: QModelIndex equality compares row, column,
        // internal pointer and model.
        EXPECT_EQ(model.parent(child), parent);
        EXPECT_EQ(model.index(row, 0, model.parent(child)), child);
        EXPECT_TRUE(model.data(child).canConvert<QString>());
        ++checked;
        CheckConsistent(model, child, checked);
    }
}

TEST(ObjectTreeModel, IndexesAndParentsAgreeAtEveryDepth)
{
    TParamlist catalogue;
    std::string title;
    catalogue.LoadFromFile(test::SourcePath("examples/sample-publisher.txt"), title);
    LinkCatalogue(catalogue);
    ObjectTreeModel model(catalogue, [] { return RenderContext(); });
    model.Populate();
    QModelIndex node = model.index(0, 0);  // Application
    // Each step fetches the node, then descends into its first member for which CanExpand is true;
    // if no member can expand, next stays invalid and the loop stops early.
    for (int depth = 0; depth < 4 && node.isValid(); ++depth) {
        // A node can be fetched before its first fetchMore and never again after it.
        ASSERT_TRUE(model.canFetchMore(node));
        model.fetchMore(node);
        EXPECT_FALSE(model.canFetchMore(node));
        // Down the first member that opens.
        QModelIndex next;
        for (int row = 0; row < model.rowCount(node) && !next.isValid(); ++row)
            if (model.CanExpand(model.index(row, 0, node))) next = model.index(row, 0, node);
        node = next;
    }
    // Expecting 4 after four descents from a top-level node means every step found an expandable
    // member, with the top level counted as 0.
    EXPECT_EQ(ObjectTreeModel::LevelOf(node), 4);
    int checked = 0;
    CheckConsistent(model, QModelIndex(), checked);
    // The walk must see more nodes than the catalogue has types, plus 30, so the opened branches
    // added rows below the top level.
    EXPECT_GT(checked, catalogue.Count() + 30);
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// A linked catalogue in which no path leads back to where it began, so Qt's
// model tester can open every node: Application.Documents.Item.Close.
void ReadCatalogueWithoutCycles(TParamlist& catalogue)
{
    std::string title;
    ParseCatalogueText(catalogue,
                       test::CrLfLines({"T", "Application", "", "2",
                                        "Documents", "2", "", "", "Documents", "0",
                                        "Name", "4", "", "", "string", "0",
                                        "Document", "", "1",
                                        "Close", "1", "", "", "void", "0",
                                        "Documents", "", "2",
                                        "Count", "4", "", "", "long", "0",
                                        "Item", "2", "Index;variant", "", "Document", "0",
                                        "Empty", "", "0"}),
                       title);
    // Linking resolves result types to catalogue entries; without it, members that return objects
    // could not be expanded.
    LinkCatalogue(catalogue);
}

TEST(ObjectTreeModel, PassesQtsModelTesterOverACatalogueWithoutCycles)
{
    TParamlist catalogue;
    ReadCatalogueWithoutCycles(catalogue);
    ObjectTreeModel model(catalogue, [] { return RenderContext(); });
    model.Populate();
    // The tester walks the whole tree, fetching every level it finds, and
    // checks every index, parent and count on the way, and each insertion
    // and reset while it watches.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Application's first child, which the tester has already fetched while walking the tree.
    const QModelIndex documents = model.index(0, 0, model.index(0, 0));
    ASSERT_EQ(model.NameOf(documents), "Documents");
    EXPECT_TRUE(model.ChildrenMade(documents));
    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ObjectTreeModel, OpensOnlyWhatHasMembersToShow)
{
    TParamlist catalogue;
    std::string title;
    ParseCatalogueText(catalogue,
                       test::CrLfLines({"T", "Empty", "", "0", "Thing", "", "3",
                                        "Gone", "2", "", "", "Missing", "0",      // returns an unknown type
                                        "Self", "2", "", "", "Thing", "0",        // returns its own type
                                        "Name", "0", "", "", "string", "0"}),
                       title);
    LinkCatalogue(catalogue);
    ObjectTreeModel model(catalogue, [] { return RenderContext(); });
    model.Populate();
    EXPECT_FALSE(model.hasChildren(model.index(0, 0))) << "a type without members";
    const QModelIndex thing = model.index(1, 0);
    model.fetchMore(thing);
    const QModelIndex gone = model.index(0, 0, thing);
    EXPECT_TRUE(model.hasChildren(gone)) << "an object result shows its button";
    EXPECT_FALSE(model.canFetchMore(gone)) << "but its expansion is refused";
    // Self returns its own type Thing, which has members, so its level can still be fetched; that
    // cycle is why this catalogue is kept away from the model tester.
    EXPECT_TRUE(model.canFetchMore(model.index(1, 0, thing)));
    // Name returns string, which is no catalogue type, so it has no expansion button.
    EXPECT_FALSE(model.hasChildren(model.index(2, 0, thing)));
}

// Marks every node by where it stands.
class PlaceMarker : public NodeMarker {
public:
    // Answers only the tool-tip role and returns an invalid QVariant for the others, so the model
    // keeps its own text; the mark is the place's Type number and the name at its row, e.g. "1
    // Application" for the first top-level node.
    QVariant NodeData(const NodePlace& place, int role) const override
    {
        if (role != Qt::ToolTipRole) return QVariant();
        return QString::fromStdString(std::to_string(place.Type) + " " + place.List->Name(place.Row));
    }
    QStringList PanelNotes(const NodePlace&) const override { return {}; }
};

// Counts every row made so far, recursively; nodes that were never fetched add nothing.
int MadeNodes(const ObjectTreeModel& model, const QModelIndex& parent = QModelIndex())
{
    int count = model.rowCount(parent);
    for (int row = 0; row < model.rowCount(parent); ++row) count += MadeNodes(model, model.index(row, 0, parent));
    return count;
}

TEST(ObjectTreeModel, AsksItsMarkerForEveryNodeWhereverItsListIsOpened)
{
    TParamlist catalogue;
    ReadCatalogueWithoutCycles(catalogue);
    ObjectTreeModel model(catalogue, [] { return RenderContext(); });
    model.Populate();
    // The tester opens every node, and checks each change it sees.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex item = model.index(1, 0, model.index(0, 0, model.index(0, 0)));
    ASSERT_EQ(model.NameOf(item), "Item");
    EXPECT_FALSE(model.data(item, Qt::ToolTipRole).isValid()) << "no marker, no marks";

    PlaceMarker marker;
    int changed = 0;
    // Adds the length of each dataChanged range, so the total is the same whether the model
    // reports one range or several.
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex& last) { changed += last.row() - first.row() + 1; });
    model.SetMarker(&marker);
    EXPECT_EQ(changed, MadeNodes(model)) << "every node made so far";
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), "1 Application");
    // Item, below Application's Documents, stands in the type Documents' list.
    EXPECT_EQ(model.PlaceOf(item).List, catalogue.Entry(2)->Members);
    // A member's place has Type 0, while the top-level node above had Type 1.
    EXPECT_EQ(model.data(item, Qt::ToolTipRole).toString(), "0 Item");
    EXPECT_EQ(model.data(item).toString().toStdString(), model.TextOf(item)) << "the text stays the tree's";
    model.SetMarker(nullptr);
    EXPECT_FALSE(model.data(item, Qt::ToolTipRole).isValid());
}

TEST(PanelText, SplitsAtTheReadersLineBreakMark)
{
    struct Case {
        std::string description;
        std::vector<std::string> lines;
    };
    // A slash splits the text only when whitespace stands on both sides, and each split adds an
    // empty line between the parts; the parts are trimmed of whitespace and control characters, so
    // "a/b" stays whole, " / " gives three empty lines, and a text with no split mark is kept
    // untrimmed.
    const Case cases[] = {
        {"  One line, kept as it is  ", {"  One line, kept as it is  "}},
        {"", {""}},
        {"First / Second", {"First", "", "Second"}},
        {" First\t /  Second / \x01Third\r ", {"First", "", "Second", "", "Third"}},
        {" / ", {"", "", ""}},
        {"a/b / c", {"a/b", "", "c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelLines(c.description), c.lines) << c.description;
}

TEST(IncrementalSearch, ComparesTheStartIgnoringAsciiCase)
{
    // The typed text must be a prefix of the node text, with case ignored for ASCII letters; empty
    // typed text matches anything, and text found only in the middle, like "ocu", does not match.
    EXPECT_TRUE(IncrementalSearchMatches("Document", "doc"));
    EXPECT_TRUE(IncrementalSearchMatches("document: Document", "DOCUMENT"));
    EXPECT_TRUE(IncrementalSearchMatches("anything", ""));
    EXPECT_FALSE(IncrementalSearchMatches("Doc", "docs"));
    EXPECT_FALSE(IncrementalSearchMatches("Documents", "ocu"));
    EXPECT_FALSE(IncrementalSearchMatches(QString::fromUtf8("Ärger"), QString::fromUtf8("ä"))) << "ASCII letters only";
}

TEST(IncrementalSearch, TheBytesOfANodeTextGiveTheSameAnswerForAsciiTyping)
{
    // Node texts as a catalogue may hold them: ASCII, UTF-8, Windows-1252.
    const std::string texts[] = {"Document", "docs", "d\xC3\xA9j\xC3\xA0", "d\xE9j\xE0 vu", "\xC3\xA9t\xC3\xA9", ""};
    // The typed strings include a non-letter character and one longer than every text, so the two
    // matchers must also agree on the cases that do not match.
    const std::string typed[] = {"", "d", "DOC", "docs", "d?", "dej", "t", "documents"};
    // ToQString must turn each byte string, UTF-8 or not, into text on which the QString matcher
    // gives the same answer as the byte matcher does on the raw bytes.
    for (const std::string& text : texts)
        for (const std::string& t : typed)
            EXPECT_EQ(IncrementalSearchMatchesBytes(text, t),
                      IncrementalSearchMatches(ToQString(text), QString::fromStdString(t)))
                << text << " / " << t;
}

} // namespace
} // namespace velmora
