#pragma once

#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Kit/KitTableView.h"

namespace zebPlatform {

class KitOutlineView;

// An item of an outline: what its data source hands out for one node of its tree. The outline
// tells items apart by identity only, and holds those it shows (and those expanded) until it
// reads its rows again.
class KitOutlineItem
{
public:
    virtual ~KitOutlineItem();
};

using KitOutlineItemPtr = std::shared_ptr<KitOutlineItem>;

// What an outline reads its tree from, asked afresh whenever it reads its rows. A null item
// stands for the invisible root, whose children are the top-level rows.
class KitOutlineViewDataSource
{
public:
    virtual ~KitOutlineViewDataSource();
    virtual KitOutlineItemPtr child(KitOutlineView& outline, int index, const KitOutlineItemPtr& item) = 0;
    virtual bool isItemExpandable(KitOutlineView& outline, const KitOutlineItemPtr& item) = 0;
    virtual int numberOfChildrenOfItem(KitOutlineView& outline, const KitOutlineItemPtr& item) = 0;
    // A cell's value, as the table's data source gives it (KitTableViewDataSource).
    virtual std::any objectValue(KitOutlineView& outline, KitTableColumn* column, const KitOutlineItemPtr& item);
    // A new value for a cell (an edit, a click on a box).
    virtual void setObjectValue(KitOutlineView& outline, const std::any& value, KitTableColumn* column,
                                const KitOutlineItemPtr& item);
};

// What an outline tells of, and asks, as the user works with it; each callback does nothing (or
// agrees) by default.
class KitOutlineViewDelegate
{
public:
    virtual ~KitOutlineViewDelegate();
    virtual void willDisplayCell(KitOutlineView& outline, KitCell& cell, KitTableColumn* column,
                                 const KitOutlineItemPtr& item);
    virtual void outlineViewSelectionDidChange(KitOutlineView& outline);
    virtual bool shouldEditTableColumn(KitOutlineView& outline, KitTableColumn* column, const KitOutlineItemPtr& item);
    virtual void mouseDownInHeaderOfTableColumn(KitOutlineView& outline, KitTableColumn& column);
    // As the table's delegate (KitTableViewDelegate), by item.
    virtual bool shouldSelectItem(KitOutlineView& outline, const KitOutlineItemPtr& item);
    virtual bool shouldTrackCell(KitOutlineView& outline, KitCell& cell, KitTableColumn* column,
                                 const KitOutlineItemPtr& item);
};

// A table whose rows are the shown nodes of a tree: the children of the root, and under each
// expanded node its children, indented by their depth in the outline column, where expandable
// nodes show a disclosure triangle. A click on a triangle expands or collapses its node (with
// Option, its descendants too); Right expands the selected nodes and Left collapses them, or
// goes to the parent of a node that is not expanded. Rows are read when the tree is read again
// (reloadData, expanding, collapsing); drawing reads only the rows that show. The selection
// stays with its items while rows come and go; the delegate hears of it only when selected
// items leave the rows. Main thread only.
class KitOutlineView : public KitTableView
{
public:
    explicit KitOutlineView(const KitRect& frame = {});
    ~KitOutlineView() override;

    // Data source and delegate of the tree: the outline holds them.
    const std::shared_ptr<KitOutlineViewDataSource>& outlineDataSource() const { return mOutlineDataSource; }
    void setDataSource(std::shared_ptr<KitOutlineViewDataSource> source);
    const std::shared_ptr<KitOutlineViewDelegate>& outlineDelegate() const { return mOutlineDelegate; }
    void setDelegate(std::shared_ptr<KitOutlineViewDelegate> delegate);

    // The column that carries the triangles and the indentation (not held: the outline's
    // columns hold it); none until set.
    KitTableColumn* outlineTableColumn() const;
    void setOutlineTableColumn(KitTableColumn* column);
    double indentationPerLevel() const { return mIndentation; }
    void setIndentationPerLevel(double indentation);
    // Settings kept as given: whether the outline column widens to its deepest row, whether the
    // expanded items are kept under the autosave name between runs (never here: there is no
    // persistent item identity).
    bool autoresizesOutlineColumn() const { return mAutoresizesOutlineColumn; }
    void setAutoresizesOutlineColumn(bool resizes) { mAutoresizesOutlineColumn = resizes; }
    bool autosaveExpandedItems() const { return mAutosaveExpandedItems; }
    void setAutosaveExpandedItems(bool saves) { mAutosaveExpandedItems = saves; }
    const std::string& autosaveName() const { return mAutosaveName; }
    void setAutosaveName(const std::string& name) { mAutosaveName = name; }

    // Reads the tree again from the root. Items handed out again stay expanded and selected.
    void reloadData() override;

    // Rows and items.
    KitOutlineItemPtr itemAtRow(int row) const;
    // The row showing the item, -1 when none does.
    int rowForItem(const KitOutlineItem* item) const;
    // The depth of a row (0 at the top level), -1 outside the rows.
    int levelForRow(int row) const;
    int levelForItem(const KitOutlineItem* item) const { return levelForRow(rowForItem(item)); }
    // The item whose child a shown item is; null at the top level and for items not shown.
    KitOutlineItemPtr parentForItem(const KitOutlineItem* item) const;
    bool isExpandable(const KitOutlineItem* item) const;
    bool isItemExpanded(const KitOutlineItem* item) const;
    // Expands or collapses an item, with its descendants when asked. A null item stands for the
    // root: every top-level item is expanded or collapsed.
    void expandItem(const KitOutlineItemPtr& item, bool expandChildren);
    void collapseItem(const KitOutlineItemPtr& item, bool collapseChildren);

    // Geometry: the triangle of a row, and cells of the outline column past their indentation.
    KitRect frameOfOutlineCellAtRow(int row) const;
    KitRect frameOfCellAtColumn(int column, int row) const override;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;
    void keyDown(const KitEvent& event) override;

    // The room of a triangle beside the indentation.
    static constexpr double DISCLOSURE_WIDTH = 14;
    static constexpr double DEFAULT_INDENTATION = 16;

private:
    class Rows;
    class RowDelegate;
    friend class Rows;
    friend class RowDelegate;

    struct sRow
    {
        KitOutlineItemPtr item;
        int level;
        int parent;
        bool expandable;
    };

    // Rows read again from the tree; the selection follows its items.
    void restructure();
    void appendChildren(const KitOutlineItemPtr& item, int level, int parent);
    // Marks an item and, when asked, its descendants as expanded or not.
    void markExpanded(const KitOutlineItemPtr& item, bool expanded, bool descendants);
    void toggleRow(int row, bool descendants);

    std::shared_ptr<KitOutlineViewDataSource> mOutlineDataSource;
    std::shared_ptr<KitOutlineViewDelegate> mOutlineDelegate;
    std::weak_ptr<KitTableColumn> mOutlineColumn;
    double mIndentation = DEFAULT_INDENTATION;
    bool mAutoresizesOutlineColumn = true;
    bool mAutosaveExpandedItems = false;
    std::string mAutosaveName;

    std::vector<sRow> mRows;
    std::unordered_map<const KitOutlineItem*, int> mRowOfItem;
    // Held, so that no key names an item that is gone.
    std::unordered_map<const KitOutlineItem*, KitOutlineItemPtr> mExpanded;
};

} // namespace zebPlatform
