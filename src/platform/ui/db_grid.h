// The data grid of the framework windows: a table view over a query. The
// selected row follows the query's current record and choosing a row moves
// the query; Enter (through the window) selects the next column; a click on
// a column title runs the grid's title-click hook and the title of the
// column the rows are sorted by shows the direction; a read-only grid takes
// no edits in its cells.
#pragma once

#include <QTableView>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "query_table_model.h"

namespace nuvra::ui {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSet(data::Query* query);
    data::Query* dataSet() const { return m_model->dataSet(); }
    // Each column as wide as it asks, but never narrower than its title (in
    // the language it is given in) or its field's sample text need.
    void setColumns(std::vector<GridColumn> columns);
    // The longest text a field's column usually shows ("Desbloqueado", a date
    // with its time); kept for the columns set later too.
    void setSampleText(const std::string& fieldName, const QString& sample);
    // The width a cell needs to show `text` whole.
    int cellWidthFor(const QString& text) const;
    // Whenever the rows are read again, a column narrower than the longest
    // text of its rows grows to show it (up to `maxCharacters` average
    // characters of the grid's font); columns never shrink for shorter rows,
    // so they stay put while the user searches.
    void setWidenToContents(int maxCharacters);
    const std::vector<GridColumn>& columns() const { return m_model->columns(); }
    QueryTableModel& tableModel() { return *m_model; }

    bool readOnly() const { return m_model->readOnly(); }
    void setReadOnly(bool readOnly);

    // Columns as wide as their title and the texts of the rows read, within
    // the grid's width: when they do not all fit, the widest give way first
    // (down to a readable width); when they fit, the last takes what is left.
    // With `keep`, again whenever the grid is resized.
    void fitColumnsToContents(bool keep = true);

    // The grid's own texts (what an empty grid says) come from the plant's
    // grid translation when it has the key, else from the catalogs.
    using TextTranslator = std::function<std::optional<QString>(const std::string& key)>;
    static void setTextTranslator(TextTranslator translator);
    // The text an empty grid shows.
    QString noDataText() const;

    // Scrolls so that `row` is the first one in view (nothing for a row that is not there).
    void showRowAtTop(int row);

    int selectedColumn() const { return m_selectedColumn; }
    void setSelectedColumn(int column);
    // One column to the right; back to the first from the last.
    void selectNextColumn();

    // A click on a column's title (the column's index).
    std::function<void(DBGrid& grid, int column)> OnTitleClick;

    // The column the rows are sorted by, shown on its title; an empty field
    // name shows none. Kept by field name, so it survives new columns.
    void setSortOrder(const std::string& fieldName, Qt::SortOrder order);
    const std::string& sortField() const { return m_sortField; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followQuery(int row);
    void rowChosen(const QModelIndex& current);
    void showSortIndicator();
    QueryTableModel* m_model;
    void widenColumns();
    void widenToRows();
    int m_widenToContents = 0;
    std::map<std::string, QString> m_samples;
    std::string m_sortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_selectedColumn = 0;
    bool m_fitColumns = false;
    bool m_following = false;
};

}  // namespace nuvra::ui
