// Following a query and writing to its field.
#include "field_link.h"

#include <stdexcept>

namespace nuvra::ui {

FieldLink::FieldLink(std::function<void()> refresh) : m_refresh(std::move(refresh)) {}

FieldLink::~FieldLink() {
    unbind();
}

void FieldLink::unbind() {
    if (m_query && m_listener) {
        m_query->removeListener(m_listener);
    }
    m_query = nullptr;
    m_listener = 0;
}

void FieldLink::setDataField(data::Query* query, const std::string& fieldName) {
    unbind();
    m_query = query;
    m_field = fieldName;
    if (m_query) {
        m_listener = m_query->addListener([this](data::Query&, data::DataEvent event) {
            if (event == data::DataEvent::Destroyed) {
                m_query = nullptr;
                m_listener = 0;
            }
            // The control's own write needs no refresh (it would move the caret).
            if (!m_writing && m_refresh) {
                m_refresh();
            }
        });
    }
    if (m_refresh) {
        m_refresh();
    }
}

data::Field* FieldLink::field() const {
    if (!m_query || !m_query->Active() || m_field.empty()) {
        return nullptr;
    }
    return m_query->FindField(m_field);
}

std::string FieldLink::text() const {
    const data::Field* f = field();
    if (!f || (m_query->IsEmpty() && m_query->State() == data::DataSetState::Browse)) {
        return {};
    }
    return f->AsString();
}

std::string FieldLink::displayText() const {
    const data::Field* f = field();
    if (!f || (m_query->IsEmpty() && m_query->State() == data::DataSetState::Browse)) {
        return {};
    }
    return f->DisplayText();
}

void FieldLink::prepareWrite(data::Field& f) {
    if (f.ReadOnly) {
        throw std::runtime_error("O campo " + f.FieldName() + " não pode ser modificado");
    }
    if (m_query->State() == data::DataSetState::Browse) {
        m_query->Edit();
    }
}

void FieldLink::write(const engine::Value& value) {
    data::Field* f = field();
    if (!f) {
        return;
    }
    // Set before the edit starts: its state change must not refresh this control either.
    m_writing = true;
    try {
        prepareWrite(*f);
        f->SetValue(value);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

void FieldLink::writeText(const std::string& text) {
    data::Field* f = field();
    if (!f) {
        return;
    }
    // Set before the edit starts: its state change must not refresh this control either.
    m_writing = true;
    try {
        prepareWrite(*f);
        f->SetAsString(text);
    } catch (...) {
        m_writing = false;
        throw;
    }
    m_writing = false;
}

}  // namespace nuvra::ui
