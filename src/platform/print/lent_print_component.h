// Module side of the plug-in boundary for the print component: the print component as the
// layouts use it, calling through the C table the host lent and turning every error code back
// into an exception (PrintError for the component's numbered messages and output failures,
// std::invalid_argument for a refused setting, std::runtime_error for anything else).
#pragma once

#include <cstdint>
#include <string_view>

#include "nuvra/print_component.h"

namespace nuvra::print {

class LentPrintComponent {
public:
    // Checks the table (version, size, every function present) and keeps a pointer to it; the
    // host owns the table for the length of the call that lent it.
    explicit LentPrintComponent(const nuvra_print_component* table);

    void Abrir();
    void Imp(int line, int column, std::string_view text);
    void ImpF(int line, int column, std::string_view text, unsigned styleBits);
    void NovaPagina();
    void Setup();
    void Fechar();
    void Abortar();

    int FonteTamanhoPadrao() const;
    void setFonteTamanhoPadrao(int code);
    int TamanhoQteColunas() const;
    void setTamanhoQteColunas(int columns);
    int TamanhoQteLinhas() const;
    void setTamanhoQteLinhas(int lines);
    int TamanhoQteLPP() const;
    void setTamanhoQteLPP(int code);
    bool UsaGerenciadorImpr() const;
    void setUsaGerenciadorImpr(bool on);
    // OpcoesPreview.Preview of the host's component.
    bool Preview() const;
    void setPreview(bool on);
    std::int64_t Tag() const;
    void setTag(std::int64_t tag);

private:
    void check(int code) const;

    const nuvra_print_component* m_table;
};

}  // namespace nuvra::print
