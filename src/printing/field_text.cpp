// Field formatting of the invoice layouts.
#include "printing/field_text.h"

#include <algorithm>
#include <stdexcept>

#include "text/document_number.h"
#include "text/number_mask.h"
#include "text/strings.h"
#include "text/text_routines.h"
#include "text/utf8.h"

namespace nuvra::printing {

namespace {

std::string aligned(std::string text, const FieldPosition& position) {
    switch (position.alignment) {
        case Alignment::None:
            return text;
        case Alignment::AlinhaDireita:
            return text::AlinhaDireita(text, position.width);
        case Alignment::PreencheEsquerda:
            return text::PreencheEsquerda(text, position.width);
    }
    return text;
}

}  // namespace

data::Query& FieldRows::row(const char* name) const {
    if (name == nullptr) {
        return m_current;
    }
    if (m_parameters != nullptr) {
        if (auto found = m_parameters->find(name); found != m_parameters->end()) {
            return *found->second;
        }
    }
    throw std::logic_error(std::string("the layout reads the row \"") + name +
                           "\" but has no query of that name");
}

bool conditionHolds(const Condition& condition, const FieldRows& rows) {
    data::Query& row = rows.row(condition.row);
    const std::string value =
        row.IsEmpty() ? std::string() : row.FieldByName(condition.column).AsString();
    bool found = false;
    for (const char* const* v = condition.values; v != nullptr && *v != nullptr; ++v) {
        found = found || value == *v;
    }
    return found == condition.equal;
}

std::string upperWithoutAccents(std::string_view text) {
    return text::upper(text::RemoveAcentos(text));
}

std::string fieldText(const FieldPosition& position, const FieldRows& rows) {
    if (position.when != nullptr && !conditionHolds(*position.when, rows)) {
        return {};
    }
    data::Query& row = rows.row(position.row);
    // A parameter row the company does not have: its fields print nothing.
    if (position.format != FieldFormat::Constant && position.row != nullptr && row.IsEmpty()) {
        return {};
    }
    std::string text;
    switch (position.format) {
        case FieldFormat::Constant:
            text = position.source;
            break;
        case FieldFormat::Text:
            text = row.FieldByName(position.source).AsString();
            break;
        case FieldFormat::Document:
            // The form shows the punctuation even for a missing number ("..-").
            text = text::FormataDocumento(row.FieldByName(position.source).AsString());
            break;
        case FieldFormat::Number:
        case FieldFormat::Computed: {
            const double value = position.format == FieldFormat::Computed
                                     ? position.compute(row)
                                     : row.FieldByName(position.source).AsFloat();
            if (position.onlyPositive && !(value > 0)) {
                return {};
            }
            text = text::formatNumber(position.mask, value);
            break;
        }
    }
    if (position.skipChars > 0) {
        text = std::string(text::utf8Substr(text, static_cast<std::size_t>(position.skipChars),
                                            std::string::npos));
    }
    if (position.cut > 0) {
        text = std::string(text::utf8Substr(text, 0, static_cast<std::size_t>(position.cut)));
    }
    if (position.lastChars > 0) {
        const std::size_t length = text::utf8Length(text);
        const auto keep = static_cast<std::size_t>(position.lastChars);
        if (length > keep) {
            text = std::string(text::utf8Substr(text, length - keep, keep));
        }
    }
    if ((position.transforms & transform::RemoveAccents) != 0) {
        text = text::RemoveAcentos(text);
    }
    if ((position.transforms & transform::Upper) != 0) {
        text = text::upper(text);
    }
    if (text.empty()) {
        return {};
    }
    return aligned(std::move(text), position);
}

std::string fieldText(const FieldPosition& position, data::Query& row) {
    return fieldText(position, FieldRows(row));
}

std::vector<std::string> observationPieces(std::string_view observation, int pieceLength,
                                           int pieces) {
    if (pieceLength <= 0) {
        throw std::invalid_argument("observationPieces: piece length must be positive");
    }
    std::vector<std::string> out =
        text::utf8Pieces(text::JuntaLinhas(observation), static_cast<std::size_t>(pieceLength),
                         static_cast<std::size_t>(std::max(pieces, 0)));
    std::erase_if(out, [](const std::string& piece) { return piece.empty(); });
    return out;
}

}  // namespace nuvra::printing
