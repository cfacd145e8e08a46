// Keeping the view's current cell and the query's current record in step,
// in both directions, without each echoing the other.
#include "db_grid.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "event_guard.h"

namespace nuvra::ui {

namespace {

DBGrid::TextTranslator& textTranslator() {
    static DBGrid::TextTranslator translator;
    return translator;
}

}  // namespace

void DBGrid::setTextTranslator(TextTranslator translator) {
    textTranslator() = std::move(translator);
}

QString DBGrid::noDataText() const {
    if (const TextTranslator& translator = textTranslator()) {
        if (std::optional<QString> text = translator("scxGridNoDataInfoText")) {
            return *text;
        }
    }
    return tr("<Não há dados para exibir>");
}

void DBGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (m_model->rowCount() > 0 || m_model->columnCount() == 0) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(4, 4, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
                     noDataText());
}

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_model(new QueryTableModel(this)) {
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (OnTitleClick) {
            const auto hook = OnTitleClick;
            EventGuard::run([&] { hook(*this, column); });
        }
        // The header flips its arrow on every click by itself; it must show
        // the order the rows really have (unchanged when the sort failed).
        showSortIndicator();
    });
    connect(m_model, &QueryTableModel::currentRowChanged, this, &DBGrid::followQuery);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { rowChosen(current); });
    // A reset replaces the selection model's rows: put the current record back.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        widenToRows();
        data::Query* q = dataSet();
        followQuery(q && q->Active() ? q->RecNo() - 1 : -1);
    });
}

int DBGrid::cellWidthFor(const QString& text) const {
    // The desktop's item-view font comes with the polish a grid gets when it
    // is first shown; rows read before then are measured in it all the same.
    ensurePolished();
    // The item delegate keeps this margin on either side of a cell's text,
    // and the grid line takes one pixel more. The text is laid out at
    // fractional widths: rounded down, a hinted font's text is cut at the end.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int advance = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text)));
    return advance + 2 * margin + 2;
}

void DBGrid::setDataSet(data::Query* query) {
    m_model->setDataSet(query);
}

void DBGrid::setColumns(std::vector<GridColumn> columns) {
    m_model->setColumns(std::move(columns));
    widenColumns();
    if (m_selectedColumn >= m_model->columnCount()) {
        m_selectedColumn = 0;
    }
    showSortIndicator();
}

void DBGrid::setSampleText(const std::string& fieldName, const QString& sample) {
    m_samples[fieldName] = sample;
    widenColumns();
}

void DBGrid::widenColumns() {
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const GridColumn& column = m_model->column(i);
        int width = column.Width > 0 ? column.Width : horizontalHeader()->defaultSectionSize();
        // A title cut short is a column nobody can name, in any language.
        width = std::max(width, horizontalHeader()->sectionSizeHint(i));
        if (const auto sample = m_samples.find(column.FieldName); sample != m_samples.end()) {
            width = std::max(width, cellWidthFor(sample->second));
        }
        setColumnWidth(i, width);
    }
    widenToRows();
}

void DBGrid::setWidenToContents(int maxCharacters) {
    m_widenToContents = maxCharacters;
    widenToRows();
}

void DBGrid::widenToRows() {
    if (m_widenToContents <= 0) {
        return;
    }
    // Enough rows for the pages a user reads; a huge list must not cost a
    // pass over every row each time it is read again.
    constexpr int kRowsMeasured = 1000;
    const int rows = std::min(m_model->rowCount(), kRowsMeasured);
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isColumnHidden(c)) {
            continue;
        }
        int widest = 0;
        for (int r = 0; r < rows; ++r) {
            widest = std::max(widest, cellWidthFor(m_model->displayText(r, c)));
        }
        widest = std::min(widest, m_widenToContents * fontMetrics().averageCharWidth());
        if (widest > columnWidth(c)) {
            setColumnWidth(c, widest);
        }
    }
}

void DBGrid::setSortOrder(const std::string& fieldName, Qt::SortOrder order) {
    m_sortField = fieldName;
    m_sortOrder = order;
    showSortIndicator();
}

void DBGrid::showSortIndicator() {
    int section = -1;
    for (int i = 0; i < m_model->columnCount() && !m_sortField.empty(); ++i) {
        if (m_model->column(i).FieldName == m_sortField) {
            section = i;
            break;
        }
    }
    horizontalHeader()->setSortIndicator(section, m_sortOrder);
}

void DBGrid::fitColumnsToContents(bool keep) {
    m_fitColumns = keep;
    const int count = m_model->columnCount();
    if (count == 0) {
        return;
    }
    // Only the first rows are measured: a long list must not cost a pass
    // over every row each time it opens or the window changes size.
    constexpr int kRowsMeasured = 200;
    ensurePolished();
    const QFontMetrics rowText(font());
    const QFontMetrics titleText(horizontalHeader()->font());
    const int padding = 2 * titleText.averageCharWidth() + 8;
    // Room for the sort arrow beside the title.
    const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this) + 6;
    const int rows = std::min(m_model->rowCount(), kRowsMeasured);
    std::vector<int> wanted(static_cast<std::size_t>(count), 0);
    int total = 0;
    for (int c = 0; c < count; ++c) {
        if (isColumnHidden(c)) {
            continue;
        }
        int width = titleText.horizontalAdvance(
                        m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
                    padding + arrow;
        for (int r = 0; r < rows; ++r) {
            width =
                std::max(width, rowText.horizontalAdvance(m_model->displayText(r, c)) + padding);
        }
        wanted[static_cast<std::size_t>(c)] = width;
        total += width;
    }
    const int available = viewport()->width();
    std::vector<int> widths = wanted;
    if (total > available && available > 0) {
        // The widest columns give way first: every column gets at most `cap`,
        // the largest cap that fits, but never less than a readable width.
        std::vector<int> sorted;
        for (int w : wanted) {
            if (w > 0) {
                sorted.push_back(w);
            }
        }
        std::sort(sorted.begin(), sorted.end());
        int cap = sorted.empty() ? 0 : sorted.back();
        int narrower = 0;  // the sum of the columns narrower than the cap
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const int rest = static_cast<int>(sorted.size() - i);
            if (narrower + sorted[i] * rest >= available) {
                cap = (available - narrower) / rest;
                break;
            }
            narrower += sorted[i];
        }
        cap = std::max(cap, 10 * rowText.averageCharWidth() + padding);
        for (int& w : widths) {
            w = std::min(w, cap);
        }
    } else if (total < available) {
        for (int c = count - 1; c >= 0; --c) {
            if (!isColumnHidden(c)) {
                widths[static_cast<std::size_t>(c)] += available - total;
                break;
            }
        }
    }
    for (int c = 0; c < count; ++c) {
        if (!isColumnHidden(c)) {
            setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
        }
    }
}

void DBGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (m_fitColumns) {
        fitColumnsToContents(true);
    }
}

void DBGrid::showRowAtTop(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        return;
    }
    // A reset lays the rows out later; the scroll range must know them now.
    executeDelayedItemsLayout();
    scrollTo(m_model->index(row, std::max(0, columnAt(0))), QAbstractItemView::PositionAtTop);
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
