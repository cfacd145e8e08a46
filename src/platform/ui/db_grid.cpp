// Keeping the view's current cell and the query's current record in step,
// in both directions, without each echoing the other.
#include "db_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "event_guard.h"

namespace nuvra::ui {

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_model(new QueryTableModel(this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (OnTitleClick) {
            const auto hook = OnTitleClick;
            EventGuard::run([&] { hook(*this, column); });
        }
    });
    connect(m_model, &QueryTableModel::currentRowChanged, this, &DBGrid::followQuery);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { rowChosen(current); });
    // A reset replaces the selection model's rows: put the current record back.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        data::Query* q = dataSet();
        followQuery(q && q->Active() ? q->RecNo() - 1 : -1);
    });
}

void DBGrid::setDataSet(data::Query* query) {
    m_model->setDataSet(query);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    m_model->setColumns(std::move(columns));
    for (int i = 0; i < m_model->columnCount(); ++i) {
        if (const int width = m_model->column(i).Width; width > 0) {
            setColumnWidth(i, width);
        }
    }
    if (m_selectedColumn >= m_model->columnCount()) {
        m_selectedColumn = 0;
    }
}

void DBGrid::setReadOnly(bool readOnly) {
    m_model->setReadOnly(readOnly);
}

void DBGrid::setSelectedColumn(int column) {
    if (column < 0 || column >= m_model->columnCount()) {
        return;
    }
    m_selectedColumn = column;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    if (row < m_model->rowCount()) {
        m_following = true;
        setCurrentIndex(m_model->index(row, column));
        m_following = false;
    }
}

void DBGrid::selectNextColumn() {
    const int count = m_model->columnCount();
    if (count == 0) {
        return;
    }
    setSelectedColumn(m_selectedColumn + 1 >= count ? 0 : m_selectedColumn + 1);
}

void DBGrid::followQuery(int row) {
    if (m_following) {
        return;
    }
    m_following = true;
    if (row >= 0 && row < m_model->rowCount()) {
        setCurrentIndex(m_model->index(row, m_selectedColumn));
    } else {
        setCurrentIndex({});
    }
    m_following = false;
}

void DBGrid::rowChosen(const QModelIndex& current) {
    if (!current.isValid()) {
        return;
    }
    m_selectedColumn = current.column();
    data::Query* q = dataSet();
    if (m_following || !q || !q->Active() || q->RecNo() == current.row() + 1) {
        return;
    }
    m_following = true;
    // Moving the record runs the query's scroll events, which may refuse.
    EventGuard::run([&] { q->SetRecNo(current.row() + 1); });
    m_following = false;
    followQuery(q->RecNo() - 1);
}

}  // namespace nuvra::ui
