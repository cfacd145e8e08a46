// Host side of the plug-in boundary for the print component: fills the C table of
// <nuvra/print_component.h> from a PrintComponent, so the host can lend its component to the
// plug-in. Every function of the table catches what the component throws and turns it into
// a return code and a message that LastError gives back; nothing is thrown across the table.
#pragma once

#include <string>

#include "nuvra/print_component.h"
#include "print/print_component.h"

namespace nuvra::print {

class PrintComponentExport {
public:
    explicit PrintComponentExport(PrintComponent& component);
    // The table's context points at this object, so it stays where it was made.
    PrintComponentExport(const PrintComponentExport&) = delete;
    PrintComponentExport& operator=(const PrintComponentExport&) = delete;

    // Valid as long as this object and its component live.
    const nuvra_print_component* table() const { return &m_table; }
    PrintComponent& component() { return m_component; }

private:
    template <typename Operation>
    static int guarded(void* context, Operation&& operation);
    static PrintComponentExport& self(void* context);

    PrintComponent& m_component;
    std::string m_lastError;
    nuvra_print_component m_table;
};

}  // namespace nuvra::print
