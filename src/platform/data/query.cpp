// The query data set. Rows are read whole at Open (the module pages its big
// lists in SQL); edits work on a record buffer; with cached updates the
// changes wait in the rows until ApplyUpdates writes them with the update
// object, CommitUpdates takes them as stored and CancelUpdates undoes them.
#include "query.h"

#include <algorithm>

#include "data_error.h"
#include "engine/params.h"
#include "sql/sql_error.h"
#include "sql/token.h"

namespace nuvra::data {

namespace {

std::vector<std::string> parameterNames(const std::string& text) {
    std::vector<std::string> names;
    for (const sql::Token& t : sql::tokenize(text)) {
        if (t.kind == sql::TokenKind::Parameter &&
            std::find(names.begin(), names.end(), t.text) == names.end()) {
            names.push_back(t.text);
        }
    }
    return names;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i ? "\n" : "") + lines[i];
    }
    return text;
}

engine::Params boundValues(const ParamList& params, const std::vector<std::string>& names) {
    engine::Params values;
    for (const std::string& name : names) {
        const Param* p = params.FindParam(name);
        if (p) {
            values.set(name, p->Value());
        }
    }
    return values;
}

}  // namespace

Query::Query(std::string name) : DatabaseName("Data_Base"), m_name(std::move(name)) {}

Query::~Query() {
    notify(DataEvent::Destroyed);
    if (m_database) {
        m_database->detach(*this);
    }
}

void Query::SetSQL(std::vector<std::string> lines) {
    Close();
    m_sql = std::move(lines);
    try {
        m_params.Rebuild(parameterNames(SQLText()));
    } catch (const sql::SqlError&) {
        // Unfinished text: Open reports it with its position.
    }
}

void Query::SetSQLText(const std::string& text) {
    SetSQL({text});
}

void Query::SQLAdd(const std::string& line) {
    std::vector<std::string> lines = m_sql;
    lines.push_back(line);
    SetSQL(std::move(lines));
}

void Query::SQLClear() {
    SetSQL({});
}

std::string Query::SQLText() const {
    return joinLines(m_sql);
}

Database& Query::database() const {
    Database* db = Database::Find(DatabaseName);
    if (!db) {
        throw DataError("Banco de dados '" + DatabaseName + "' não encontrado");
    }
    return *db;
}

void Query::checkActive(const char* operation) const {
    if (m_state == DataSetState::Inactive) {
        throw DataSetClosed(operation, m_name);
    }
}

void Query::fire(const Event& event) {
    if (event) {
        event(*this);
    }
}

void Query::notify(DataEvent event) {
    for (auto& [id, listener] : std::vector<std::pair<int, Listener>>(m_listeners)) {
        listener(*this, event);
    }
}

int Query::addListener(Listener listener) {
    m_listeners.emplace_back(m_nextListener, std::move(listener));
    return m_nextListener++;
}

void Query::removeListener(int id) {
    std::erase_if(m_listeners, [id](const auto& p) { return p.first == id; });
}

void Query::setState(DataSetState state) {
    if (m_state != state) {
        m_state = state;
        notify(DataEvent::StateChanged);
    }
}

void Query::Open() {
    if (Active()) {
        return;
    }
    fire(BeforeOpen);
    Database& db = database();
    const std::string text = SQLText();
    if (!m_statement || m_preparedText != text || m_database != &db) {
        m_statement.reset();
        m_statement = db.Connection().prepare(text);
        m_preparedText = text;
    }
    m_statement->execute(boundValues(m_params, m_statement->parameterNames()));
    if (!m_statement->isQuery()) {
        throw DataError("O comando de " + (m_name.empty() ? std::string("consulta") : m_name) +
                        " não retorna registros; use ExecSQL");
    }
    std::vector<std::vector<engine::Value>> rows;
    const std::size_t n = m_statement->columns().size();
    while (m_statement->next()) {
        std::vector<engine::Value> row;
        row.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            row.push_back(m_statement->value(i));
        }
        rows.push_back(std::move(row));
    }
    buildFields(m_statement->columns(), rows);
    m_rows.clear();
    m_deleted.clear();
    for (auto& values : rows) {
        Row row;
        row.id = m_nextId++;
        row.original = values;
        row.current = std::move(values);
        m_rows.push_back(std::move(row));
    }
    m_database = &db;
    db.attach(*this);
    m_state = DataSetState::Browse;
    rebuildVisible(0);
    notify(DataEvent::Opened);
    fire(AfterOpen);
    scrolled();
}

