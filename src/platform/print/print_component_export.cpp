// The C table's functions: each finds the export object in its context, runs the operation
// on the component and maps exceptions to codes.
#include "print/print_component_export.h"

#include <exception>
#include <stdexcept>

namespace nuvra::print {

PrintComponentExport& PrintComponentExport::self(void* context) {
    return *static_cast<PrintComponentExport*>(context);
}

template <typename Operation>
int PrintComponentExport::guarded(void* context, Operation&& operation) {
    PrintComponentExport& exported = self(context);
    exported.m_lastError.clear();
    try {
        operation(exported.m_component);
        return NUVRA_PRINT_OK;
    } catch (const PrintError& e) {
        exported.m_lastError = e.what();
        return static_cast<int>(e.code());
    } catch (const std::invalid_argument& e) {
        exported.m_lastError = e.what();
        return NUVRA_PRINT_ERR_INVALID_ARGUMENT;
    } catch (const std::exception& e) {
        exported.m_lastError = e.what();
        return NUVRA_PRINT_ERR_INTERNAL;
    } catch (...) {
        exported.m_lastError = "unknown failure in the print component";
        return NUVRA_PRINT_ERR_INTERNAL;
    }
}

namespace {

void requireText(const char* text) {
    if (text == nullptr) {
        throw std::invalid_argument("null text passed to the print component");
    }
}

}  // namespace

PrintComponentExport::PrintComponentExport(PrintComponent& component)
    : m_component(component), m_table{} {
    m_table.abi_version = NUVRA_PRINT_ABI_VERSION;
    m_table.struct_size = sizeof(nuvra_print_component);
    m_table.context = this;

    m_table.Abrir = [](void* c) { return guarded(c, [](PrintComponent& p) { p.Abrir(); }); };
    m_table.Imp = [](void* c, int line, int column, const char* text) {
        return guarded(c, [&](PrintComponent& p) {
            requireText(text);
            p.Imp(line, column, text);
        });
    };
    m_table.ImpF = [](void* c, int line, int column, const char* text, unsigned style) {
        return guarded(c, [&](PrintComponent& p) {
            requireText(text);
            p.ImpF(line, column, text, style);
        });
    };
    m_table.NovaPagina = [](void* c) {
        return guarded(c, [](PrintComponent& p) { p.NovaPagina(); });
    };
    m_table.Setup = [](void* c) { return guarded(c, [](PrintComponent& p) { p.Setup(); }); };
    m_table.Fechar = [](void* c) { return guarded(c, [](PrintComponent& p) { p.Fechar(); }); };
    m_table.Abortar = [](void* c) { return guarded(c, [](PrintComponent& p) { p.Abortar(); }); };

    m_table.GetFonteTamanhoPadrao = [](void* c) {
        return self(c).m_component.FonteTamanhoPadrao();
    };
    m_table.SetFonteTamanhoPadrao = [](void* c, int code) {
        return guarded(c, [&](PrintComponent& p) { p.setFonteTamanhoPadrao(code); });
    };
    m_table.GetTamanhoQteColunas = [](void* c) { return self(c).m_component.TamanhoQteColunas(); };
    m_table.SetTamanhoQteColunas = [](void* c, int columns) {
        return guarded(c, [&](PrintComponent& p) { p.setTamanhoQteColunas(columns); });
    };
    m_table.GetTamanhoQteLinhas = [](void* c) { return self(c).m_component.TamanhoQteLinhas(); };
    m_table.SetTamanhoQteLinhas = [](void* c, int lines) {
        return guarded(c, [&](PrintComponent& p) { p.setTamanhoQteLinhas(lines); });
    };
    m_table.GetTamanhoQteLPP = [](void* c) { return self(c).m_component.TamanhoQteLPP(); };
    m_table.SetTamanhoQteLPP = [](void* c, int code) {
        return guarded(c, [&](PrintComponent& p) { p.setTamanhoQteLPP(code); });
    };
    m_table.GetUsaGerenciadorImpr = [](void* c) {
        return self(c).m_component.UsaGerenciadorImpr() ? 1 : 0;
    };
    m_table.SetUsaGerenciadorImpr = [](void* c, int on) {
        return guarded(c, [&](PrintComponent& p) { p.setUsaGerenciadorImpr(on != 0); });
    };
    m_table.GetPreview = [](void* c) {
        return self(c).m_component.OpcoesPreview().Preview ? 1 : 0;
    };
    m_table.SetPreview = [](void* c, int on) {
        return guarded(c, [&](PrintComponent& p) { p.OpcoesPreview().Preview = on != 0; });
    };
    m_table.GetTag = [](void* c) { return self(c).m_component.Tag(); };
    m_table.SetTag = [](void* c, int64_t tag) {
        return guarded(c, [&](PrintComponent& p) { p.setTag(tag); });
    };
    m_table.LastError = [](void* c) { return self(c).m_lastError.c_str(); };
}

}  // namespace nuvra::print
