// Field formatting of the invoice layouts.
#include "printing/field_text.h"

#include <stdexcept>

#include "text/document_number.h"
#include "text/number_mask.h"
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

std::string fieldText(const FieldPosition& position, data::Query& row) {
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
        case FieldFormat::Number: {
            const double value = row.FieldByName(position.source).AsFloat();
            if (position.onlyPositive && !(value > 0)) {
                return {};
            }
            text = text::formatNumber(position.mask, value);
            break;
        }
    }
    if (position.cut > 0) {
        text = std::string(text::utf8Substr(text, 0, static_cast<std::size_t>(position.cut)));
    }
    if (text.empty()) {
        return {};
    }
    return aligned(std::move(text), position);
}

std::vector<std::string> observationPieces(std::string_view observation, int pieceLength,
                                           int pieces) {
    if (pieceLength <= 0) {
        throw std::invalid_argument("observationPieces: piece length must be positive");
    }
    const std::string flat = text::JuntaLinhas(observation);
    std::vector<std::string> out;
    for (int i = 0; i < pieces; ++i) {
        const std::string_view piece = text::utf8Substr(
            flat, static_cast<std::size_t>(i) * static_cast<std::size_t>(pieceLength),
            static_cast<std::size_t>(pieceLength));
        if (!piece.empty()) {
            out.emplace_back(piece);
        }
    }
    return out;
}

}  // namespace nuvra::printing
