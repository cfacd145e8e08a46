// The print subcommand: options, the host's print component and where its job goes.
#include "print_command.h"

#include <QApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "host/installation_settings.h"
#include "host_options.h"
#include "host_session.h"
#include "invoice_hand_over.h"
#include "invoice_record.h"
#include "print/escp.h"
#include "print/qt/page_renderer.h"
#include "print/qt/print_preview_window.h"
#include "print/text_grid.h"

namespace nuvra::hostapp {

namespace {

OutputFormat formatOf(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (ext == ".txt") {
        return OutputFormat::TextGrid;
    }
    if (ext == ".pdf") {
        return OutputFormat::Pdf;
    }
    if (ext == ".png") {
        return OutputFormat::Png;
    }
    if (ext == ".escp" || ext == ".prn") {
        return OutputFormat::EscP;
    }
    throw std::invalid_argument("--output: extensão desconhecida em " + path.string() +
                                " (use .txt, .pdf, .png ou .escp)");
}

// An invoice key is written in plain decimal digits (a fraction after a
// point at most): no sign, blanks, exponent, hexadecimal or infinity, which
// the number parsers of the library would all take.
double invoiceKey(const std::string& text) {
    const auto digits = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
    double key = 0;
    const bool plain = !whole.empty() && !fraction.empty() &&
                       std::all_of(whole.begin(), whole.end(), digits) &&
                       std::all_of(fraction.begin(), fraction.end(), digits);
    if (plain) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (ec != std::errc() || end != text.data() + text.size()) {
            key = 0;
        }
    }
    if (!(key > 0) || !std::isfinite(key)) {
        throw std::invalid_argument("--invoice: chave de nota de entrada inválida: " + text);
    }
    return key;
}

// A register key: plain decimal digits, at least 1.
std::int64_t registerKey(const std::string& option, const std::string& text) {
    std::int64_t key = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (text.empty() || text[0] == '-' || text[0] == '+' || ec != std::errc() ||
        end != text.data() + text.size() || key < 1) {
        throw std::invalid_argument(option + ": código inválido: " + text);
    }
    return key;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
        throw std::runtime_error("Não foi possível gravar " + path.string());
    }
}

// Pixels per inch of a PNG page: fine enough to read the 20-cpi texts.
constexpr double kPngDotsPerInch = 150;

}  // namespace

PrintCommandOptions takePrintOptions(std::vector<std::string>& args) {
    PrintCommandOptions o;
    bool haveInvoice = false;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(args[i] + " precisa de um valor");
            }
            return args[++i];
        };
        if (args[i] == "--invoice") {
            o.invoice = invoiceKey(value());
            haveInvoice = true;
        } else if (args[i] == "--export") {
            o.exportName = value();
            if (!PluginLibrary::isPrintExport(*o.exportName)) {
                throw std::invalid_argument("--export: " + *o.exportName +
                                            " não é uma exportação de impressão de nota de "
                                            "entrada");
            }
        } else if (args[i] == "--output") {
            o.output = value();
            o.format = formatOf(*o.output);
        } else if (args[i] == "--preview") {
            o.preview = true;
        } else if (args[i] == "--printer") {
            o.printer = value();
        } else if (args[i] == "--port") {
            o.port = value();
        } else if (args[i] == "--carrier") {
            o.carrier = registerKey("--carrier", value());
        } else if (args[i] == "--property") {
            o.property = registerKey("--property", value());
        } else {
            rest.push_back(args[i]);
        }
    }
    if (!haveInvoice) {
        throw std::invalid_argument("print: informe a nota com --invoice CHAVE");
    }
    args = std::move(rest);
    return o;
}