void Query::buildFields(const std::vector<engine::ColumnMeta>& columns,
                        const std::vector<std::vector<engine::Value>>& rows) {
    bool same = m_fields.size() == columns.size();
    for (std::size_t i = 0; same && i < columns.size(); ++i) {
        same = m_fields[i]->FieldName() == columns[i].name;
    }
    if (same) {
        return;  // fields survive a reopen, so pointers held by windows stay good
    }
    m_fields.clear();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        FieldType type = columns[i].isDate ? FieldType::DateTime
                                           : fieldTypeFromDeclaration(columns[i].declaredType);
        if (type == FieldType::Unknown) {
            type = FieldType::String;
            for (const auto& row : rows) {
                if (!row[i].isNull()) {
                    type = row[i].isNumber()                          ? FieldType::Float
                           : row[i].type() == engine::ValueType::Date ? FieldType::DateTime
                                                                      : FieldType::String;
                    break;
                }
            }
        }
        m_fields.push_back(std::make_unique<Field>(*this, i, columns[i].name, type));
        m_fields.back()->setSize(textSizeFromDeclaration(columns[i].declaredType));
    }
}

void Query::Close() {
    if (!Active()) {
        return;
    }
    fire(BeforeClose);
    m_rows.clear();
    m_deleted.clear();
    m_visible.clear();
    m_buffer.clear();
    m_position = 0;
    m_eof = m_bof = true;
    m_state = DataSetState::Inactive;
    if (m_database) {
        m_database->detach(*this);
        m_database = nullptr;
    }
    notify(DataEvent::Closed);
    fire(AfterClose);
}

std::int64_t Query::ExecSQL() {
    Database& db = database();
    const std::string text = SQLText();
    auto st = db.Connection().prepare(text);
    st->execute(boundValues(m_params, st->parameterNames()));
    m_rowsAffected = st->rowsAffected();
    return m_rowsAffected;
}

Field& Query::Fields(std::size_t index) {
    if (index >= m_fields.size()) {
        throw DataError("Índice de campo fora do intervalo: " + std::to_string(index));
    }
    return *m_fields[index];
}

Field* Query::FindField(const std::string& name) {
    const std::string key = engine::Params::normalize(name);
    for (auto& f : m_fields) {
        if (engine::Params::normalize(f->FieldName()) == key) {
            return f.get();
        }
    }
    return nullptr;
}

Field& Query::FieldByName(const std::string& name) {
    Field* f = FindField(name);
    if (!f) {
        throw DataError((m_name.empty() ? std::string("Consulta") : m_name) + ": campo '" + name +
                        "' não encontrado");
    }
    return *f;
}

Query::Row* Query::currentRow() {
    if (m_visible.empty() || m_position >= m_visible.size()) {
        return nullptr;
    }
    return &m_rows[m_visible[m_position]];
}

const Query::Row* Query::currentRow() const {
    return const_cast<Query*>(this)->currentRow();
}

engine::Value Query::fieldValue(std::size_t index) const {
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        return m_buffer.at(index);
    }
    const Row* row = currentRow();
    return row ? row->current.at(index) : engine::Value();
}

engine::Value Query::visibleValue(std::size_t row, std::size_t index) const {
    if (m_state == DataSetState::Edit && row == m_position) {
        return m_buffer.at(index);
    }
    return m_rows.at(m_visible.at(row)).current.at(index);
}

engine::Value Query::fieldOldValue(std::size_t index) const {
    if (m_state == DataSetState::Insert) {
        return engine::Value();
    }
    const Row* row = currentRow();
    return row ? row->original.at(index) : engine::Value();
}

bool Query::fieldModified(std::size_t index) const {
    if (m_state == DataSetState::Insert) {
        return !m_buffer.at(index).isNull();
    }
    const Row* row = currentRow();
    if (!row) {
        return false;
    }
    return fieldValue(index) != row->original.at(index);
}

