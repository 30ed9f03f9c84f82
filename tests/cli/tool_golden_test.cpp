// Golden transcripts of the tool command: results on standard output, one
// line per failure on standard error with status 1.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// status stays -1 when the program could not be started or did not exit normally.
struct ToolRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Wraps an argument in single quotes for the shell. Each ' inside becomes '\'' (close quote,
// escaped quote, reopen), so 4'8" reaches the program as one unchanged argument. For example, 3'
// becomes '3'\'''.
std::string quote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ToolRun runTool(const std::vector<std::string>& args) {
    // One file per process: ctest may run the cases side by side.
    const std::string errFile =
        ::testing::TempDir() + "tool_golden_stderr_" + std::to_string(getpid()) + ".txt";
    // TAVREL_CLI is a macro that expands to the command which starts the program.
    std::string cmd = TAVREL_CLI;
    for (const auto& a : args) cmd += " " + quote(a);
    // popen reads only standard output, so standard error is sent to the temporary file and read
    // back afterwards.
    cmd += " 2>" + quote(errFile);
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    // If the shell cannot be started, the empty result with status -1 fails every later check.
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int raw = pclose(p);
    // pclose returns a wait status. Only a normal exit gives a code; a run ended by a signal is
    // recorded as -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The error file is read only after pclose has waited for the program, so it is complete.
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    std::remove(errFile.c_str());
    return r;
}

// One tool case: arguments, exact standard output, exact standard error and exit status.
struct ToolGolden {
    const char* name;
    std::vector<std::string> args;
    const char* out;
    const char* err;
    int status;
};

void PrintTo(const ToolGolden& g, std::ostream* os) {
    *os << g.name;
}

class ToolTranscripts : public ::testing::TestWithParam<ToolGolden> {};

// All three must match exactly. The failing cases expect empty standard output, so nothing may be
// printed before the error.
TEST_P(ToolTranscripts, PrintExactly) {
    const ToolRun r = runTool(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, GetParam().err);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cli, ToolTranscripts,
    ::testing::Values(
        ToolGolden{"StairsWithCodeCheck", {"--tool=stairs", "rise=4'8\"", "run=5'9\""},
                   "risers: 7\nriser: 0'-8\"\ntreads: 6\ntread: 0'-11 1/2\"\nstringer: 7'-0 1/16\"\n"
                   "incline: 34.82\u00B0\nopening: 10'-9 3/8\"\noverunder: 0'-0\"\n"
                   "broken: riser 0'-8\" is over 0'-7 3/4\" (IRC R311.7.5.1)\n"
                   "passed: tread 0'-11 1/2\" is at least 0'-10\" (IRC R311.7.5.2)\n"
                   "passed: no nosing needed, tread 0'-11 1/2\" is at least 0'-11\" (IRC R311.7.5.3)\n"
                   "passed: headroom 6'-8\" is at least 6'-8\" (IRC R311.7.2)\n"
                   "no riser count complies with the run of 5'-9\"; the shortest run that does is 5'-10\", "
                   "with 8 risers of 0'-7\" and 7 treads of 0'-10\"\n",
                   "", 0},
        ToolGolden{"StairsUnderDin", {"--tool=stairs", "rise=2800m", "run=3900m", "code=DIN", "width=800m"},
                   "risers: 16\nriser: 175.0m\ntreads: 15\ntread: 260.0m\nstringer: 4701.1m\n"
                   "incline: 33.94\u00B0\nopening: 3417.1m\noverunder: 0.0m\n"
                   "passed: riser 175.0m is within 140.0m to 200.0m (DIN 18065 Table 1)\n"
                   "passed: tread 260.0m is within 230.0m to 370.0m (DIN 18065 Table 1)\n"
                   "passed: headroom 2050.0m is at least 2000.0m (DIN 18065 6.4)\n"
                   "passed: width 800.0m is at least 800.0m (DIN 18065 Table 1)\n",
                   "", 0},
        ToolGolden{"LayoutByCountWithMarks", {"--tool=layout", "span=4'", "width=1.5", "count=3"},
                   "count: 3\ngap: 0'-10 7/8\"\noc: 1'-0 3/8\"\n"
                   "centres: 0'-11 5/8\", 2'-0\", 3'-0 3/8\"\n"
                   "edges: 0'-10 7/8\", 1'-11 1/4\", 2'-11 5/8\"\n", "", 0},
        ToolGolden{"CrownFieldsAndResultsDescribed", {"--tool=crown", "--help"},
                   "crown: Crown molding\nfields:\n"
                   "  spring: Spring angle (angle in degrees), default 38\n"
                   "  corner: Wall corner angle (angle in degrees), default 90\n"
                   "  sides: Or sides of the polygon (whole number), optional\n"
                   "results:\n  corner: Wall corner\n  miter: Miter, saw scale (from square)\n"
                   "  bevel: Bevel, saw scale (from vertical)\n"
                   "  miterangle: Miter, protractor (to the fence)\n"
                   "  bevelangle: Bevel, protractor (to the table)\n", "", 0},
        ToolGolden{"HelpWithFieldsIsNoField", {"--tool=crown", "--help", "sides=6"}, "",
                   "tavrel-cli: expected FIELD=VALUE, not \"--help\"\n", 1},
        ToolGolden{"UnknownCode", {"--tool=stairs", "rise=8'", "code=ibc"}, "",
                   "tavrel-cli: code: takes irc, uk, din or none, not \"ibc\"\n", 1},
        ToolGolden{"LayoutTwoModes", {"--tool=layout", "span=4'", "count=2", "oc=16"}, "",
                   "tavrel-cli: oc: give only one of gap, count and oc\n", 1},
        ToolGolden{"CrownTwoSides", {"--tool=crown", "sides=2"}, "",
                   "tavrel-cli: sides: must be from 3 to 360 sides\n", 1},
        ToolGolden{"RafterFromTheSpan", {"--tool=rafter", "pitch=7", "span=28'"},
                   "run: 14'-0\"\nrise: 8'-2\"\nlength: 16'-2 1/2\"\nperfoot: 1'-1 7/8\"\n"
                   "angle: 30.26\u00B0\ncomplement: 59.74\u00B0\ntail: 0'-0\"\n", "", 0},
        ToolGolden{"HipJacksOnOneLine", {"--tool=hip", "pitch=7", "run=20'5\"", "spacing=16\"", "prec=64"},
                   "common: 23'-7 41/64\"\nhip: 31'-2 51/64\"\nangle: 22.42\u00B0\n"
                   "jacks: 22'-1 7/64\", 20'-6 19/32\", 19'-0 1/16\", 17'-5 35/64\", 15'-11 1/64\", "
                   "14'-4 1/2\", 12'-9 31/32\", 11'-3 29/64\", 9'-8 59/64\", 8'-2 13/32\", 6'-7 7/8\", "
                   "5'-1 23/64\", 3'-6 53/64\", 2'-0 5/16\", 0'-5 25/32\"\n", "", 0},
        ToolGolden{"ConcreteInYards", {"--tool=concrete", "length=48'", "width=26'", "depth=4"},
                   "volume: 416.00' cu\nyards: 15.41y cu\n", "", 0},
        ToolGolden{"CrownIgnoresFieldCase", {"--tool=CROWN", "Spring=45"},
                   "corner: 90.00\u00B0\nmiter: 35.26\u00B0\nbevel: 30.00\u00B0\n"
                   "miterangle: 54.74\u00B0\nbevelangle: 60.00\u00B0\n", "", 0},
        ToolGolden{"UnknownTool", {"--tool=ladder", "rise=8'"}, "",
                   "tavrel-cli: no tool \"ladder\" (see --tool=list)\n", 1},
        ToolGolden{"UnknownField", {"--tool=squareup", "length=3'", "diag=5'"}, "",
                   "tavrel-cli: squareup has no field \"diag\"\n", 1},
        ToolGolden{"UnreadableValue", {"--tool=squareup", "length=3'", "width=4x"}, "",
                   "tavrel-cli: width: cannot read \"4x\"\n", 1},
        ToolGolden{"NotFieldEqualsValue", {"--tool=squareup", "3'"}, "",
                   "tavrel-cli: expected FIELD=VALUE, not \"3'\"\n", 1},
        ToolGolden{"CommaSeparator", {"--decimal-separator=,", "--tool=squareup", "length=1,5M", "width=2M"},
                   "diagonal: 2,5M\n", "", 0},
        ToolGolden{"MissingField", {"--tool=arc", "span=96"}, "", "tavrel-cli: rise: missing\n", 1},
        ToolGolden{"DrawingAtAScaleNotOffered", {"--tool=squareup", "length=3'", "width=4'", "--svg=/nonexistent/s.svg", "--scale=1:30"}, "",
                   "tavrel-cli: no scale \"1:30\" (1:1, 1:10, 1:20, 1:50 or fit)\n", 1},
        ToolGolden{"ScaleWithoutDrawing", {"--tool=squareup", "length=3'", "width=4'", "--scale=1:20"}, "",
                   "tavrel-cli: --scale goes with --svg=PATH\n", 1},
        ToolGolden{"DrawingWithoutName", {"--tool=squareup", "length=3'", "width=4'", "--svg="}, "",
                   "tavrel-cli: --svg= needs a file name\n", 1},
        ToolGolden{"DrawingOfAListIsNone", {"--tool=list", "--svg=/nonexistent/s.svg"}, "",
                   "tavrel-cli: --tool=list takes no fields\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ToolList, NamesEveryToolWithItsFieldsAndDefaults) {
    // --tool=list takes no fields and must write nothing to standard error.
    const ToolRun r = runTool({"--tool=list"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Each line is looked for anywhere in the output. This checks that it is present, not where it
    // comes or what surrounds it. The rows show both the required fields and the defaults with
    // their metric alternatives.
    for (const char* line :
         {"stairs: Stairs\n", "  rise (length; a plain number is inches) required\n",
          "  riser (length; a plain number is inches) = 7 1/2\", 180m when metric\n",
          "  spacing (length; a plain number is inches) = 16\", 600m when metric\n",
          "crown: Crown molding\n", "  waste (percent) = 10\n", "layout: Layout\n",
          "  code (irc, uk, din or none) = irc, uk when metric\n",
          "  length (length; a plain number is feet) required\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// The drawing goes to its file and the results still to standard output;
// a failure writes no file at all.
TEST(ToolDrawing, WrittenBesideTheResults) {
    // The process id keeps side-by-side runs from writing the same drawing.
    const std::string file =
        ::testing::TempDir() + "tool_drawing_" + std::to_string(getpid()) + ".svg";
    // Removes any file left by an earlier run, so the checks below can only see what this run
    // wrote.
    std::remove(file.c_str());
    const std::vector<std::string> args{"--tool=stairs", "rise=4'8\"", "run=5'9\""};
    // The same stairs without a drawing gives the reference output for the drawn run.
    const ToolRun plain = runTool(args);
    std::vector<std::string> drawn = args;
    drawn.push_back("--svg=" + file);
    drawn.push_back("--scale=1:20");
    const ToolRun r = runTool(drawn);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Asking for a drawing must not change a byte of the results on standard output.
    EXPECT_EQ(r.out, plain.out);
    std::ifstream in(file);
    std::stringstream svg;
    svg << in.rdbuf();
    // rfind with position 0 can only match at the start, so this checks the file begins with the
    // XML declaration.
    EXPECT_EQ(svg.str().rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.str().find(">Scale 1:20<"), std::string::npos);
    // The label keeps "4'8\"" as it was typed, not the 4'-8" form the results use.
    EXPECT_NE(svg.str().find(">rise = 4'8\"<"), std::string::npos) << "the inputs as typed";
    std::remove(file.c_str());

    const std::string never =
        ::testing::TempDir() + "tool_drawing_never_" + std::to_string(getpid()) + ".svg";
    // rise=4x cannot be read, so the run fails before any drawing is due.
    const ToolRun bad = runTool({"--tool=stairs", "rise=4x", "--svg=" + never});
    EXPECT_EQ(bad.status, 1);
    // An ifstream that cannot open the path is not good, which shows the file was never created.
    EXPECT_FALSE(std::ifstream(never).good()) << "no file for a failed run";
}

TEST(ToolDrawing, UnwritablePlaceIsOneLineAndNoResults) {
    // The test depends on this folder not existing, so the write fails after the tool has worked.
    const ToolRun r =
        runTool({"--tool=squareup", "length=3'", "width=4'", "--svg=/nonexistent-folder/s.svg"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The single line must begin with the program's prefix and the path that failed.
    EXPECT_EQ(r.err.rfind("tavrel-cli: /nonexistent-folder/s.svg: ", 0), 0u) << r.err;
    // Exactly one newline means one line of error and no partial results.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

}  // namespace
