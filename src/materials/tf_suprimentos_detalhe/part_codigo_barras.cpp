// The material detail's bar code check: the GS1 rules of gtin.h applied when the user
// leaves the bar code or its standard, with the message saying what would be right.
#include "data/field.h"
#include "data/silent_abort.h"
#include "materials/gtin.h"
#include "text/strings.h"
#include "tf_suprimentos_detalhe.h"
#include "ui/dialog_service.h"

namespace nuvra::materials {

namespace {

QString gtinMessage(const GtinVerdict& v, int standard) {
    switch (v.fault) {
        case GtinFault::WrongCheckDigit:
            return TF_SuprimentosDetalhe::tr(
                       "Código de barras inválido: o dígito verificador deveria ser %1.")
                .arg(v.expectedCheckDigit);
        case GtinFault::NotDigits:
            return TF_SuprimentosDetalhe::tr(
                       "Código de barras inválido: um código GTIN-%1 tem só dígitos.")
                .arg(standard);
        case GtinFault::WrongLength:
            if (v.fittingStandard) {
                return TF_SuprimentosDetalhe::tr(
                           "Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código "
                           "tem %2; o tipo que lhe corresponde é GTIN-%2.")
                    .arg(standard)
                    .arg(v.length);
            }
            return TF_SuprimentosDetalhe::tr(
                       "Código de barras inválido: o GTIN-%1 tem %1 dígitos e este código tem "
                       "%2, o que não corresponde a nenhum tipo GTIN (8, 12, 13 ou 14 dígitos).")
                .arg(standard)
                .arg(v.length);
        case GtinFault::None:
            break;
    }
    return {};
}

}  // namespace

void TF_SuprimentosDetalhe::checkBarCode() {
    const data::Field& code = m_material.FieldByName("CODIGO_BARRA");
    const data::Field& standard = m_material.FieldByName("PADRAO_CODIGO_BARRA");
    // What was stored stays acceptable until the user changes it.
    const std::optional<int> length = gtinLength(text::trim(standard.AsString()));
    if (!(code.Modified() || standard.Modified()) || !length || data::isBlank(code)) {
        return;
    }
    const GtinVerdict verdict = checkGtin(text::trim(code.AsString()), *length);
    if (verdict.fault == GtinFault::None) {
        return;
    }
    ui::DialogService::information(gtinMessage(verdict, *length));
    throw SilentAbort();
}

}  // namespace nuvra::materials