void writeJob(const print::PrintJob& job, const print::PrinterSetup& setup, OutputFormat format,
              const std::filesystem::path& path) {
    switch (format) {
        case OutputFormat::TextGrid:
            writeBytes(path, print::renderTextGrid(job));
            return;
        case OutputFormat::EscP:
            writeBytes(path,
                       print::renderEscP(job, print::EscPOptions{setup.model, setup.codePage}));
            return;
        case OutputFormat::Pdf:
            print::qt::renderPdf(job, QString::fromStdString(path.string()));
            return;
        case OutputFormat::Png:
            for (std::size_t page = 0; page < job.pages.size(); ++page) {
                std::filesystem::path file = path;
                if (page > 0) {
                    file.replace_filename(path.stem().string() + "-" + std::to_string(page + 1) +
                                          path.extension().string());
                }
                print::qt::renderPng(job, page, kPngDotsPerInch,
                                     QString::fromStdString(file.string()));
            }
            return;
    }
}

int runPrintCommand(int& argc, char** argv, std::vector<std::string> args) {
    PrintCommandOptions print;
    HostOptions options;
    try {
        print = takePrintOptions(args);
        options = resolveHostOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "nuvra-host print: " << e.what() << "\n";
        return 2;
    }
    // Headless unless the preview window is asked for: the command runs where there is no
    // display (a server, a scheduled job).
    if (!print.preview && !std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nuvra-host"));
    try {
        if (options.password.empty()) {
            throw std::runtime_error("informe a senha (--password ou NUVRA_PASSWORD)");
        }
        auto session = std::make_unique<HostSession>(options);
        const ExportResult synced = session->sync();
        if (!synced.ok()) {
            throw std::runtime_error("DBSync: " + synced.error);
        }

        print::PrintComponent component;
        print::PrinterSetup setup = component.printerSetup();
        if (print.printer) {
            setup.printerName = *print.printer;
        }
        if (print.port) {
            setup.port = *print.port;
        }
        component.setPrinterSetup(setup);
        component.setErrorBox(
            [](const std::string& text) { std::cerr << "nuvra-host print: " << text << "\n"; });
        bool written = false;
        if (print.output || print.preview) {
            // The job reaches the file through the preview hook, so the layout runs exactly as
            // for a printer and the printer itself is never touched.
            component.OpcoesPreview().Preview = true;
            const auto output = print.output;
            const OutputFormat format = print.format;
            const bool window = print.preview;
            component.setPreviewHandler(
                [&component, &written, output, format, window](const print::PrintJob& job) {
                    if (output) {
                        writeJob(job, component.printerSetup(), format, *output);
                        written = true;
                    }
                    if (window) {
                        print::qt::PrintPreviewWindow preview(
                            job, [&component](const print::PrintJob& printed) {
                                component.printJob(printed);
                            });
                        preview.exec();
                    }
                });
        }

        const std::string exportName =
            print.exportName ? *print.exportName : host::loadInstallationSettings().invoiceExport;
        // No window to show the module's boxes in: their messages come here and go to stderr.
        bool told = false;
        struct Sink {
            bool* told;
            static void tell(void* context, const char* text) {
                *static_cast<Sink*>(context)->told = true;
                std::cerr << "nuvra-host print: " << text << "\n";
            }
        } sink{&told};
        session->plugin().setMessageSink(&Sink::tell, &sink);
        // What the invoice screen lends with the invoice: its row, the connection it was read
        // on, and the choices made on the screen.
        InvoiceRecord record(session->connection(), print.invoice);
        if (print.carrier) {
            record.setShownValue("SEQUENCIAL_TRANSPORTADORA", *print.carrier);
        }
        InvoiceHandOver screen(record, session->connection(), print.property);
        const ExportResult result =
            session->printInvoice(exportName, component, print.invoice, screen.table());
        session->plugin().setMessageSink(nullptr, nullptr);
        if (result.status == NUVRA_STATUS_ERROR) {
            throw std::runtime_error(result.error);
        }
        if (result.status == NUVRA_STATUS_ABORTED) {
            // The silent end also follows a print handed to another company's layout; only a
            // job closed through the component and no message tells that one apart.
            if (told || !component.lastJob()) {
                if (!told) {
                    std::cerr << "nuvra-host print: a impressão foi interrompida\n";
                }
                return 1;
            }
        }
        if (print.output && !written) {
            throw std::runtime_error("a nota não gerou nenhuma página; " + print.output->string() +
                                     " não foi gravado");
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "nuvra-host print: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace nuvra::hostapp
