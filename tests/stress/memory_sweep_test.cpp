// Exhausted memory everywhere: a fixed tour through every window, view, dialog and tool runs
// once per memory budget, from 0 up to the tour's peak, with a budget just below and one at
// every allocation's need; and once per allocation with that allocation made to fail. Each run
// completes or ends with exactly the memory message and status 99, within its time bound,
// leaving KIV.CFG as it was or as one of the tour's complete saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/stress/stress_run.h"

namespace {
// Every window, view, dialog and tool, each left again, then the menu bar's Quit.
const char Tour[] =
    "F1 Esc S-F1 Esc F2 Esc F3 Esc Enter Esc F4 Esc "           // windows
    "F5 Esc F5 Enter Down Down Enter F5 Down Enter u u Enter "  // search: each kind
    "F5 Down Down Enter 1 1 Esc "
    "F6 Enter Down Enter 8 F2 End Enter F1 Esc F4 Down Enter c Enter "  // calculator: terms,
    "Right Enter Enter F3 F2 Enter Esc "                                // help, search, clear
    "F7 Enter Esc F7 Down Down Down Enter Esc F7 Esc "                  // states
    "F8 Down Down Enter Esc F8 r Esc "                                  // families
    "F9 Enter Down Down Enter Down Down Down Down Down Enter "          // display lines, saved
    "F9 Down Enter F3 Up Enter F1 Esc F10 Esc Esc F9 Esc "              // card, preview, saved
    "Menu Down Esc Right Down Esc Right Down Esc Right Esc "            // the pull-downs
    "Menu e Down Enter Esc Menu t f Esc Menu h a Esc "                  // items by hot letter
    "Menu Down Left Left Esc Esc Menu Right Right Down Esc Esc Menu q";
// A hand-edited file, so that start-up reads more than the thirteen lines of a save.
const char StartFile[] =
    "; set by hand\r\n[Dlines]\r\n DLINE1 = 1\r\nDLINE2=4 ; boiling point\r\n\r\n[Dcard]\r\n"
    "LINE1=1\r\nLINE2=2\r\nLINE3=3\r\nLINE4=0x4\r\nLINE5=5\r\nLINE6=6\r\nLINE7=7\r\nLINE8=8\r\n"
    "LINE9=9\r\n";
const char MemoryMessage[] = "Fatal error: PalMemFail: Out of memory !\n";

struct Allocation {
    std::size_t inUse;  // bytes in use just before it
    std::size_t size;
    std::size_t Need() const { return inUse + size; }  // the least budget that grants it
};

// The tour as a full budget runs it, through the logging runner.
struct TourFacts {
    std::vector<Allocation> allocations;
    std::size_t peak = 0;
    std::vector<std::string> saves;  // the file after each save of the tour, in order
    std::string failure;             // why the facts could not be gathered
};

// The eleven values of each save, from the ConfigSetInt lines that precede a ConfigWrite.
std::vector<std::string> SavesInTrace(const std::string &trace, bool onlyCompleted) {
    std::vector<std::string> saves;
    std::vector<int> values;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ConfigNew ", 0) == 0) values.clear();
        if (line.rfind("ConfigSetInt ", 0) == 0)
            values.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
        if (line.rfind("ConfigWrite ", 0) == 0 && (!onlyCompleted || line.ends_with(" = 1")))
            saves.push_back(ThirteenLineSave(values));
    }
    return saves;
}

const TourFacts &Facts() {
    static const TourFacts facts = [] {
        TourFacts result;
        ScratchFolder scratch;
        WriteWholeFile(scratch.path + "/KIV.CFG", StartFile);
        BoundedOptions options;
        options.program = KIV_ALLOC_RUNNER;
        options.arguments = {"--keys", Tour, "--trace", scratch.path + "/trace.txt"};
        options.folder = scratch.path;
        options.seconds = 60 * SlowdownFactor();
        options.environment = {"KIV_ALLOC_LOG=" + scratch.path + "/allocations.txt"};
        BoundedRun run = RunBounded(options);
        if (run.status != 0) result.failure = "the tour itself failed: " + run.Describe();
        std::istringstream log(ReadWholeFile(scratch.path + "/allocations.txt"));
        for (Allocation a; log >> a.inUse >> a.size;) {
            result.allocations.push_back(a);
            result.peak = std::max(result.peak, a.Need());
        }
        result.saves = SavesInTrace(ReadWholeFile(scratch.path + "/trace.txt"), true);
        if (result.saves.size() != 2) result.failure += " the tour should save twice";
        if (ReadWholeFile(scratch.path + "/KIV.CFG") !=
            (result.saves.empty() ? "" : result.saves.back()))
            result.failure += " the tour's file is not its last save";
        return result;
    }();
    return facts;
}

// One run of the sweep: its own folder with the start file, its own trace.
struct SweepRun {
    std::string label;  // "budget 1234" or "allocation 56"
    bool completes;     // what this run must do
    std::string folder;
    std::string trace;
};

// Empty when the run behaved; otherwise what went wrong.
std::string Judge(const SweepRun &sweep, const BoundedRun &run) {
    std::string problem;
    if (run.timedOut || run.signal != 0) {
        problem = run.Describe();
    } else if (sweep.completes && (run.status != 0 || !run.err.empty())) {
        problem = "should complete: " + run.Describe();
    } else if (!sweep.completes && (run.status != 99 || run.err != MemoryMessage)) {
        problem = "should end with the memory message: " + run.Describe();
    }
    // The file is the start file or the last save this run completed, and nothing lies beside it.
    std::vector<std::string> done = SavesInTrace(ReadWholeFile(sweep.trace), true);
    std::string expected = done.empty() ? StartFile : done.back();
    std::string file = ReadWholeFile(sweep.folder + "/KIV.CFG");
    if (file != expected) problem += " KIV.CFG is damaged or not the last save";
    if (file != StartFile && !IsThirteenLineSave(file)) problem += " KIV.CFG is no valid save";
    if (FolderListing(sweep.folder) != std::vector<std::string>{"KIV.CFG"})
        problem += " files were left beside KIV.CFG";
    return problem.empty() ? "" : sweep.label + ": " + problem;
}

