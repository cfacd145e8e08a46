// The character-grid print component that the host lends to the invoice layouts. A layout
// sets the page grid, opens a job (Abrir), places texts at lines and columns of the form
// (Imp, ImpF), starts new pages (NovaPagina), may show the printer dialog (Setup), and ends
// the job (Fechar: preview or print) or drops it (Abortar). The component keeps the placed
// texts as pages of the page model; printing renders them as ESC/P and sends them through
// the spooler or straight to the port.
//
// Messages: every refusal has its fixed "Erro #.." text. It goes to the host's error handler
// when one is set; otherwise to the host's error box when one is set; otherwise it is thrown
// as PrintError, so that a caller without a user interface never loses it. A text placed
// outside the grid is the exception to the last rule: it is dropped and the print goes on,
// also when nobody listens.
//
// A job that does not reach the printer, the file or the preview is not a message but a
// failure of Fechar: it is always thrown as PrintError (OutputFailed) with the spooler's or
// the port's own words, whatever handler is set, so that a caller can never take a print
// that did not happen for one that did.
//
// The job state (closed, open, abandoned) lives in a PrintDriver that all components of the
// process share by default, because the module's print driver has one job state whatever
// component it is driven through. Everything runs on the caller's thread; nothing locks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "print/code_page.h"
#include "print/escp.h"
#include "print/print_job.h"

namespace nuvra::print {

// The number of each message; OutputFailed is a job that did not reach printer or preview.
enum class PrintErrorCode : int {
    AlreadyOpen = 1,
    CloseNotOpen = 2,
    NewPageNotOpen = 4,
    SetupNotOpen = 5,
    PlaceNotOpen = 6,
    AbortNotOpen = 8,
    InvalidPosition = 9,
    OutputFailed = 100,
};

struct PrintMessage {
    PrintErrorCode code;
    std::string text;
};

class PrintError : public std::runtime_error {
public:
    PrintError(PrintErrorCode code, const std::string& text)
        : std::runtime_error(text), m_code(code) {}
    PrintErrorCode code() const { return m_code; }

private:
    PrintErrorCode m_code;
};

// The fixed text of a numbered message; line and column fill in InvalidPosition's.
std::string printMessageText(PrintErrorCode code, int line = 0, int column = 0);

enum class JobState { Closed, Open, Abandoned };

// The one job of the print driver: its state and the pages placed so far.
class PrintDriver {
public:
    // The driver every component of the process uses unless it is given its own.
    static std::shared_ptr<PrintDriver> processDriver();

    JobState state() const { return m_state; }
    const PrintJob& job() const { return m_job; }

private:
    friend class PrintComponent;
    JobState m_state = JobState::Closed;
    PrintJob m_job;
};

// The host's printer configuration; the printer dialog may change it.
struct PrinterSetup {
    PrinterModel model = PrinterModel::EscP9Pin;
    CodePage codePage = CodePage::Pc850;
    std::string printerName;            // spooler queue; empty for the spooler's default
    std::string port = "/dev/usb/lp0";  // device written when the spooler is off
    std::string printFile;  // when set, the job is written into this file instead of printed
    int copies = 1;
    int firstPage = 1;
    int lastPage = 0;  // 0: up to the last page
};

// What the printer dialog shows and answers.
struct PrinterChoice {
    PrinterSetup setup;
    bool preview = false;
};

struct PreviewOptions {
    bool Preview = false;  // show the job in the preview window instead of printing it
};

class PrintComponent {
public:
    using ErrorHandler = std::function<void(const PrintMessage&)>;
    using ErrorBox = std::function<void(const std::string& text)>;
    // Returns the user's choice, or nothing when the user cancels.
    using PrinterDialog = std::function<std::optional<PrinterChoice>(const PrinterChoice&)>;
    // Shows the job and returns when the preview window is closed.
    using PreviewHandler = std::function<void(const PrintJob&)>;

    PrintComponent();
    explicit PrintComponent(std::shared_ptr<PrintDriver> driver);

    // ABRIR: a new job of one empty page on the grid as set now.
    void Abrir();
    // IMP: places `text` (UTF-8) from (line, column) in the default style. An empty text
    // places nothing.
    void Imp(int line, int column, std::string_view text);
    // IMPF: as Imp with style bits (see print_job.h).
    void ImpF(int line, int column, std::string_view text, unsigned styleBits);
    // NOVA PÁGINA: later texts go to a new page.
    void NovaPagina();
    // SETUP: the printer dialog; cancelling it abandons the job. Without a dialog the choices
    // stay as they are.
    void Setup();
    // FECHAR: ends the job; previews or prints it. Empty pages at the end are left out.
    void Fechar();
    // ABORTAR: drops the open job without printing.
    void Abortar();

    // Settings; the grid ones take effect at the next Abrir. Invalid values throw
    // std::invalid_argument.
    int FonteTamanhoPadrao() const { return m_grid.defaultPitchCode; }
    void setFonteTamanhoPadrao(int code);
    int TamanhoQteColunas() const { return m_grid.columns; }
    void setTamanhoQteColunas(int columns);
    int TamanhoQteLinhas() const { return m_grid.lines; }
    void setTamanhoQteLinhas(int lines);
    int TamanhoQteLPP() const { return m_grid.lineSpacingCode; }
    void setTamanhoQteLPP(int code);
    bool UsaGerenciadorImpr() const { return m_usaGerenciadorImpr; }
    void setUsaGerenciadorImpr(bool on) { m_usaGerenciadorImpr = on; }
    PreviewOptions& OpcoesPreview() { return m_opcoesPreview; }
    const PreviewOptions& OpcoesPreview() const { return m_opcoesPreview; }
    std::int64_t Tag() const { return m_tag; }
    void setTag(std::int64_t tag) { m_tag = tag; }

    const PrinterSetup& printerSetup() const { return m_printerSetup; }
    void setPrinterSetup(PrinterSetup setup);

    void setErrorHandler(ErrorHandler handler) { m_errorHandler = std::move(handler); }
    void setErrorBox(ErrorBox box) { m_errorBox = std::move(box); }
    void setPrinterDialog(PrinterDialog dialog) { m_printerDialog = std::move(dialog); }
    void setPreviewHandler(PreviewHandler handler) { m_previewHandler = std::move(handler); }

    JobState jobState() const { return m_driver->state(); }
    // The open job as placed so far (empty when no job is open).
    const PrintJob& currentJob() const { return m_driver->job(); }
    // The last job Fechar ended through this component, whether printed or previewed.
    const std::optional<PrintJob>& lastJob() const { return m_lastJob; }

    // Prints a job as Fechar does: ESC/P for the printer model, the dialog's pages and
    // copies, into the print file, through the spooler or to the port. The preview's print
    // button uses it too. A failure throws PrintError (OutputFailed).
    void printJob(const PrintJob& job);

private:
    void place(int line, int column, std::string_view text, unsigned styleBits);
    void report(PrintErrorCode code, const std::string& text);

    std::shared_ptr<PrintDriver> m_driver;
    PageGrid m_grid;
    bool m_usaGerenciadorImpr = true;
    PreviewOptions m_opcoesPreview;
    std::int64_t m_tag = 0;
    PrinterSetup m_printerSetup;
    ErrorHandler m_errorHandler;
    ErrorBox m_errorBox;
    PrinterDialog m_printerDialog;
    PreviewHandler m_previewHandler;
    std::optional<PrintJob> m_lastJob;
};

}  // namespace nuvra::print