void Query::setFieldValue(std::size_t index, const engine::Value& value) {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) {
        throw DataError((m_name.empty() ? std::string("O conjunto de dados") : m_name) +
                        " não está em edição nem em inclusão");
    }
    if (m_fields.at(index)->ReadOnly) {
        throw DataError("O campo " + m_fields[index]->FieldName() + " não pode ser alterado");
    }
    m_buffer.at(index) = value;
    notify(DataEvent::FieldChanged);
}

void Query::scrolled() {
    notify(DataEvent::Scrolled);
    fire(AfterScroll);
}

void Query::moveTo(std::size_t position) {
    CheckBrowseMode();
    m_position = position;
    scrolled();
}

void Query::First() {
    checkActive("ir ao primeiro registro");
    m_bof = true;
    m_eof = m_visible.empty();
    moveTo(0);
}

void Query::Last() {
    checkActive("ir ao último registro");
    m_eof = true;
    m_bof = m_visible.empty();
    moveTo(m_visible.empty() ? 0 : m_visible.size() - 1);
}

void Query::Next() {
    checkActive("avançar");
    CheckBrowseMode();
    if (m_visible.empty() || m_position + 1 >= m_visible.size()) {
        m_eof = true;
        return;
    }
    m_bof = false;
    m_eof = false;
    moveTo(m_position + 1);
}

void Query::Prior() {
    checkActive("voltar");
    CheckBrowseMode();
    if (m_position == 0) {
        m_bof = true;
        return;
    }
    m_eof = false;
    m_bof = false;
    moveTo(m_position - 1);
}

int Query::MoveBy(int distance) {
    int moved = 0;
    while (distance > 0 && !m_eof) {
        const std::size_t before = m_position;
        Next();
        if (m_position == before) {
            break;
        }
        --distance;
        ++moved;
    }
    while (distance < 0 && !m_bof) {
        const std::size_t before = m_position;
        Prior();
        if (m_position == before) {
            break;
        }
        ++distance;
        --moved;
    }
    return moved;
}

int Query::RecNo() const {
    if (m_state == DataSetState::Insert) {
        return 0;
    }
    return m_visible.empty() ? 0 : static_cast<int>(m_position) + 1;
}

void Query::SetRecNo(int recNo) {
    checkActive("posicionar");
    if (recNo < 1 || recNo > RecordCount()) {
        throw DataError("Registro " + std::to_string(recNo) + " fora do intervalo");
    }
    m_bof = recNo == 1;
    m_eof = false;
    moveTo(static_cast<std::size_t>(recNo - 1));
}

bool Query::Locate(const std::string& fieldName, const engine::Value& value) {
    checkActive("localizar");
    CheckBrowseMode();
    const std::size_t column = FieldByName(fieldName).Index();
    for (std::size_t i = 0; i < m_visible.size(); ++i) {
        const engine::Value& v = m_rows[m_visible[i]].current[column];
        const bool equal =
            v.isNumber() && value.isNumber() ? v.asDouble() == value.asDouble() : v == value;
        if (equal) {
            m_eof = m_bof = false;
            moveTo(i);
            return true;
        }
    }
    return false;
}

Bookmark Query::GetBookmark() const {
    const Row* row = currentRow();
    return row ? row->id : 0;
}

std::size_t Query::rowIndexOf(Bookmark id) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == id) {
            return i;
        }
    }
    return m_rows.size();
}

bool Query::BookmarkValid(Bookmark bookmark) const {
    const std::size_t index = rowIndexOf(bookmark);
    return index < m_rows.size() &&
           std::find(m_visible.begin(), m_visible.end(), index) != m_visible.end();
}

void Query::GotoBookmark(Bookmark bookmark) {
    checkActive("ir ao marcador");
    CheckBrowseMode();
    const std::size_t index = rowIndexOf(bookmark);
    auto it = std::find(m_visible.begin(), m_visible.end(), index);
    if (it == m_visible.end()) {
        throw DataError("Registro não encontrado");
    }
    m_eof = m_bof = false;
    moveTo(static_cast<std::size_t>(it - m_visible.begin()));
}

