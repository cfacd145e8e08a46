// The component's operations on the shared job state, its settings and the reporting of its
// messages.
#include "print/print_component.h"

#include <algorithm>
#include <utility>

#include "print/print_output.h"

namespace nuvra::print {

std::string printMessageText(PrintErrorCode code, int line, int column) {
    switch (code) {
        case PrintErrorCode::AlreadyOpen:
            return "Erro #01 - (ABRIR) Relatório já foi aberto...";
        case PrintErrorCode::CloseNotOpen:
            return "Erro #02 - (FECHAR) Relatório não foi aberto...";
        case PrintErrorCode::NewPageNotOpen:
            return "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...";
        case PrintErrorCode::SetupNotOpen:
            return "Erro #05 - (SETUP) Relatório não foi aberto...";
        case PrintErrorCode::PlaceNotOpen:
            return "Erro #06 - (IMP/IMPF) Relatório não foi aberto...";
        case PrintErrorCode::AbortNotOpen:
            return "Erro #08 - (ABORTAR) Relatório não foi aberto...";
        case PrintErrorCode::InvalidPosition:
            return "Erro #09 - (POSIÇÃO INVÁLIDA) Linha " + std::to_string(line) + ", Coluna " +
                   std::to_string(column);
        case PrintErrorCode::OutputFailed:
            break;
    }
    return "the print job did not reach the printer";
}

std::shared_ptr<PrintDriver> PrintDriver::processDriver() {
    static const std::shared_ptr<PrintDriver> driver = std::make_shared<PrintDriver>();
    return driver;
}

PrintComponent::PrintComponent() : PrintComponent(PrintDriver::processDriver()) {}

PrintComponent::PrintComponent(std::shared_ptr<PrintDriver> driver) : m_driver(std::move(driver)) {
    if (!m_driver) {
        throw std::invalid_argument("print component without a print driver");
    }
}

void PrintComponent::setFonteTamanhoPadrao(int code) {
    if (!isValidPitchCode(code)) {
        throw std::invalid_argument("FonteTamanhoPadrao must be 0 to 5, not " +
                                    std::to_string(code));
    }
    m_grid.defaultPitchCode = code;
}

void PrintComponent::setTamanhoQteColunas(int columns) {
    if (columns < 1 || columns > 999) {
        throw std::invalid_argument("TamanhoQteColunas must be 1 to 999, not " +
                                    std::to_string(columns));
    }
    m_grid.columns = columns;
}

void PrintComponent::setTamanhoQteLinhas(int lines) {
    if (lines < 1 || lines > MaxLine) {
        throw std::invalid_argument("TamanhoQteLinhas must be 1 to 999, not " +
                                    std::to_string(lines));
    }
    m_grid.lines = lines;
}

void PrintComponent::setTamanhoQteLPP(int code) {
    if (!isValidLineSpacingCode(code)) {
        throw std::invalid_argument("TamanhoQteLPP must be 0 or 1, not " + std::to_string(code));
    }
    m_grid.lineSpacingCode = code;
}

void PrintComponent::setPrinterSetup(PrinterSetup setup) {
    if (setup.copies < 1) {
        throw std::invalid_argument("copies must be at least 1");
    }
    if (setup.firstPage < 1 || setup.lastPage < 0) {
        throw std::invalid_argument("pages are counted from 1");
    }
    m_printerSetup = std::move(setup);
}

void PrintComponent::report(PrintErrorCode code, const std::string& text) {
    if (m_errorHandler) {
        m_errorHandler(PrintMessage{code, text});
        return;
    }
    if (m_errorBox) {
        m_errorBox(text);
        return;
    }
    if (code == PrintErrorCode::InvalidPosition) {
        return;  // the text is dropped and the print goes on
    }
    throw PrintError(code, text);
}

void PrintComponent::Abrir() {
    if (m_driver->m_state == JobState::Open) {
        report(PrintErrorCode::AlreadyOpen, printMessageText(PrintErrorCode::AlreadyOpen));
        return;
    }
    m_driver->m_job = PrintJob{m_grid, {Page{}}};
    m_driver->m_state = JobState::Open;
}

void PrintComponent::Imp(int line, int column, std::string_view text) {
    place(line, column, text, 0);
}

void PrintComponent::ImpF(int line, int column, std::string_view text, unsigned styleBits) {
    place(line, column, text, styleBits);
}

void PrintComponent::place(int line, int column, std::string_view text, unsigned styleBits) {
    if (m_driver->m_state != JobState::Open) {
        report(PrintErrorCode::PlaceNotOpen, printMessageText(PrintErrorCode::PlaceNotOpen));
        return;
    }
    PrintJob& job = m_driver->m_job;
    if (line < 1 || line > MaxLine || column < 1 || column > job.grid.columns) {
        report(PrintErrorCode::InvalidPosition,
               printMessageText(PrintErrorCode::InvalidPosition, line, column));
        return;
    }
    if (text.empty()) {
        return;
    }
    job.pages.back().texts.push_back(
        PlacedText{line, column, std::string(text), styleBits,
                   resolveStyle(styleBits, job.grid.defaultPitchCode)});
}

void PrintComponent::NovaPagina() {
    if (m_driver->m_state != JobState::Open) {
        report(PrintErrorCode::NewPageNotOpen, printMessageText(PrintErrorCode::NewPageNotOpen));
        return;
    }
    m_driver->m_job.pages.emplace_back();
}

void PrintComponent::Setup() {
    if (m_driver->m_state != JobState::Open) {
        report(PrintErrorCode::SetupNotOpen, printMessageText(PrintErrorCode::SetupNotOpen));
        return;
    }
    if (!m_printerDialog) {
        return;
    }
    const std::optional<PrinterChoice> choice =
        m_printerDialog(PrinterChoice{m_printerSetup, m_opcoesPreview.Preview});
    if (!choice) {
        m_driver->m_state = JobState::Abandoned;
        m_driver->m_job = PrintJob{};
        return;
    }
    PrinterSetup setup = choice->setup;
    setup.copies = std::max(setup.copies, 1);
    setup.firstPage = std::max(setup.firstPage, 1);
    setup.lastPage = std::max(setup.lastPage, 0);
    m_printerSetup = std::move(setup);
    m_opcoesPreview.Preview = choice->preview;
}

void PrintComponent::Fechar() {
    switch (m_driver->m_state) {
        case JobState::Abandoned:
            return;
        case JobState::Closed:
            report(PrintErrorCode::CloseNotOpen, printMessageText(PrintErrorCode::CloseNotOpen));
            return;
        case JobState::Open:
            break;
    }
    // Closed before the output starts: a failing printer must not leave a job open that the
    // next print's Abrir would refuse.
    PrintJob job = std::exchange(m_driver->m_job, PrintJob{});
    m_driver->m_state = JobState::Closed;
    while (!job.pages.empty() && job.pages.back().empty()) {
        job.pages.pop_back();
    }
    m_lastJob = job;
    if (job.pages.empty()) {
        return;
    }
    if (m_opcoesPreview.Preview) {
        if (!m_previewHandler) {
            throw PrintError(PrintErrorCode::OutputFailed,
                             "preview is on but the host gave the print component no preview "
                             "window");
        }
        m_previewHandler(job);
        return;
    }
    printJob(job);
}

void PrintComponent::Abortar() {
    if (m_driver->m_state != JobState::Open) {
        report(PrintErrorCode::AbortNotOpen, printMessageText(PrintErrorCode::AbortNotOpen));
        return;
    }
    m_driver->m_job = PrintJob{};
    m_driver->m_state = JobState::Abandoned;
}

void PrintComponent::printJob(const PrintJob& job) {
    const PrintJob pages = selectPages(job, m_printerSetup.firstPage, m_printerSetup.lastPage);
    if (pages.pages.empty()) {
        return;
    }
    const std::string once =
        renderEscP(pages, EscPOptions{m_printerSetup.model, m_printerSetup.codePage});
    std::string bytes;
    bytes.reserve(once.size() * static_cast<std::size_t>(m_printerSetup.copies));
    for (int copy = 0; copy < m_printerSetup.copies; ++copy) {
        bytes += once;
    }
    try {
        if (!m_printerSetup.printFile.empty()) {
            writeToFile(m_printerSetup.printFile, bytes);
        } else if (m_usaGerenciadorImpr) {
            sendToSpooler(m_printerSetup.printerName, bytes);
        } else {
            writeToPort(m_printerSetup.port, bytes);
        }
    } catch (const PrintOutputError& e) {
        throw PrintError(PrintErrorCode::OutputFailed, e.what());
    }
}

}  // namespace nuvra::print
