// The invoice screen's table for the plug-in.
#include "invoice_hand_over.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "text/c_number.h"

namespace nuvra::hostapp {

namespace {

// Lends an invoice record to the plug-in as a table of C functions. Each function gets the
// InvoiceHandOver back from its context pointer, and those that touch the record's values or
// change its state run inside guarded(), which turns exceptions into return codes. ScreenError is
// the exception that brings its own code along. Text and error messages are returned as pointers
// into the object's own strings, so a later call can replace them.
class ScreenError : public std::runtime_error {
public:
    ScreenError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

// Called inside guarded(), so a null pointer from the plug-in becomes a return code instead of a
// crash.
void require(const void* pointer) {
    if (pointer == nullptr) {
        throw ScreenError(NUVRA_SCREEN_ERR_INVALID_ARGUMENT, "argumento nulo");
    }
}

}  // namespace

// The context must be the pointer the constructor stored in the table; the cast cannot check it.
InvoiceHandOver& InvoiceHandOver::self(void* context) {
    return *static_cast<InvoiceHandOver*>(context);
}

template <typename Operation>
int InvoiceHandOver::guarded(void* context, Operation&& operation) {
    // Clearing the message first means LastError gives an empty string after a successful call.
    // The handlers run from special to general: std::out_of_range, thrown for an unknown column,
    // derives from std::logic_error, thrown for a wrong editing state, and would be reported as a
    // state error if the order were swapped.
    InvoiceHandOver& me = self(context);
    me.m_lastError.clear();
    try {
        operation(me);
        return NUVRA_SCREEN_OK;
    } catch (const ScreenError& e) {
        me.m_lastError = e.what();
        return e.code();
    } catch (const std::out_of_range& e) {
        me.m_lastError = e.what();
        return NUVRA_SCREEN_ERR_NO_COLUMN;
    } catch (const std::logic_error& e) {
        me.m_lastError = e.what();
        return NUVRA_SCREEN_ERR_STATE;
    } catch (const std::exception& e) {
        me.m_lastError = e.what();
        return NUVRA_SCREEN_ERR_INTERNAL;
    } catch (...) {
        me.m_lastError = "erro desconhecido na tela de notas de entrada";
        return NUVRA_SCREEN_ERR_INTERNAL;
    }
}

InvoiceHandOver::InvoiceHandOver(InvoiceRecord& record, engine::Connection& connection,
                                 std::optional<std::int64_t> propriedadeRural)
    : m_record(record),
      m_handle{NUVRA_DB_HANDLE_MAGIC, NUVRA_ENGINE_EMBEDDED, &connection},
      m_property(propriedadeRural),
      m_table{} {
    m_table.abi_version = NUVRA_INVOICE_SCREEN_ABI_VERSION;
    m_table.struct_size = sizeof(nuvra_invoice_screen);
    m_table.context = this;
    // A null column is a success with isNull set to 1 and the value 0, so the caller has to look
    // at isNull to tell it from a stored zero.
    m_table.GetNumber = [](void* context, const char* column, double* value, int* isNull) {
        return guarded(context, [&](InvoiceHandOver& me) {
            require(column);
            require(value);
            require(isNull);
            const engine::Value& v = me.m_record.value(column);
            *isNull = v.isNull() ? 1 : 0;
            *value = 0;
            if (v.isNull()) {
                return;
            }
            if (v.type() == engine::ValueType::Text) {
                const std::string text = v.asText();
                const char* end = nullptr;
                const double number = text::cStrtod(text.c_str(), &end);
                // The whole text has to be a number: "12abc" leaves end at the "a", and an empty
                // text leaves it at the start. Both are refused, with the value still 0.
                if (end == text.c_str() || *end != '\0') {
                    throw ScreenError(NUVRA_SCREEN_ERR_INVALID_ARGUMENT,
                                      std::string("a coluna ") + column + " não é um número");
                }
                *value = number;
                return;
            }
            *value = v.asDouble();
        });
    };
    m_table.GetText = [](void* context, const char* column, const char** text) {
        return guarded(context, [&](InvoiceHandOver& me) {
            require(column);
            require(text);
            const engine::Value& v = me.m_record.value(column);
            *text = nullptr;
            if (!v.isNull()) {
                // The text is kept in m_text because the caller gets only a pointer. The next
                // GetText of a non-null column overwrites it, so a caller who needs both must copy
                // the first.
                me.m_text = v.asText();
                *text = me.m_text.c_str();
            }
        });
    };
    m_table.IsEditing = [](void* context) { return self(context).m_record.editing() ? 1 : 0; };
    m_table.Edit = [](void* context) {
        return guarded(context, [](InvoiceHandOver& me) { me.m_record.edit(); });
    };
    m_table.SetNumber = [](void* context, const char* column, double value) {
        return guarded(context, [&](InvoiceHandOver& me) {
            require(column);
            // Whole numbers stay whole, as the record read them from the database.
            const bool whole =
                std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15;
            me.m_record.setValue(column, whole ? engine::Value(static_cast<std::int64_t>(value))
                                               : engine::Value(value));
        });
    };
    m_table.Post = [](void* context) {
        return guarded(context, [](InvoiceHandOver& me) { me.m_record.post(); });
    };
    m_table.CommitUpdates = [](void* context) {
        return guarded(context, [](InvoiceHandOver& me) { me.m_record.commitUpdates(); });
    };
    m_table.CancelUpdates = [](void* context) {
        return guarded(context, [](InvoiceHandOver& me) { me.m_record.cancelUpdates(); });
    };
    m_table.Database = [](void* context) -> const NuvraDatabaseHandle* {
        return &self(context).m_handle;
    };
    m_table.PropriedadeRural = [](void* context, int64_t* id) {
        InvoiceHandOver& me = self(context);
        // The result here says whether a property was chosen, 1 or 0, and is not an error code. On
        // 0 the id is left unwritten.
        if (!me.m_property || id == nullptr) {
            return 0;
        }
        *id = *me.m_property;
        return 1;
    };
    // Points into m_lastError, which the next guarded call clears, so the message has to be read
    // or copied before that.
    m_table.LastError = [](void* context) { return self(context).m_lastError.c_str(); };
}

}  // namespace nuvra::hostapp
