// Rows straight from the query's visible records; a reset whenever the set
// of records changes, a row update when only the current record changed.
#include "query_table_model.h"

#include "data/field_type.h"
#include "event_guard.h"
#include "text/number_mask.h"

namespace nuvra::ui {

QueryTableModel::QueryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

QueryTableModel::~QueryTableModel() {
    if (m_query && m_listener) {
        m_query->removeListener(m_listener);
    }
}

void QueryTableModel::setDataSet(data::Query* query) {
    beginResetModel();
    if (m_query && m_listener) {
        m_query->removeListener(m_listener);
    }
    m_query = query;
    m_listener = 0;
    if (m_query) {
        m_listener = m_query->addListener(
            [this](data::Query&, data::DataEvent event) { dataSetEvent(event); });
    }
    endResetModel();
}

void QueryTableModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

void QueryTableModel::dataSetEvent(data::DataEvent event) {
    switch (event) {
        case data::DataEvent::Destroyed:
            beginResetModel();
            m_query = nullptr;
            m_listener = 0;
            endResetModel();
            return;
        case data::DataEvent::FieldChanged:
        case data::DataEvent::StateChanged: {
            const int row = m_query->RecNo() - 1;
            if (m_query->RecordCount() == rowCount() && row >= 0 && !m_columns.empty()) {
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
                return;
            }
            beginResetModel();
            endResetModel();
            break;
        }
        case data::DataEvent::Scrolled:
            break;
        case data::DataEvent::Opened:
        case data::DataEvent::Closed:
        case data::DataEvent::RecordsChanged:
            beginResetModel();
            endResetModel();
            break;
    }
    emit currentRowChanged(m_query && m_query->Active() ? m_query->RecNo() - 1 : -1);
}

int QueryTableModel::fieldIndex(const std::string& fieldName) const {
    if (!m_query || !m_query->Active()) {
        return -1;
    }
    const data::Field* f = m_query->FindField(fieldName);
    return f ? static_cast<int>(f->Index()) : -1;
}

int QueryTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_query || !m_query->Active()) {
        return 0;
    }
    return m_query->RecordCount();
}

int QueryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

engine::Value QueryTableModel::value(int row, const std::string& fieldName) const {
    const int field = fieldIndex(fieldName);
    if (field < 0 || row < 0 || row >= rowCount()) {
        return {};
    }
    return m_query->visibleValue(static_cast<std::size_t>(row), static_cast<std::size_t>(field));
}

QString QueryTableModel::displayText(int row, int column) const {
    if (column < 0 || column >= columnCount()) {
        return {};
    }
    const GridColumn& c = m_columns[static_cast<std::size_t>(column)];
    const engine::Value v = value(row, c.FieldName);
    if (v.isNull()) {
        return {};
    }
    const data::Field* f = m_query->FindField(c.FieldName);
    // The column's own format first, else the field's.
    const std::string& mascara =
        !c.DisplayFormat.empty() || !f ? c.DisplayFormat : f->DisplayFormat;
    // A computed column's type is guessed from the rows of the first opening (text when there
    // were none) and kept across reopenings, so a number is also known by its value.
    if (!mascara.empty() && f &&
        (f->DataType() == data::FieldType::Float || f->DataType() == data::FieldType::Integer ||
         v.isNumber())) {
        return QString::fromStdString(text::formatNumber(mascara, v.asDouble()));
    }
    return QString::fromStdString(data::valueText(v));
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return displayText(index.row(), index.column());
        case Qt::BackgroundRole:
            if (RowColor) {
                if (const std::optional<QColor> colour = RowColor(*this, index.row())) {
                    return *colour;
                }
            }
            return {};
        case Qt::TextAlignmentRole: {
            const data::Field* f =
                m_query ? m_query->FindField(
                              m_columns[static_cast<std::size_t>(index.column())].FieldName)
                        : nullptr;
            if (f && (f->DataType() == data::FieldType::Float ||
                      f->DataType() == data::FieldType::Integer)) {
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            }
            return {};
        }
        default:
            return {};
    }
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const GridColumn& c = m_columns[static_cast<std::size_t>(section)];
    return c.Caption.isEmpty() ? QString::fromStdString(c.FieldName) : c.Caption;
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !m_readOnly &&
        !m_columns[static_cast<std::size_t>(index.column())].ReadOnly) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool QueryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // A refused value (not a number, a read-only field) goes to the error
    // handler here: the view's editor is no place for an exception.
    return EventGuard::run([&] {
        if (m_query->RecNo() != index.row() + 1) {
            m_query->SetRecNo(index.row() + 1);
        }
        data::Field& f =
            m_query->FieldByName(m_columns[static_cast<std::size_t>(index.column())].FieldName);
        if (m_query->State() == data::DataSetState::Browse) {
            m_query->Edit();
        }
        f.SetAsString(value.toString().toStdString());
    });
}

}  // namespace nuvra::ui
