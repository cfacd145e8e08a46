// The host's invoice data set as its invoice screen holds it: one incoming invoice's row of
// NUVRA_MAT.NOTA_ENTRADA read through the host's connection, with an edit buffer and a
// pending change, as a data set with cached updates keeps them. The plug-in's issuing forms
// edit its number and post it; the change stays pending until they say it was stored
// (commitUpdates) or must be dropped (cancelUpdates). Nothing here writes to the database:
// the plug-in stores the number in its own transaction.
#pragma once

#include <string>
#include <vector>

#include "engine/connection.h"
#include "engine/value.h"

namespace nuvra::hostapp {

class InvoiceRecord {
public:
    // Reads the invoice `key`; throws std::runtime_error when there is none.
    InvoiceRecord(engine::Connection& connection, double key);

    double key() const { return m_key; }
    // The current value (the edit buffer while editing); column names in any letter case.
    // Throws std::out_of_range for a column the row does not have.
    const engine::Value& value(const std::string& column) const;
    // A value the screen shows without it being a change of the record (the carrier the user
    // picked for an invoice without one): stored and current alike.
    void setShownValue(const std::string& column, engine::Value value);

    bool editing() const { return m_editing; }
    // True while a posted change waits for commitUpdates or cancelUpdates.
    bool pending() const { return m_pending; }
    void edit();
    // Only while editing (std::logic_error otherwise).
    void setValue(const std::string& column, engine::Value value);
    void post();
    void commitUpdates();
    void cancelUpdates();

private:
    std::size_t indexOf(const std::string& column) const;

    double m_key;
    std::vector<std::string> m_names;  // upper case
    std::vector<engine::Value> m_stored;
    std::vector<engine::Value> m_current;
    bool m_editing = false;
    bool m_pending = false;
};

}  // namespace nuvra::hostapp