void Query::rebuildVisible(Bookmark keep) {
    m_visible.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_filtered || !OnFilterRecord) {
            m_visible.push_back(i);
            continue;
        }
        // The filter reads fields of the record it judges.
        const std::size_t savedPosition = m_position;
        const std::vector<std::size_t> savedVisible = m_visible;
        const DataSetState savedState = m_state;
        m_visible.push_back(i);
        m_position = m_visible.size() - 1;
        m_state = DataSetState::Browse;
        const bool accept = OnFilterRecord(*this);
        m_state = savedState;
        m_visible = savedVisible;
        m_position = savedPosition;
        if (accept) {
            m_visible.push_back(i);
        }
    }
    m_position = 0;
    if (keep) {
        const std::size_t index = rowIndexOf(keep);
        auto it = std::find(m_visible.begin(), m_visible.end(), index);
        if (it != m_visible.end()) {
            m_position = static_cast<std::size_t>(it - m_visible.begin());
        }
    }
    m_bof = m_position == 0;
    m_eof = m_visible.empty();
    notify(DataEvent::RecordsChanged);
}

void Query::SetFiltered(bool filtered) {
    m_filtered = filtered;
    if (Active()) {
        Refilter();
    }
}

void Query::Refilter() {
    CheckBrowseMode();
    rebuildVisible(GetBookmark());
    scrolled();
}

void Query::CheckBrowseMode() {
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        Post();
    }
}

void Query::beginInsert(bool append) {
    checkActive("incluir");
    CheckBrowseMode();
    fire(BeforeInsert);
    m_buffer.assign(m_fields.size(), engine::Value());
    if (append || m_visible.empty()) {
        m_insertAt = m_rows.size();
    } else {
        m_insertAt = m_visible[m_position];
    }
    setState(DataSetState::Insert);
    fire(OnNewRecord);
    fire(AfterInsert);
}

void Query::Insert() {
    beginInsert(false);
}
void Query::Append() {
    beginInsert(true);
}

void Query::Edit() {
    checkActive("editar");
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        return;
    }
    if (m_visible.empty()) {
        Insert();
        return;
    }
    fire(BeforeEdit);
    m_buffer = currentRow()->current;
    setState(DataSetState::Edit);
    fire(AfterEdit);
}

void Query::Post() {
    checkActive("gravar");
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) {
        return;
    }
    fire(BeforePost);
    if (!CachedUpdates && !UpdateObject) {
        throw DataError((m_name.empty() ? std::string("O conjunto de dados") : m_name) +
                        " é somente leitura");
    }
    Bookmark id;
    if (m_state == DataSetState::Insert) {
        Row row;
        row.id = m_nextId++;
        row.current = m_buffer;
        row.original.assign(m_fields.size(), engine::Value());
        row.status = UpdateStatus::Inserted;
        if (!CachedUpdates) {
            applyRow(row, UpdateKind::Insert);
            row.original = row.current;
            row.status = UpdateStatus::Unmodified;
        }
        id = row.id;
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(m_insertAt), std::move(row));
    } else {
        Row& row = *currentRow();
        if (!CachedUpdates) {
            Row changed = row;
            changed.current = m_buffer;
            applyRow(changed, UpdateKind::Modify);
            row.current = m_buffer;
            row.original = m_buffer;
        } else {
            row.current = m_buffer;
            if (row.status != UpdateStatus::Inserted) {
                row.status =
                    row.current == row.original ? UpdateStatus::Unmodified : UpdateStatus::Modified;
            }
        }
        id = row.id;
    }
    m_buffer.clear();
    m_state = DataSetState::Browse;
    rebuildVisible(id);
    notify(DataEvent::StateChanged);
    fire(AfterPost);
}

void Query::Cancel() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert) {
        return;
    }
    fire(BeforeCancel);
    m_buffer.clear();
    setState(DataSetState::Browse);
    notify(DataEvent::RecordsChanged);
    fire(AfterCancel);
    scrolled();
}

