// Tests of the ways a job leaves the component: straight to a port (a device), into a file the
// user chose, and to the print spooler. CUPS is not installed here, so a stand-in for its `lp`
// command, written by the test as a real executable script placed first on PATH, records the
// arguments and the standard input it was run with, or fails as the real command does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "print/escp.h"
#include "print/print_component.h"
#include "print/print_output.h"
#include "print_test_support.h"

namespace nuvra::print {
namespace {

using test::ComponentUnderTest;
using test::ScratchFolder;

// Puts a folder first on PATH for the life of the object.
class PathPrefix {
public:
    explicit PathPrefix(const std::filesystem::path& folder, bool replace = false) {
        const char* old = std::getenv("PATH");
        m_old = old != nullptr ? old : "";
        const std::string path = replace ? folder.string() : folder.string() + ":" + m_old;
        ::setenv("PATH", path.c_str(), 1);
    }
    ~PathPrefix() { ::setenv("PATH", m_old.c_str(), 1); }
    PathPrefix(const PathPrefix&) = delete;
    PathPrefix& operator=(const PathPrefix&) = delete;

private:
    std::string m_old;
};

// Writes the CUPS `lp` stand-in into `folder`: it records its arguments one a line and its
// standard input, then runs `tail` (shell text of the test's own making).
void writeCupsLpStandIn(const std::filesystem::path& folder, const std::string& tail) {
    const std::filesystem::path script = folder / "lp";
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "# Stand-in for the CUPS lp command, written by the print tests.\n"
        << "printf '%s\\n' \"$@\" > '" << (folder / "lp-args").string() << "'\n"
        << "cat > '" << (folder / "lp-stdin").string() << "'\n"
        << tail << "\n";
    out.close();
    ::chmod(script.c_str(), 0755);
}

std::vector<std::string> recordedArguments(const std::filesystem::path& folder) {
    std::ifstream in(folder / "lp-args");
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        args.push_back(line);
    }
    return args;
}

// A component that prints a one-page job at the first Fechar.
struct PrintingComponent : ComponentUnderTest {
    explicit PrintingComponent(bool spooler, PrinterSetup setup) {
        component.setUsaGerenciadorImpr(spooler);
        component.setPrinterSetup(std::move(setup));
        component.setTamanhoQteLinhas(10);
        component.setTamanhoQteColunas(40);
    }
    // The bytes the job renders to; Fechar throws when they did not reach their place.
    std::string print() {
        component.Abrir();
        component.Imp(2, 3, "Nota nº 42 — São João");
        component.Fechar();
        return renderEscP(*component.lastJob(), EscPOptions{component.printerSetup().model,
                                                            component.printerSetup().codePage});
    }
};

TEST(SpoolerOutputTest, RawJobGoesToLpWithItsArgumentsAndBytes) {
    ScratchFolder scratch;
    writeCupsLpStandIn(scratch.path(), "echo 'request id is Matricial-7 (1 file(s))'; exit 0");
    PathPrefix path(scratch.path());
    PrinterSetup setup;
    setup.printerName = "Matricial_Expedicao";
    setup.copies = 2;
    PrintingComponent printing(true, setup);
    const std::string expected = printing.print();
    EXPECT_TRUE(printing.messages.empty());
    EXPECT_EQ(recordedArguments(scratch.path()),
              (std::vector<std::string>{"-d", "Matricial_Expedicao", "-o", "raw"}));
    EXPECT_EQ(test::readFile(scratch.file("lp-stdin")), expected + expected);
}

TEST(SpoolerOutputTest, PrinterNameReachesLpAsOneArgumentNeverAsShellText) {
    ScratchFolder scratch;
    writeCupsLpStandIn(scratch.path(), "exit 0");
    PathPrefix path(scratch.path());
    // Each of these would create "marker" in the working folder if a shell read the name.
    const std::string safeName = "fila;touch${IFS}marker$(touch${IFS}marker)`touch${IFS}marker`";
    const std::filesystem::path marker = std::filesystem::current_path() / "marker";
    ASSERT_FALSE(std::filesystem::exists(marker));
    sendToSpooler(safeName, "abc");
    EXPECT_EQ(recordedArguments(scratch.path()),
              (std::vector<std::string>{"-d", safeName, "-o", "raw"}));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(SpoolerOutputTest, FailuresAreReportedWithTheirCause) {
    struct FailureCase {
        std::string name;
        std::string lpTail;  // empty: no lp at all
        std::string printer;
        std::string expectedPart;
    };
    const std::vector<FailureCase> cases{
        {"lp refuses", "echo 'lp: The printer or class does not exist.' >&2; exit 1", "nenhuma",
         "lp: The printer or class does not exist."},
        {"lp is not installed", "", "", "\"lp\" was not found on PATH"},
        {"lp killed", "kill -9 $$", "", "killed by signal 9"},
        {"name the spooler cannot have", "exit 0", "fila com espaço", "invalid printer name"},
        {"name with a slash", "exit 0", "../fila", "invalid printer name"},
    };
    for (const FailureCase& c : cases) {
        ScratchFolder scratch;
        if (!c.lpTail.empty()) {
            writeCupsLpStandIn(scratch.path(), c.lpTail);
        }
        // Only the scratch folder on PATH: no real lp can answer in place of the stand-in.
        PathPrefix path(scratch.path(), true);
        PrinterSetup setup;
        setup.printerName = c.printer;
        PrintingComponent printing(true, setup);
        // The failure belongs to Fechar itself, even with an error handler set: a handler
        // that only shows it would let the caller go on as if the page had printed.
        try {
            printing.print();
            ADD_FAILURE() << c.name << ": a job that did not reach the spooler counted as sent";
        } catch (const PrintError& e) {
            EXPECT_EQ(e.code(), PrintErrorCode::OutputFailed) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.expectedPart), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_TRUE(printing.messages.empty()) << c.name << ": " << printing.messages.front();
        EXPECT_EQ(printing.component.jobState(), JobState::Closed) << c.name;
    }
}

TEST(SpoolerOutputTest, LpThatStopsReadingEarlyDoesNotKillTheHost) {
    ScratchFolder scratch;
    const std::filesystem::path script = scratch.file("lp");
    {
        std::ofstream out(script);
        out << "#!/bin/sh\n# Stand-in for the CUPS lp command: exits without reading the job.\n"
            << "exit 0\n";
    }
    ::chmod(script.c_str(), 0755);
    PathPrefix path(scratch.path(), true);
    const std::string big(8 * 1024 * 1024, 'x');
    try {
        sendToSpooler("", big);
        FAIL() << "a job the spooler did not take was reported as sent";
    } catch (const PrintOutputError& e) {
        EXPECT_NE(std::string(e.what()).find("did not take the whole job"), std::string::npos)
            << e.what();
    }
}

TEST(PortOutputTest, SpoolerOffWritesStraightToTheDevice) {
    // /dev/null is a character device as a printer port is: taken as it is.
    PrinterSetup setup;
    setup.port = "/dev/null";
    PrintingComponent printing(false, setup);
    printing.print();
    EXPECT_TRUE(printing.messages.empty());
}

TEST(PortOutputTest, AMissingOrWrongPortIsAnErrorAndNothingIsCreated) {
    struct PortCase {
        const char* name;
        std::string port;
        bool makeRegularFile;
        std::string expectedPart;
    };
    ScratchFolder scratch;
    const std::vector<PortCase> cases{
        {"device not there", scratch.file("lp0").string(), false, "does not exist"},
        {"folder not there", scratch.file("no-such-folder/lpt1").string(), false, "does not exist"},
        {"a plain file", scratch.file("lpt1.prn").string(), true, "is not a printer device"},
        {"a folder", scratch.path().string(), false, "Is a directory"},
        {"none configured", "", false, "no printer port"},
    };
    for (const PortCase& c : cases) {
        const std::string stale = "an older job that must stay as it was";
        if (c.makeRegularFile) {
            std::ofstream(c.port) << stale;
        }
        PrinterSetup setup;
        setup.port = c.port;
        PrintingComponent printing(false, setup);
        try {
            printing.print();
            ADD_FAILURE() << c.name << ": printed";
        } catch (const PrintError& e) {
            EXPECT_EQ(e.code(), PrintErrorCode::OutputFailed) << c.name;
            EXPECT_NE(std::string(e.what()).find(c.expectedPart), std::string::npos)
                << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.port), std::string::npos) << c.name;
        }
        if (c.makeRegularFile) {
            EXPECT_EQ(test::readFile(c.port), stale) << c.name;
        } else if (!c.port.empty() && c.port != scratch.path().string()) {
            EXPECT_FALSE(std::filesystem::exists(c.port)) << c.name << ": the port was created";
        }
        EXPECT_EQ(printing.component.jobState(), JobState::Closed) << c.name;
    }
}

TEST(PortOutputTest, PrintingToAFileIsItsOwnChoiceAndReplacesTheFile) {
    ScratchFolder scratch;
    PrinterSetup setup;
    setup.port = scratch.file("lp0").string();  // missing, and not used
    setup.printFile = scratch.file("nota.prn").string();
    {
        std::ofstream stale(setup.printFile);
        stale << "an older job that must not remain in front of the new one";
    }
    // The file wins over the spooler as over the port.
    for (const bool spooler : {false, true}) {
        PrintingComponent printing(spooler, setup);
        const std::string expected = printing.print();
        EXPECT_EQ(test::readFile(setup.printFile), expected);
        EXPECT_NE(expected.find("n\xa7 42 ? S\xc6o Jo\xc6o"), std::string::npos);  // PC850
    }
    EXPECT_FALSE(std::filesystem::exists(setup.port));
}

}  // namespace
}  // namespace nuvra::print
