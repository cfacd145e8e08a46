// What a plant's user waits for when one invoice is printed from the command
// line: the whole `nuvra-host print --output page.pdf` process (start, plug-in
// load, connection, layout, PDF written, invoice marked) for one invoice of
// each single-page layout, against `nuvra-db sql` running one trivial
// statement on the same demo installation, which is the floor any process
// that opens the database pays. The ratio layout / floor is what the layout
// itself adds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Each layout with the demo invoice its golden page prints (company 3's
// layout is reached through the reference export; Lumarck dispatches
// company 4's invoice to the Quedril form).
struct Layout {
    const char* exportName;
    int invoice;
};
constexpr Layout kLayouts[] = {
    {"ex_ImprimeNotaEntradaGelmit", 6},
    {"ex_ImprimeNotaEntradaGelmit", 4},
    {"ex_imprime_nota_entrada_jostreva", 1},
    {"ex_ImpressaoNotaEntradaWolbera", 1},
    {"ex_imprime_nota_entrada_dastrel", 6},
    {"ex_imprime_nota_entrada_kelbranoCP", 6},
    {"ex_imprime_nota_entrada_lumarck", 57},
    {"ex_imprime_nota_entrada_lumarck_quedril", 60},
    {"ex_imprime_nota_entrada_lumarck_ostreni", 61},
};

int run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// One demo installation for the whole program, in a folder of its own.
struct Plant {
    fs::path dir;
    fs::path db;
    Plant() {
        dir = fs::temp_directory_path() / ("nuvra-bench-print-" + std::to_string(getpid()));
        fs::create_directories(dir);
        db = dir / "plant.db";
        setenv("NUVRA_PASSWORD", "bench", 1);
        setenv("NUVRA_ROLE_PASSWORD", "BENCHROLE", 1);
        setenv("NUVRA_DEMO_PASSWORD", "benchdemo", 1);
        setenv("NUVRA_PLUGIN", NUVRA_PLUGIN_PATH, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (run({NUVRA_DB_BIN, "create", db.string(), "--replace", "--demo"}) != 0)
            throw std::runtime_error("nuvra-db create failed");
    }
    ~Plant() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

Plant& plant() {
    static Plant p;
    return p;
}

void BM_TrivialStatement(benchmark::State& state) {
    const auto& p = plant();
    for (auto _ : state) {
        if (run({NUVRA_DB_BIN, "sql", p.db.string(), "-e", "SELECT 1 FROM DUAL"}) != 0) {
            state.SkipWithError("nuvra-db sql failed");
            break;
        }
    }
}
BENCHMARK(BM_TrivialStatement)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PrintToPdf(benchmark::State& state) {
    const auto& p = plant();
    const Layout& layout = kLayouts[state.range(0)];
    state.SetLabel(std::string(layout.exportName) + " invoice " + std::to_string(layout.invoice));
    const std::string out = (p.dir / "page.pdf").string();
    for (auto _ : state) {
        if (run({NUVRA_HOST_BIN, "print", "--db", p.db.string(), "--invoice",
                 std::to_string(layout.invoice), "--export", layout.exportName, "--output", out}) !=
            0) {
            state.SkipWithError("nuvra-host print failed");
            break;
        }
    }
}
BENCHMARK(BM_PrintToPdf)
    ->DenseRange(0, std::size(kLayouts) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
