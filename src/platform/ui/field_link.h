// The link between a data-aware control and one field of a query: it
// follows the query's events to refresh the control, and writes what the
// user entered back into the field (putting the record in edit first, as
// typing into a bound control does). A link never outlives its query's
// notice: when the query goes, the link lets go of it.
#pragma once

#include <functional>
#include <string>

#include "data/query.h"

namespace nuvra::ui {

class FieldLink {
public:
    explicit FieldLink(std::function<void()> refresh);
    ~FieldLink();
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    void setDataField(data::Query* query, const std::string& fieldName);
    data::Query* dataSet() const { return m_query; }
    const std::string& dataField() const { return m_field; }
    // The field on the open query, or null.
    data::Field* field() const;

    // Writes into the field; the record goes into edit when it was browsing.
    void write(const engine::Value& value);
    void writeText(const std::string& text);
    // The field's text as the control edits it (empty when there is no field).
    std::string text() const;
    // The same, with the field's display format applied (what an unfocused control shows).
    std::string displayText() const;

private:
    void unbind();
    void prepareWrite(data::Field& field);

    std::function<void()> m_refresh;
    data::Query* m_query = nullptr;
    std::string m_field;
    int m_listener = 0;
    bool m_writing = false;
};

}  // namespace nuvra::ui