struct SweepFigures {
    std::size_t runs = 0, completed = 0, outOfMemory = 0;
    std::vector<std::string> problems;
};

SweepFigures RunSweep(const std::vector<SweepRun> &sweeps,
                      const std::vector<BoundedOptions> &options) {
    std::vector<BoundedRun> runs = RunAllBounded(options);
    SweepFigures figures;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ++figures.runs;
        if (runs[i].status == 0) ++figures.completed;
        if (runs[i].status == 99) ++figures.outOfMemory;
        if (std::string problem = Judge(sweeps[i], runs[i]); !problem.empty())
            figures.problems.push_back(problem);
    }
    return figures;
}

std::string FirstProblems(const std::vector<std::string> &problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < 20; ++i)
        text += "\n  " + problems[i];
    return text;
}

// Prepares one run in a folder of its own under `root`.
SweepRun PrepareRun(const std::string &root, const std::string &label, bool completes,
                    std::size_t number) {
    SweepRun sweep = {label, completes, root + "/run-" + std::to_string(number),
                      root + "/trace-" + std::to_string(number) + ".txt"};
    std::filesystem::create_directory(sweep.folder);
    WriteWholeFile(sweep.folder + "/KIV.CFG", StartFile);
    return sweep;
}

BoundedOptions OptionsFor(const SweepRun &sweep, const std::string &program,
                          std::vector<std::string> extra) {
    BoundedOptions options;
    options.program = program;
    options.arguments = {"--keys", Tour, "--trace", sweep.trace};
    options.arguments.insert(options.arguments.end(), extra.begin(), extra.end());
    options.folder = sweep.folder;
    options.seconds = 30 * SlowdownFactor();
    return options;
}

TEST(MemorySweep, EveryBudgetUpToThePeakCompletesOrEndsWithTheMemoryMessage) {
    const TourFacts &facts = Facts();
    ASSERT_EQ(facts.failure, "");
    ASSERT_FALSE(facts.allocations.empty());
    // 0, and for every allocation the budget one byte short of its need and the need itself.
    std::set<std::size_t> budgets = {0, facts.peak};
    for (const Allocation &a : facts.allocations) {
        budgets.insert(a.Need() - 1);
        budgets.insert(a.Need());
    }
    ScratchFolder scratch;
    std::vector<SweepRun> sweeps;
    std::vector<BoundedOptions> options;
    for (std::size_t budget : budgets) {
        sweeps.push_back(PrepareRun(scratch.path, "budget " + std::to_string(budget),
                                    budget >= facts.peak, sweeps.size()));
        options.push_back(OptionsFor(sweeps.back(), "", {"--heap", std::to_string(budget)}));
    }
    SweepFigures figures = RunSweep(sweeps, options);
    EXPECT_TRUE(figures.problems.empty())
        << figures.problems.size() << " runs misbehaved:" << FirstProblems(figures.problems);
    EXPECT_EQ(figures.completed, std::size_t(std::count_if(sweeps.begin(), sweeps.end(),
                                                           [](auto &s) { return s.completes; })));
    std::printf(
        "memory sweep: tour of %zu allocations, peak %zu bytes; %zu budgets from 0 to %zu: "
        "%zu completed, %zu out of memory, %zu other\n",
        facts.allocations.size(), facts.peak, figures.runs, facts.peak, figures.completed,
        figures.outOfMemory, figures.problems.size());
    RecordProperty("allocations", std::to_string(facts.allocations.size()));
    RecordProperty("peak_bytes", std::to_string(facts.peak));
    RecordProperty("budgets_tried", std::to_string(figures.runs));
    RecordProperty("completed", std::to_string(figures.completed));
    RecordProperty("out_of_memory", std::to_string(figures.outOfMemory));
}

// A budget can only make an allocation fail first when it needs more than every one before it;
// failing each allocation in turn reaches the others too, wherever they stand in the tour.
TEST(MemorySweep, EachAllocationOfTheTourCanFailCleanly) {
    const TourFacts &facts = Facts();
    ASSERT_EQ(facts.failure, "");
    ScratchFolder scratch;
    std::vector<SweepRun> sweeps;
    std::vector<BoundedOptions> options;
    for (std::size_t n = 1; n <= facts.allocations.size(); ++n) {
        sweeps.push_back(PrepareRun(scratch.path, "allocation " + std::to_string(n), false, n));
        options.push_back(OptionsFor(sweeps.back(), KIV_ALLOC_RUNNER, {}));
        options.back().environment = {"KIV_FAIL_AT=" + std::to_string(n)};
    }
    SweepFigures figures = RunSweep(sweeps, options);
    EXPECT_TRUE(figures.problems.empty())
        << figures.problems.size() << " runs misbehaved:" << FirstProblems(figures.problems);
    std::printf(
        "allocation failures: %zu runs, each allocation failed once: %zu out of memory, "
        "%zu other\n",
        figures.runs, figures.outOfMemory, figures.problems.size());
    RecordProperty("allocation_failures_tried", std::to_string(figures.runs));
}
}  // namespace
