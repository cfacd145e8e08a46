// nuvra-host print: prints one incoming invoice without the main window, through the same
// plug-in export the invoice screen calls, with a print component the host makes and lends.
//
//   nuvra-host print --invoice KEY [--export NAME] [--output FILE.txt|.pdf|.png|.escp]
//                    [--preview] [--printer QUEUE] [--port DEVICE] [--carrier ID]
//                    [--property ID] [host options]
//
// --export names the plant's print export (<nuvra/print_exports.h>); without it the
// installation setting invoice_export decides, and without that the reference form. --output
// writes the job to the file (format by extension) instead of printing it; without it the job
// goes to the spooler queue or the port device, as the layout asks. --preview shows the
// preview window (it needs a display). The export is lent the invoice's row as the invoice
// screen lends it: --carrier stands for the carrier chosen on the screen, which the forms
// addressed to a client print for an invoice without a carrier of its own
// (SEQUENCIAL_TRANSPORTADORA of NUVRA_VEN.TRANSPORTADORA); --property for the rural property
// chosen on the screen (ID_PROPRIEDADE_RURAL of NUVRA_COOP.PROPRIEDADE_RURAL), whose address
// the Rambeco forms print. The host options are those of the main program.
//
// A refusal of the module (a form too small for the invoice) is printed on standard error
// and nothing is written; a job that did not reach the printer leaves the invoice unmarked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/print_component.h"
#include "print/print_job.h"

namespace nuvra::hostapp {

enum class OutputFormat { TextGrid, Pdf, Png, EscP };

struct PrintCommandOptions {
    double invoice = 0;
    std::optional<std::string> exportName;
    std::optional<std::filesystem::path> output;
    OutputFormat format = OutputFormat::TextGrid;
    bool preview = false;
    std::optional<std::string> printer;
    std::optional<std::string> port;
    std::optional<std::int64_t> carrier;
    std::optional<std::int64_t> property;
};

// Takes the print options out of `args` and leaves the host's own options there. Throws
// std::invalid_argument for a missing or bad value.
PrintCommandOptions takePrintOptions(std::vector<std::string>& args);

// Writes `job` to `path` in `format`; a PNG holds one page, so further pages go to
// "<name>-2.png", "<name>-3.png"... Throws std::runtime_error when a file cannot be written.
void writeJob(const print::PrintJob& job, const print::PrinterSetup& setup, OutputFormat format,
              const std::filesystem::path& path);

// The whole subcommand; `args` are the arguments after "print". Returns the exit status:
// 0 printed, 1 refused or failed (the message on standard error), 2 bad arguments.
int runPrintCommand(int& argc, char** argv, std::vector<std::string> args);

}  // namespace nuvra::hostapp
