// The tape's correction forms on the command line where they fail or read
// files: refusals say why with status 1 and change nothing, and --open
// starts from a saved tape or refuses a file the program did not write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"

namespace tavrel {
namespace {

using clitest::CliRun;
using clitest::runCli;
namespace fs = std::filesystem;

// keys is one more argument given after a finished 5+3=. err is a fragment that only has to appear
// somewhere in standard error, so the rest of the message may vary.
struct RefusalCase {
    const char* name;
    const char* keys;
    const char* err;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class EditRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(EditRefused, SaysWhyWithStatusOneAndKeepsTheTape) {
    const CliRun r = runCli({"--tape", "--now=2026-12-11T14:05:09", "5+3=", GetParam().keys});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(GetParam().err), std::string::npos) << r.err;
    // The first three entry lines must still print unchanged, which shows the refused form left
    // the tape as it was.
    EXPECT_NE(r.out.find("5.0     +\n3.0     =\n8.0     \u25CA\n"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, EditRefused,
    ::testing::Values(RefusalCase{"NotAValue", "{edit=4:5'x'}", "\"5'x'\" is not a value."},
                      RefusalCase{"ResultLine", "{edit=6:1}",
                                  "There is no entry to edit on line 6."},
                      RefusalCase{"NoSuchLine", "{edit=40:1}", "no tape line 40"},
                      RefusalCase{"NoColon", "{edit=4}", "no tape line 4"},
                      RefusalCase{"NoteOnAStamp", "{note=1:x}", "Only a value line takes a note."},
                      RefusalCase{"FunctionUsesTheResult", "{x^2}{edit=4:1}",
                                  "line 8 (x^2) uses a value this edit changes"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name joins the process id and the test's name, so parallel runs and the two tests never
// share a file. TearDown deletes the file after each test.
struct OpenFile : ::testing::Test {
    fs::path file = fs::temp_directory_path() /
                    ("tavrel-cli-open-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv");
    void TearDown() override { fs::remove(file); }
};

TEST_F(OpenFile, StartsFromASavedCsvAndEditsIt) {
    {
        const CliRun saved =
            runCli({"--csv", "--now=2026-12-11T14:05:09", "2'+3'=", "{note=4:north wall}"});
        ASSERT_EQ(saved.status, 0);
        // The inner block closes the ofstream, which flushes the file before the next run reads
        // it.
        std::ofstream(file) << saved.out;
    }
    const CliRun r = runCli({"--open=" + file.string(), "--tape", "{edit=5:4'}", "+1'="});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "6.0'\n7.0'\n"
              "Fri, Dec 11, 2026\n2:05:09 pm\n------------------\n"
              "2.0'     +  north wall\n4.0'     =\n6.0'     \u25CA\n\n"
              "6.0'     +\n1.0'     =\n7.0'     \u25CA\n\n");
}

TEST_F(OpenFile, RefusesAFileItDidNotWrite) {
    std::ofstream(file) << "date,time,value,tag,number,unit\n2026-12-11,14:05:09,5.0,+,5.0,\n"
                        << "not,a,row\n";
    const CliRun r = runCli({"--open=" + file.string(), "5+3="});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The message shows only the file name, not its folder.
    EXPECT_EQ(r.err, "tavrel-cli: " + file.filename().string() +
                         ": This is not a tape tavrel wrote: line 3 cannot be read.\n");
    // Appending ".none" names a file that the test never creates, so opening it fails.
    const CliRun missing = runCli({"--open=" + (file.string() + ".none"), "5+3="});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("The tape cannot be opened"), std::string::npos);
}

}  // namespace
}  // namespace tavrel
