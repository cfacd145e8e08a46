// A query data set: SQL as lines with named parameters, the rows it read,
// a current record, the states browse/edit/insert, and cached updates that
// an update object writes back when the caller applies them (inside its
// own transaction). This is what every window and routine of the module
// reads and writes through.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database.h"
#include "engine/connection.h"
#include "field.h"
#include "param.h"
#include "update_sql.h"

namespace nuvra::data {

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
using Bookmark = std::uint64_t;

// What changed, for views that follow a data set (grids, bound controls).
// Destroyed comes last, from the destructor: a view lets go of the data set then.
enum class DataEvent {
    Opened,
    Closed,
    Scrolled,
    StateChanged,
    FieldChanged,
    RecordsChanged,
    Destroyed
};

class Query {
public:
    explicit Query(std::string name = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const std::string& Name() const { return m_name; }

    // The database component this query runs on, by name ("Data_Base").
    std::string DatabaseName;

    const std::vector<std::string>& SQL() const { return m_sql; }
    void SetSQL(std::vector<std::string> lines);
    void SetSQLText(const std::string& text);
    void SQLAdd(const std::string& line);
    void SQLClear();
    std::string SQLText() const;

    ParamList& Params() { return m_params; }
    Param& ParamByName(const std::string& name) { return m_params.ParamByName(name); }

    void Open();
    void Close();
    bool Active() const { return m_state != DataSetState::Inactive; }
    // Runs a statement that returns no rows; returns the rows it changed.
    std::int64_t ExecSQL();
    std::int64_t RowsAffected() const { return m_rowsAffected; }

    DataSetState State() const { return m_state; }
    std::size_t FieldCount() const { return m_fields.size(); }
    Field& Fields(std::size_t index);
    Field& FieldByName(const std::string& name);  // throws when missing
    Field* FindField(const std::string& name);

    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    bool IsEmpty() const { return m_visible.empty(); }
    int RecordCount() const { return static_cast<int>(m_visible.size()); }
    int RecNo() const;  // 1-based; 0 when empty
    void SetRecNo(int recNo);
    bool Locate(const std::string& fieldName, const engine::Value& value);

    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark bookmark) const;
    void GotoBookmark(Bookmark bookmark);

    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert (what moving to another record does).
    void CheckBrowseMode();

    bool CachedUpdates = false;
    UpdateSQL* UpdateObject = nullptr;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;
    UpdateStatus CurrentUpdateStatus() const;

    // Record filter: only records it accepts are visible while Filtered.
    std::function<bool(Query&)> OnFilterRecord;
    void SetFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }
    void Refilter();

    using Event = std::function<void(Query&)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, AfterScroll;

    using Listener = std::function<void(Query&, DataEvent)>;
    int addListener(Listener listener);
    void removeListener(int id);

    // The value of a visible record (0-based, in display order) without moving to it, so
    // that a grid can draw every row without firing the scroll events of the data set. The
    // current record in edit shows what is being edited.
    engine::Value visibleValue(std::size_t row, std::size_t index) const;

    // Field access for Field; not for general use.
    engine::Value fieldValue(std::size_t index) const;
    engine::Value fieldOldValue(std::size_t index) const;
    bool fieldModified(std::size_t index) const;
    void setFieldValue(std::size_t index, const engine::Value& value);
    void databaseClosing() { Close(); }
    // The database's transaction ended: a cache taken as stored inside a
    // transaction that was rolled back is pending again.
    void transactionEnded(bool committed);

private:
    struct Row {
        Bookmark id = 0;
        std::vector<engine::Value> current;
        std::vector<engine::Value> original;
        UpdateStatus status = UpdateStatus::Unmodified;
    };

    Database& database() const;
    void buildFields(const std::vector<engine::ColumnMeta>& columns,
                     const std::vector<std::vector<engine::Value>>& rows);
    void checkActive(const char* operation) const;
    void setState(DataSetState state);
    void notify(DataEvent event);
    void fire(const Event& event);
    void scrolled();
    void moveTo(std::size_t position);
    Row* currentRow();
    const Row* currentRow() const;
    std::size_t rowIndexOf(Bookmark id) const;
    void rebuildVisible(Bookmark keep);
    void applyRow(const Row& row, UpdateKind kind);
    void beginInsert(bool append);

    std::string m_name;
    std::vector<std::string> m_sql;
    ParamList m_params;
    std::unique_ptr<engine::Statement> m_statement;
    std::string m_preparedText;
    Database* m_database = nullptr;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<Row> m_rows;
    std::vector<Row> m_deleted;
    // The cache as it was before CommitUpdates ran inside an open transaction.
    std::optional<std::pair<std::vector<Row>, std::vector<Row>>> m_beforeCommit;
    std::vector<std::size_t> m_visible;  // indices into m_rows
    std::size_t m_position = 0;          // index into m_visible
    bool m_eof = true;
    bool m_bof = true;
    std::vector<engine::Value> m_buffer;
    std::size_t m_insertAt = 0;  // index into m_rows where an insert lands
    Bookmark m_nextId = 1;
    bool m_filtered = false;
    std::int64_t m_rowsAffected = 0;

    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextListener = 1;
};

}  // namespace nuvra::data
