// The table model of a grid over a query: one row per visible record, the
// columns the grid names (field, caption, width, display format), each row's
// colour from a hook. It reads rows without moving the query's current
// record, so drawing never fires the query's scroll events; it follows the
// query's own events to redraw.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/query.h"

namespace nuvra::ui {

struct GridColumn {
    std::string FieldName;
    QString Caption;            // the field name when empty
    int Width = 0;              // pixels; 0 leaves the view's default
    std::string DisplayFormat;  // picture mask for numbers, e.g. "#,##0.00"
    bool ReadOnly = false;
};

class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);
    ~QueryTableModel() override;

    void setDataSet(data::Query* query);
    data::Query* dataSet() const { return m_query; }

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return m_columns; }
    GridColumn& column(int index) { return m_columns.at(static_cast<std::size_t>(index)); }

    // A record's value by field name, without moving to it (null when there is no such field).
    engine::Value value(int row, const std::string& fieldName) const;
    // The text a cell shows.
    QString displayText(int row, int column) const;

    // Background colour of a row; nothing keeps the view's own.
    std::function<std::optional<QColor>(const QueryTableModel&, int row)> RowColor;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The query moved to another record (row, 0-based; -1 when none).
    void currentRowChanged(int row);

private:
    void dataSetEvent(data::DataEvent event);
    int fieldIndex(const std::string& fieldName) const;

    data::Query* m_query = nullptr;
    int m_listener = 0;
    std::vector<GridColumn> m_columns;
    bool m_readOnly = false;
};

}  // namespace nuvra::ui
