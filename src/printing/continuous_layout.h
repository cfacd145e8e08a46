// What one continuous-form layout is made of, as data: the page grid, the header and item
// statements, the page header placed on every form, the item area (its first line, how many
// lines a form gives it and the item's columns), where the carry lines and the observation
// stand, what only the last form carries (totals, carrier, volumes and the texts of that
// form), the starred boxes of every continued form, the companies another layout prints and
// the block that marks the invoice. The paged procedure (continuous_print.h) reads a layout
// and does the rest.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "printing/invoice_layout.h"
#include "printing/invoice_statements.h"

namespace nuvra::printing {

// Carry lines: the running total leaves a continued form and opens the next one.
inline constexpr const char* kATransportar = "A TRANSPORTAR....           ";
inline constexpr const char* kDeTransporte = "DE TRANSPORTE....           ";
inline constexpr const char* kCarryMask = "##,###,##0.00";

// The observation is flattened and printed in lines of this many characters.
inline constexpr int kObservationLineLength = 130;

// Said when the invoice's company cannot be read; the print goes on.
inline constexpr const char* kNotaNaoEncontrada = "Nota Fiscal não encontrada para impressão.";

struct ContinuousLayout {
    const char* name = "";
    GridSettings grid;
    std::vector<std::string> companySql = kCompanySql;  // binds :nota_entrada
    std::vector<std::string> headerSql;                 // binds :SEQUENCIAL_NOTA_ENTRADA
    std::vector<std::string> itemSql;           // binds :SEQUENCIAL_NOTA_ENTRADA; gives QTD_ITENS
    std::span<const FieldPosition> pageHeader;  // placed on every form
    int firstItemLine = 0;
    // Lines of the item area a form gives, the opening carry line included; the closing carry
    // line of a continued form stands on the line after them.
    int itemAreaLines = 0;
    std::span<const FieldPosition> items;  // on the current line
    int carryColumn = 10;
    int observationColumn = 0;
    std::span<const FieldPosition> lastPage;  // totals, carrier, volumes: the last form only
    std::span<const FieldPosition> stars;     // every form but the last
    std::span<const CompanyDispatch> dispatch;
    std::vector<std::string> markPrintedBlock;  // binds :SEQUENCIAL_NOTA_ENTRADA; commits itself
};

// What is wrong with a continuous layout's tables, one message each; empty when whole. Besides
// the fields inside the grid, the item area (with its closing carry line) must end above the
// last form's blocks, so that a continued form never places anything where its stars stand.
std::vector<std::string> continuousLayoutProblems(const ContinuousLayout& layout);

}  // namespace nuvra::printing
