// Calls through the lent table and the mapping of its codes to exceptions.
#include "print/lent_print_component.h"

#include <stdexcept>
#include <string>

#include "print/print_component.h"

namespace nuvra::print {

LentPrintComponent::LentPrintComponent(const nuvra_print_component* table) : m_table(table) {
    if (table == nullptr) {
        throw std::invalid_argument("the host lent no print component");
    }
    if (table->abi_version != NUVRA_PRINT_ABI_VERSION ||
        table->struct_size < sizeof(nuvra_print_component)) {
        throw std::invalid_argument("the host's print component has interface version " +
                                    std::to_string(table->abi_version) + ", this module needs " +
                                    std::to_string(NUVRA_PRINT_ABI_VERSION));
    }
    const bool complete =
        table->Abrir && table->Imp && table->ImpF && table->NovaPagina && table->Setup &&
        table->Fechar && table->Abortar && table->GetFonteTamanhoPadrao &&
        table->SetFonteTamanhoPadrao && table->GetTamanhoQteColunas &&
        table->SetTamanhoQteColunas && table->GetTamanhoQteLinhas && table->SetTamanhoQteLinhas &&
        table->GetTamanhoQteLPP && table->SetTamanhoQteLPP && table->GetUsaGerenciadorImpr &&
        table->SetUsaGerenciadorImpr && table->GetPreview && table->SetPreview && table->GetTag &&
        table->SetTag && table->LastError;
    if (!complete) {
        throw std::invalid_argument("the host's print component lacks operations");
    }
}

void LentPrintComponent::check(int code) const {
    if (code == NUVRA_PRINT_OK) {
        return;
    }
    const char* text = m_table->LastError(m_table->context);
    const std::string message = text != nullptr ? text : "";
    switch (code) {
        case NUVRA_PRINT_ERR_ALREADY_OPEN:
        case NUVRA_PRINT_ERR_CLOSE_NOT_OPEN:
        case NUVRA_PRINT_ERR_NEW_PAGE_NOT_OPEN:
        case NUVRA_PRINT_ERR_SETUP_NOT_OPEN:
        case NUVRA_PRINT_ERR_PLACE_NOT_OPEN:
        case NUVRA_PRINT_ERR_ABORT_NOT_OPEN:
        case NUVRA_PRINT_ERR_INVALID_POSITION:
        case NUVRA_PRINT_ERR_OUTPUT:
            throw PrintError(static_cast<PrintErrorCode>(code), message);
        case NUVRA_PRINT_ERR_INVALID_ARGUMENT:
            throw std::invalid_argument(message);
        default:
            throw std::runtime_error(
                message.empty() ? "print component failure " + std::to_string(code) : message);
    }
}

void LentPrintComponent::Abrir() {
    check(m_table->Abrir(m_table->context));
}

void LentPrintComponent::Imp(int line, int column, std::string_view text) {
    const std::string terminated(text);
    check(m_table->Imp(m_table->context, line, column, terminated.c_str()));
}

void LentPrintComponent::ImpF(int line, int column, std::string_view text, unsigned styleBits) {
    const std::string terminated(text);
    check(m_table->ImpF(m_table->context, line, column, terminated.c_str(), styleBits));
}

void LentPrintComponent::NovaPagina() {
    check(m_table->NovaPagina(m_table->context));
}
void LentPrintComponent::Setup() {
    check(m_table->Setup(m_table->context));
}
void LentPrintComponent::Fechar() {
    check(m_table->Fechar(m_table->context));
}
void LentPrintComponent::Abortar() {
    check(m_table->Abortar(m_table->context));
}

int LentPrintComponent::FonteTamanhoPadrao() const {
    return m_table->GetFonteTamanhoPadrao(m_table->context);
}
void LentPrintComponent::setFonteTamanhoPadrao(int code) {
    check(m_table->SetFonteTamanhoPadrao(m_table->context, code));
}
int LentPrintComponent::TamanhoQteColunas() const {
    return m_table->GetTamanhoQteColunas(m_table->context);
}
void LentPrintComponent::setTamanhoQteColunas(int columns) {
    check(m_table->SetTamanhoQteColunas(m_table->context, columns));
}
int LentPrintComponent::TamanhoQteLinhas() const {
    return m_table->GetTamanhoQteLinhas(m_table->context);
}
void LentPrintComponent::setTamanhoQteLinhas(int lines) {
    check(m_table->SetTamanhoQteLinhas(m_table->context, lines));
}
int LentPrintComponent::TamanhoQteLPP() const {
    return m_table->GetTamanhoQteLPP(m_table->context);
}
void LentPrintComponent::setTamanhoQteLPP(int code) {
    check(m_table->SetTamanhoQteLPP(m_table->context, code));
}
bool LentPrintComponent::UsaGerenciadorImpr() const {
    return m_table->GetUsaGerenciadorImpr(m_table->context) != 0;
}
void LentPrintComponent::setUsaGerenciadorImpr(bool on) {
    check(m_table->SetUsaGerenciadorImpr(m_table->context, on ? 1 : 0));
}
bool LentPrintComponent::Preview() const {
    return m_table->GetPreview(m_table->context) != 0;
}
void LentPrintComponent::setPreview(bool on) {
    check(m_table->SetPreview(m_table->context, on ? 1 : 0));
}
std::int64_t LentPrintComponent::Tag() const {
    return m_table->GetTag(m_table->context);
}
void LentPrintComponent::setTag(std::int64_t tag) {
    check(m_table->SetTag(m_table->context, tag));
}

}  // namespace nuvra::print
