// The kept tape's file: what loading makes of what it finds, appends and
// clearing as the file sees them, the line limit, a folder that cannot be
// written, paths that are no tape (refused, never written), links, and
// several processes keeping one tape at once.
#include "tape/tape_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "tape/kept_tape.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

struct TempFolder : ::testing::Test {
    fs::path dir;
    fs::path file;
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        dir = fs::temp_directory_path() /
              ("tavrel-tape-store-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "tape.txt";
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string read() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

struct LoadCase {
    const char* name;
    std::optional<std::string> file;  // none: no file
    std::string tape;                 // what the tape shows
    std::string fileAfter;            // what the file holds once opened
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class Loading : public TempFolder, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, ShowsWholeTextLinesAndRepairsTheFile) {
    const LoadCase& c = GetParam();
    if (c.file) write(*c.file);
    TapeStore store(file);
    std::string tape = "stale";
    ASSERT_TRUE(store.open(tape)) << store.error();
    EXPECT_EQ(tape, c.tape);
    EXPECT_EQ(read(), c.fileAfter);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Files, Loading,
    ::testing::Values(
        LoadCase{"Missing", std::nullopt, "", ""}, LoadCase{"Empty", "", "", ""},
        LoadCase{"WholeLines", "2.0     +\n1.0     =\n3.0     \u25CA\n\n",
                 "2.0     +\r1.0     =\r3.0     \u25CA\r\r",
                 "2.0     +\n1.0     =\n3.0     \u25CA\n\n"},
        LoadCase{"CutInTheMiddleOfALine", "2.0     +\n3'-6 1/", "2.0     +\r", "2.0     +\n"},
        LoadCase{"AnyLineEnd", "a\r\nb\rc\n", "a\rb\rc\r", "a\r\nb\rc\n"},
        LoadCase{"ZeroFilledTailAfterACrash", "2.0     +\n\0\0\0\0\0\0"s, "2.0     +\r",
                 "2.0     +\n"},
        LoadCase{"Latin1ByteDropsThatLineOnly", "1.0     +\n2,5 \xB0     -\n2.0     =\n",
                 "1.0     +\r2.0     =\r", "1.0     +\n2,5 \xB0     -\n2.0     =\n"},
        LoadCase{"NotUtf8DropsThatLineOnly", "1.0     +\n\xC3(     -\n2.0     =\n",
                 "1.0     +\r2.0     =\r", "1.0     +\n\xC3(     -\n2.0     =\n"},
        LoadCase{"ControlCharacterDropsThatLineOnly", "1.0\x07     +\n3.0     =\n", "3.0     =\r",
                 "1.0\x07     +\n3.0     =\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TempFolder, KeepsOnlyTheNewestLinesAndRewritesBeside) {
    std::string many;
    const std::size_t total = TapeStore::kLimit + 5;
    for (std::size_t i = 0; i < total; ++i) many += std::to_string(i) + ".0     +\n";
    write(many);
    TapeStore store(file);
    std::string tape;
    ASSERT_TRUE(store.open(tape));
    EXPECT_EQ(std::count(tape.begin(), tape.end(), '\r'), static_cast<long>(TapeStore::kLimit));
    EXPECT_TRUE(tape.starts_with("5.0     +\r"));
    EXPECT_TRUE(tape.ends_with(std::to_string(total - 1) + ".0     +\r"));
    const std::string after = read();
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), static_cast<long>(TapeStore::kLimit));
    EXPECT_TRUE(after.starts_with("5.0     +\n"));
    EXPECT_FALSE(fs::exists(dir / "tape.txt.tmp"));
    // Appends follow the rewritten file, not the one it replaced.
    ASSERT_TRUE(store.append("x     =\r"));
    EXPECT_TRUE(read().ends_with(std::to_string(total - 1) + ".0     +\nx     =\n"));
}

TEST_F(TempFolder, AppendsLinesClearsAndRemoves) {
    write("old\n");
    TapeStore store(file);
    std::string tape;
    ASSERT_TRUE(store.open(tape));
    ASSERT_TRUE(store.append("1.0     +\r2.0     =\r3.0     \u25CA\r\r"));
    EXPECT_EQ(read(), "old\n1.0     +\n2.0     =\n3.0     \u25CA\n\n");
    ASSERT_TRUE(store.clear());
    EXPECT_EQ(read(), "");
    ASSERT_TRUE(store.append("------------------\r"));
    EXPECT_EQ(read(), "------------------\n");
    ASSERT_TRUE(store.replace("a\rb\r"));
    ASSERT_TRUE(store.append("c\r"));
    EXPECT_EQ(read(), "a\nb\nc\n");
    ASSERT_TRUE(store.remove());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(store.remove());  // already gone
}

TEST_F(TempFolder, CreatesItsFolder) {
    TapeStore store(dir / "share" / "tavrel" / "tape.txt");
    std::string tape;
    ASSERT_TRUE(store.open(tape)) << store.error();
    ASSERT_TRUE(store.append("1.0     +\r"));
    EXPECT_TRUE(fs::exists(dir / "share" / "tavrel" / "tape.txt"));
}

TEST_F(TempFolder, AFolderThatCannotBeWrittenSaysWhy) {
    // A plain file where the folder should be: no one, not even root, can
    // create a file inside it.
    write("not a folder");
    TapeStore store(file / "tape.txt");
    std::string tape = "stale";
    EXPECT_FALSE(store.open(tape));
    EXPECT_EQ(tape, "");
    EXPECT_NE(store.error().find((file / "tape.txt").string()), std::string::npos) << store.error();
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.append("1.0     +\r"));
}

// A surface in memory stands in for the window's text area.
TEST_F(TempFolder, KeptSurfaceShowsEveryLineAndReportsTheFirstFailureOnce) {
    MemoryTapeSurface shown;
    KeptTapeSurface kept(shown);
    std::vector<std::string> failures;
    kept.onFailure = [&](const std::string& reason) { failures.push_back(reason); };
    auto store = std::make_unique<TapeStore>(file);
    std::string saved;
    ASSERT_TRUE(store->open(saved));
    kept.keepIn(std::move(store));
    kept.showSaved("saved\r");
    kept.append("1.0     +\r");
    EXPECT_EQ(read(), "1.0     +\n");

    // The file's place becomes a folder: the next write fails.
    kept.store()->remove();
    fs::create_directory(file);
    kept.clearText();
    kept.append("2.0     +\r");
    kept.append("3.0     +\r");
    EXPECT_EQ(shown.text(), "2.0     +\r3.0     +\r");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(kept.store(), nullptr);
}

// Paths that are no tape: opened without blocking, refused with a reason,
// and never written, removed or replaced.
struct RefusedCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusing : public TempFolder, public ::testing::WithParamInterface<RefusedCase> {};

std::string contentsOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(Refusing, APathThatIsNoTapeIsLeftAsItIs) {
    GetParam().make(file);
    const bool regular = fs::is_regular_file(file);
    const std::string before = regular ? contentsOf(file) : "";
    TapeStore store(file);
    std::string tape = "stale";
    EXPECT_FALSE(store.open(tape));  // a FIFO would block here for ever
    EXPECT_EQ(tape, "");
    EXPECT_NE(store.error().find(file.string()), std::string::npos);
    EXPECT_FALSE(store.append("1.0     +\r"));
    EXPECT_FALSE(TapeStore(file).replace("1.0     +\r"));
    EXPECT_FALSE(TapeStore(file).remove());
    EXPECT_TRUE(fs::exists(file));
    if (regular) {
        EXPECT_EQ(contentsOf(file), before);
    }
}

std::string binary(std::string_view head, std::size_t size) {
    std::string all(head);
    for (std::size_t i = all.size(); i < size; ++i) all += static_cast<char>((i * 7) % 256);
    return all;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, Refusing, ::testing::Values(
    RefusedCase{"Fifo",   [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    RefusedCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }},
    RefusedCase{"Png",    [](const fs::path& p) { std::ofstream(p, std::ios::binary) << binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, 5000); }},
    RefusedCase{"Jpeg",   [](const fs::path& p) { std::ofstream(p, std::ios::binary) << binary("\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, 90000); }},
    RefusedCase{"Notes",  [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "T\0o\0d\0o\0\n\0"s; }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A link to the tape stays a link: a repair replaces its target.
TEST_F(TempFolder, ALinkedTapeIsWrittenThrough) {
    const fs::path target = dir / "kept" / "real.txt";
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << "2.0     +\n3'-6 1/";
    fs::create_symlink(fs::path("kept") / "real.txt", file);
    TapeStore store(file);
    std::string tape;
    ASSERT_TRUE(store.open(tape)) << store.error();
    ASSERT_TRUE(store.append("1.0     =\r"));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(contentsOf(target), "2.0     +\n1.0     =\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()),
              1);
}

// The old fixed temporary name, planted as a link to another file, is
// never followed: the other file stays whole.
TEST_F(TempFolder, APlantedTemporaryLinkIsNeverFollowed) {
    const fs::path victim = dir / "victim.txt";
    std::ofstream(victim) << "precious\n";
    fs::create_symlink(victim, dir / "tape.txt.tmp");
    write("2.0     +\n3'-6 1/");  // a cut line: the file is repaired
    TapeStore store(file);
    std::string tape;
    ASSERT_TRUE(store.open(tape)) << store.error();
    ASSERT_TRUE(store.replace("a\rb\r"));
    EXPECT_EQ(contentsOf(victim), "precious\n");
    EXPECT_EQ(read(), "a\nb\n");
}

// Runs `body` in `count` child processes at once and waits for them all.
void inChildren(int count, const std::function<void(int)>& body) {
    std::vector<pid_t> children;
    for (int k = 0; k < count; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            body(k);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// Four processes write 1 000 two-line steps each while another starts again
// and again on a tape past the limit, trimming and renaming it: every step
// arrives, whole, with no other line inside it.
TEST_F(TempFolder, ParallelWritersLoseNoStepAndNeverSplitOne) {
    constexpr int kWriters = 4;
    constexpr int kSteps = 1000;
    std::string many;
    for (std::size_t i = 0; i < TapeStore::kLimit + 10; ++i)
        many += "old " + std::to_string(i) + "\n";
    write(many);
    const pid_t trimmer = ::fork();
    ASSERT_GE(trimmer, 0);
    if (trimmer == 0) {
        for (int round = 0; round < 5; ++round) {
            TapeStore store(file);
            std::string tape;
            if (!store.open(tape)) ::_exit(1);
        }
        ::_exit(0);
    }
    inChildren(kWriters, [&](int k) {
        TapeStore store(file);
        std::string tape;
        if (!store.open(tape)) ::_exit(1);
        for (int i = 0; i < kSteps; ++i) {
            const std::string step = "w" + std::to_string(k) + " " + std::to_string(i) +
                                     "     +\r" + "w" + std::to_string(k) + " " +
                                     std::to_string(i) + "     =\r";
            if (!store.append(step)) ::_exit(1);
        }
    });
    int status = 0;
    ::waitpid(trimmer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::istringstream lines(read());
    std::string line;
    std::string open;  // the "+" line waiting for its "="
    std::map<std::string, int> steps;
    while (std::getline(lines, line)) {
        if (line.starts_with("old ")) {
            EXPECT_EQ(open, "") << "an old line inside a step";
            continue;
        }
        const std::string who = line.substr(0, line.find("     "));
        if (line.ends_with("+")) {
            EXPECT_EQ(open, "") << "a step split by " << line;
            open = who;
        } else {
            EXPECT_EQ(open, who) << "a step split before " << line;
            open.clear();
            ++steps[who.substr(0, 2)];
        }
    }
    for (int k = 0; k < kWriters; ++k) EXPECT_EQ(steps["w" + std::to_string(k)], kSteps) << k;
}

// A writer killed (SIGKILL) at random moments, again and again: every step it
// had finished is in the file at the next start, and a cut line is dropped.
TEST_F(TempFolder, KilledWritersLoseNoFinishedStep) {
    std::srand(static_cast<unsigned>(::getpid()));
    std::vector<std::string> finished;  // steps the writers reported written
    for (int round = 0; round < 6; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            TapeStore store(file);
            std::string tape;
            if (!store.open(tape)) ::_exit(1);
            for (int i = 0;; ++i) {
                const std::string id = std::to_string(round) + "." + std::to_string(i);
                if (!store.append(id + "     +\r" + id + "     =\r")) ::_exit(1);
                const std::string line = id + "\n";
                if (::write(report[1], line.data(), line.size()) < 0) ::_exit(1);
            }
        }
        ::close(report[1]);
        ::usleep(static_cast<useconds_t>(2000 + std::rand() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::string reported;
        char buf[4096];
        for (ssize_t n; (n = ::read(report[0], buf, sizeof buf)) > 0;)
            reported.append(buf, static_cast<std::size_t>(n));
        ::close(report[0]);
        std::istringstream ids(reported);
        for (std::string id; std::getline(ids, id);)
            if (!id.empty())
                finished.push_back(id);  // a torn last report is still a whole id or none
    }
    TapeStore store(file);
    std::string tape;
    ASSERT_TRUE(store.open(tape)) << store.error();
    std::size_t at = 0;
    for (const std::string& id : finished) {
        const std::string step = id + "     +\r" + id + "     =\r";
        const std::size_t found = tape.find(step, at);
        ASSERT_NE(found, std::string::npos) << "lost step " << id;
        at = found + step.size();
    }
    EXPECT_GT(finished.size(), 0u);
}

// One step's lines, appended within one event, reach the file as one append
// when the loop turns.
TEST_F(TempFolder, KeptSurfaceWritesAStepAsOneAppendAtTheLoopsTurn) {
    MemoryTapeSurface shown;
    std::vector<std::function<void()>> queued;
    {
        KeptTapeSurface kept(shown);
        kept.defer = [&](std::function<void()> task) { queued.push_back(std::move(task)); };
        auto store = std::make_unique<TapeStore>(file);
        std::string saved;
        ASSERT_TRUE(store->open(saved));
        kept.keepIn(std::move(store));
        kept.append("3.0     +\r");
        kept.append("5.0     =\r");
        EXPECT_EQ(read(), "") << "not before the step ends";
        ASSERT_EQ(queued.size(), 1u);
        queued.front()();
        EXPECT_EQ(read(), "3.0     +\n5.0     =\n");
        kept.append("1.0     +\r");
        ASSERT_EQ(queued.size(), 2u);
    }  // a step still gathering is written when the surface goes
    EXPECT_EQ(read(), "3.0     +\n5.0     =\n1.0     +\n");
    queued.back()();  // a late turn after that does nothing
}

}  // namespace
}  // namespace tavrel
