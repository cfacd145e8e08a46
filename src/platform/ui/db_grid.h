// The data grid of the framework windows: a table view over a query. The
// selected row follows the query's current record and choosing a row moves
// the query; Enter (through the window) selects the next column; a click on
// a column title runs the grid's title-click hook; a read-only grid takes no
// edits in its cells.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "query_table_model.h"

namespace nuvra::ui {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSet(data::Query* query);
    data::Query* dataSet() const { return m_model->dataSet(); }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_model->columns(); }
    QueryTableModel& tableModel() { return *m_model; }

    bool readOnly() const { return m_model->readOnly(); }
    void setReadOnly(bool readOnly);

    int selectedColumn() const { return m_selectedColumn; }
    void setSelectedColumn(int column);
    // One column to the right; back to the first from the last.
    void selectNextColumn();

    // A click on a column's title (the column's index).
    std::function<void(DBGrid& grid, int column)> OnTitleClick;

private:
    void followQuery(int row);
    void rowChosen(const QModelIndex& current);
    QueryTableModel* m_model;
    int m_selectedColumn = 0;
    bool m_following = false;
};

}  // namespace nuvra::ui