void Query::Delete() {
    checkActive("excluir");
    if (m_state == DataSetState::Insert) {
        Cancel();
        return;
    }
    CheckBrowseMode();
    if (m_visible.empty()) {
        throw DataError("Não é possível excluir: não há registro");
    }
    fire(BeforeDelete);
    if (!CachedUpdates && !UpdateObject) {
        throw DataError((m_name.empty() ? std::string("O conjunto de dados") : m_name) +
                        " é somente leitura");
    }
    const std::size_t index = m_visible[m_position];
    Row row = m_rows[index];
    if (!CachedUpdates) {
        applyRow(row, UpdateKind::Delete);
    } else if (row.status != UpdateStatus::Inserted) {
        row.status = UpdateStatus::Deleted;
        m_deleted.push_back(std::move(row));
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    const std::size_t position = m_position;
    rebuildVisible(0);
    m_position = std::min(position, m_visible.empty() ? 0 : m_visible.size() - 1);
    m_eof = m_visible.empty();
    fire(AfterDelete);
    scrolled();
}

void Query::applyRow(const Row& row, UpdateKind kind) {
    if (!UpdateObject) {
        throw DataError((m_name.empty() ? std::string("O conjunto de dados") : m_name) +
                        " não tem objeto de atualização");
    }
    const std::string text = joinLines(UpdateObject->SQL(kind));
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw DataError((m_name.empty() ? std::string("O conjunto de dados") : m_name) +
                        ": o objeto de atualização não tem o comando para esta alteração");
    }
    auto st = database().Connection().prepare(text);
    engine::Params values;
    for (const std::string& name : st->parameterNames()) {
        const bool old = name.rfind("OLD_", 0) == 0;
        Field* f = FindField(old ? name.substr(4) : name);
        if (!f && old) {
            f = FindField(name);  // a field really named OLD_...
        }
        if (!f) {
            throw DataError("Objeto de atualização: campo '" + name + "' não encontrado");
        }
        values.set(name, old && FindField(name.substr(4)) ? row.original[f->Index()]
                                                          : row.current[f->Index()]);
    }
    st->execute(values);
    if (kind != UpdateKind::Insert && st->rowsAffected() == 0) {
        throw DataError("O registro foi alterado ou excluído por outro usuário.");
    }
}

void Query::ApplyUpdates() {
    checkActive("aplicar as alterações");
    if (!CachedUpdates) {
        throw DataError("ApplyUpdates exige atualizações em cache");
    }
    CheckBrowseMode();
    for (const Row& row : m_deleted) {
        applyRow(row, UpdateKind::Delete);
    }
    for (const Row& row : m_rows) {
        if (row.status == UpdateStatus::Modified) {
            applyRow(row, UpdateKind::Modify);
        } else if (row.status == UpdateStatus::Inserted) {
            applyRow(row, UpdateKind::Insert);
        }
    }
}

void Query::transactionEnded(bool committed) {
    if (m_beforeCommit && !committed && Active()) {
        Cancel();
        const Bookmark keep = GetBookmark();
        m_rows = std::move(m_beforeCommit->first);
        m_deleted = std::move(m_beforeCommit->second);
        rebuildVisible(keep);
        scrolled();
    }
    m_beforeCommit.reset();
}

void Query::CommitUpdates() {
    if (!m_beforeCommit && m_database && m_database->InTransaction()) {
        m_beforeCommit.emplace(m_rows, m_deleted);
    }
    for (Row& row : m_rows) {
        row.original = row.current;
        row.status = UpdateStatus::Unmodified;
    }
    m_deleted.clear();
}

void Query::CancelUpdates() {
    if (!Active()) {
        return;
    }
    Cancel();
    const Bookmark keep = GetBookmark();
    std::erase_if(m_rows, [](const Row& r) { return r.status == UpdateStatus::Inserted; });
    for (Row& row : m_rows) {
        row.current = row.original;
        row.status = UpdateStatus::Unmodified;
    }
    for (Row& row : m_deleted) {
        row.current = row.original;
        row.status = UpdateStatus::Unmodified;
        auto at =
            std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.id > row.id; });
        m_rows.insert(at, std::move(row));
    }
    m_deleted.clear();
    rebuildVisible(keep);
    scrolled();
}

bool Query::UpdatesPending() const {
    if (!m_deleted.empty()) {
        return true;
    }
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const Row& r) { return r.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::CurrentUpdateStatus() const {
    const Row* row = currentRow();
    return row ? row->status : UpdateStatus::Unmodified;
}

}  // namespace nuvra::data
