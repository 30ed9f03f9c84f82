// The preferences store over real files in a temporary folder: typed reads of
// odd values, letter case and duplicate names, the file written back, an
// unusable folder, and a write that fails half-way.
#include "app/pref_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <ostream>

#include "tavrel/platform/headless/headless_services.h"
#include "temp_dir.h"

namespace tavrel::app {
namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessFiles;
using testing::TempDir;

// One file's text and what the three typed reads of one name give, each read
// with the defaults 7, true and "dflt".
struct ReadCase {
    const char* label;
    const char* file;
    const char* name;
    std::int32_t number;
    bool boolean;
    const char* text;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.label;
}

class PrefReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PrefReadTest, TypedReads) {
    const ReadCase& c = GetParam();
    // Each case gets a folder of its own, so one case's file never reaches another.
    TempDir dir;
    // This is written under the name that InitPrefFile(kPrefsFileName) opens in this folder, as
    // the missing-file test confirms.
    dir.write("tavrel.Prefs", c.file);
    HeadlessFiles files(dir.path);
    PrefStore store(files);
    store.InitPrefFile(kPrefsFileName);
    // All three reads look up the same name. A missing name gives each default; a found name gives
    // its value line parsed three ways.
    EXPECT_EQ(store.GetPrefNumber(c.name, 7), c.number);
    EXPECT_EQ(store.GetPrefBoolean(c.name, true), c.boolean);
    EXPECT_EQ(store.GetPrefString(c.name, "dflt"), c.text);
}

// The cases take the leading numeric text of the value, drop any fraction toward zero and limit
// the result to int32. "12.9" gives 12, "-12.9" gives -12, "4.5e1" gives 45 and "40 percent" gives
// 40. "abc" and an empty value give 0, while "99999999999" and "-1e300" give these two limits.
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();
// Only the case holding "TRUE" reads as true; "yes" and "1" read false, and any found value, even
// an empty one, replaces the default. Names match in any letter case but lines are not trimmed, so
// " trans" misses "trans". A name on the last line gets an empty value, the first of duplicate
// names wins, and a lone CR or a CRLF ends a line just as LF does.
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, PrefReadTest, ::testing::Values(
    ReadCase{"missing_name_gives_defaults", "other\n1\n",                "trans",       7,       true,  "dflt"},
    ReadCase{"empty_file_gives_defaults",   "",                          "trans",       7,       true,  "dflt"},
    ReadCase{"upper_case_TRUE_is_true",     "checkUpdate\nTRUE\n",       "CHECKupdate", 0,       true,  "TRUE"},
    ReadCase{"yes_is_false",                "checkUpdate\nyes\n",        "checkUpdate", 0,       false, "yes"},
    ReadCase{"one_is_false",                "checkUpdate\n1\n",          "checkUpdate", 1,       false, "1"},
    ReadCase{"fraction_dropped",            "trans\n12.9\n",             "trans",       12,      false, "12.9"},
    ReadCase{"negative_fraction_to_zero",   "trans\n-12.9\n",            "trans",       -12,     false, "-12.9"},
    ReadCase{"leading_number_of_words",     "trans\n40 percent\n",       "trans",       40,      false, "40 percent"},
    ReadCase{"exponent_form",               "trans\n4.5e1\n",            "trans",       45,      false, "4.5e1"},
    ReadCase{"letters_read_as_zero",        "trans\nabc\n",              "trans",       0,       false, "abc"},
    ReadCase{"empty_value_is_zero",         "trans\n\nb\n2\n",           "trans",       0,       false, ""},
    ReadCase{"odd_last_line_empty_value",   "a\n1\ntrans\n",             "trans",       0,       false, ""},
    ReadCase{"first_of_duplicates",         "winLeft\n10\nWINLEFT\n20\n", "winleft",    10,      false, "10"},
    ReadCase{"huge_limited",                "trans\n99999999999\n",      "trans",       kMaxInt, false, "99999999999"},
    ReadCase{"huge_negative_limited",       "trans\n-1e300\n",           "trans",       kMinInt, false, "-1e300"},
    ReadCase{"lines_used_untrimmed",        " trans\n40\n",              "trans",       7,       true,  "dflt"},
    ReadCase{"cr_line_ends",                "trans\r40\rx\r1\r",         "trans",       40,      false, "40"},
    ReadCase{"crlf_line_ends",              "trans\r\n40\r\n",           "trans",       40,      false, "40"}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

struct PrefStoreTest : ::testing::Test {
    // This is declared before files and store because members are built in declaration order and
    // each later member uses the one above it.
    TempDir dir;
    HeadlessFiles files{dir.path};
    PrefStore store{files};
    fs::path file() const { return dir.path / "tavrel.Prefs"; }
};

TEST_F(PrefStoreTest, MissingFileIsCreatedEmptyAndFilledOnlyByAWrite) {
    // With no file present, the init creates an empty one and every read gives its default.
    store.InitPrefFile(kPrefsFileName);
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_EQ(dir.read("tavrel.Prefs"), "");
    EXPECT_EQ(store.GetPrefNumber("winLeft", 15), 15);

    store.SetPrefNumber("winLeft", 20);
    store.SetPrefBoolean("tapeVisible", false);
    EXPECT_EQ(dir.read("tavrel.Prefs"), "") << "a set alone changes memory only";

    store.WritePrefsFile();
    // Pairs come out in the order their names were first set, each value on the line after its
    // name.
    EXPECT_EQ(dir.read("tavrel.Prefs"), "winLeft\n20\ntapeVisible\nfalse\n");
    // The written file carries the "pref" type code, and the temporary file used for the write is
    // gone.
    EXPECT_EQ(files.typeCode(file()), "pref");
    EXPECT_FALSE(fs::exists(dir.path / "tavrel.Prefs.tmp"));
}

TEST_F(PrefStoreTest, NameKeepsItsFirstSpellingWhateverCaseLaterWritesUse) {
    store.InitPrefFile(kPrefsFileName);
    store.SetPrefBoolean("Minimize", false);
    // A read in another letter case finds the value just set.
    EXPECT_FALSE(store.GetPrefBoolean("minimize", true));
    store.SetPrefBoolean("MINIMIZE", true);
    store.SetPrefNumber("minimize", 3);
    store.WritePrefsFile();
    // The first spelling stays and the last value wins, even when a number replaces a boolean
    // under the same name.
    EXPECT_EQ(dir.read("tavrel.Prefs"), "Minimize\n3\n");
}

TEST_F(PrefStoreTest, DuplicatesAndUnknownNamesAreCarriedAlongInOrder) {
    dir.write("tavrel.Prefs", "winLeft\n10\nsomethingElse\nkept as is\nWINLEFT\n20\n");
    store.InitPrefFile(kPrefsFileName);
    // Only the first of the duplicates takes the new value. The unknown pair and the second
    // duplicate stay where they were, and a new name goes to the end.
    store.SetPrefNumber("winleft", 30);
    store.SetPrefString("trans", "40");
    store.WritePrefsFile();
    EXPECT_EQ(dir.read("tavrel.Prefs"),
              "winLeft\n30\nsomethingElse\nkept as is\nWINLEFT\n20\ntrans\n40\n");
    EXPECT_EQ(store.GetPrefNumber("WinLeft", 0), 30);
}

TEST_F(PrefStoreTest, OddFileIsWrittenBackAsWholePairs) {
    // The file has three lines: the last name has no value line and no line end.
    dir.write("tavrel.Prefs", "a\n1\nlonely");
    store.InitPrefFile(kPrefsFileName);
    store.WritePrefsFile();
    // It is written back as two whole pairs, the lone name followed by an empty value line.
    EXPECT_EQ(dir.read("tavrel.Prefs"), "a\n1\nlonely\n\n");
    PrefStore again(files);
    again.InitPrefFile(kPrefsFileName);
    // A second store reads the written file back; names and values are parallel lists with one
    // entry per pair.
    EXPECT_EQ(again.prefNames(), (std::vector<std::string>{"a", "lonely"}));
    EXPECT_EQ(again.prefItems(), (std::vector<std::string>{"1", ""}));
}

TEST_F(PrefStoreTest, DoublesReadBackExactlyAndDefaultsPassThroughText) {
    store.InitPrefFile(kPrefsFileName);
    // This value is exactly representable as a double, so EXPECT_EQ can demand equality after the
    // text round trip.
    const double when = 3'912'345'678.125;
    store.SetPrefDouble("lastUpdateCheck", when);
    store.SetPrefDouble("tiny", 1.25e-300);
    store.WritePrefsFile();
    PrefStore again(files);
    again.InitPrefFile(kPrefsFileName);
    EXPECT_EQ(again.GetPrefDouble("lastUpdateCheck", 0), when);
    EXPECT_EQ(again.GetPrefDouble("tiny", 0), 1.25e-300);
    // A missing name returns the default 0.1 unchanged.
    EXPECT_EQ(again.GetPrefDouble("missing", 0.1), 0.1);
}

TEST(PrefStoreFolderTest, NoPreferencesFolderReadsDefaultsAndRefusesToWrite) {
    HeadlessFiles files(std::nullopt);
    PrefStore store(files);
    store.InitPrefFile(kPrefsFileName);
    // Without a folder no file is opened, and prefFile() converts to false.
    EXPECT_FALSE(store.prefFile());
    EXPECT_EQ(store.GetPrefNumber("winTop", 50), 50);
    store.SetPrefNumber("winTop", 60);
    // Sets still work in memory when there is no file.
    EXPECT_EQ(store.GetPrefNumber("winTop", 50), 60);
    EXPECT_THROW(store.WritePrefsFile(), PrefWriteError);
}

TEST(PrefStoreFolderTest, FolderThatDoesNotExistReadsDefaultsAndRefusesToWrite) {
    TempDir dir;
    // This is a folder path that was never created.
    HeadlessFiles files(dir.path / "gone");
    PrefStore store(files);
    store.InitPrefFile(kPrefsFileName);
    EXPECT_TRUE(store.GetPrefBoolean("checkUpdate", true));
    store.SetPrefBoolean("checkUpdate", false);
    EXPECT_THROW(store.WritePrefsFile(), PrefWriteError);
    // The failed write does not create the folder.
    EXPECT_FALSE(fs::exists(dir.path / "gone"));
}

ino_t inodeOf(const fs::path& p) {
    struct stat st {};
    // This returns 0 when stat fails, so a missing file reads as inode 0.
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A planted tavrel.Prefs.tmp, a folder or a link to another file, is neither
// in the way nor followed: the temporary file has a name of its own.
TEST_F(PrefStoreTest, PlantedTemporaryNamesAreNeitherFollowedNorInTheWay) {
    dir.write("tavrel.Prefs", "trans\n40\n");
    dir.write("victim.txt", "precious\n");
    // The link takes the name tavrel.Prefs.tmp and points at victim.txt, so a writer that opened
    // that name would overwrite victim.txt.
    fs::create_symlink(dir.path / "victim.txt", dir.path / "tavrel.Prefs.tmp");
    store.InitPrefFile(kPrefsFileName);
    store.SetPrefNumber("trans", 90);
    store.WritePrefsFile();
    EXPECT_EQ(dir.read("tavrel.Prefs"), "trans\n90\n");
    EXPECT_EQ(dir.read("victim.txt"), "precious\n");
    // The folder still holds exactly three entries: tavrel.Prefs, victim.txt and the planted link.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 3)
        << "no temporary file left behind";
}

// A link to the preferences stays a link; its target takes the new contents.
TEST_F(PrefStoreTest, ALinkedFileIsWrittenThrough) {
    fs::create_directories(dir.path / "dotfiles");
    dir.write("dotfiles/tavrel.Prefs", "trans\n40\n");
    // The link target is relative, so it resolves against the link's own folder to
    // dotfiles/tavrel.Prefs.
    fs::create_symlink(fs::path("dotfiles") / "tavrel.Prefs", file());
    store.InitPrefFile(kPrefsFileName);
    EXPECT_EQ(store.GetPrefNumber("trans", 75), 40);
    store.SetPrefNumber("trans", 90);
    store.WritePrefsFile();
    // The link itself is not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(dir.read("dotfiles/tavrel.Prefs"), "trans\n90\n");
}

// Only the first MiB of a huge file is read (100 MB once took 3 s and 514 MB).
TEST_F(PrefStoreTest, OnlyTheFirstMebibyteIsRead) {
    std::string big = "trans\n40\n";
    while (big.size() < (3u << 20)) big += "padding\n0123456789012345678901234567890123456789\n";
    // This pair comes after more than 3 MiB of padding pairs, far past the first MiB.
    big += "late\n7\n";
    dir.write("tavrel.Prefs", big);
    store.InitPrefFile(kPrefsFileName);
    EXPECT_EQ(store.GetPrefNumber("trans", 75), 40);
    EXPECT_EQ(store.GetPrefNumber("late", 1), 1) << "beyond the first MiB";
    // The number of pairs kept is bounded by (1 << 20) / 8 = 131072.
    EXPECT_LE(store.prefNames().size(), (1u << 20) / 8);
}

// A path that exists but cannot be read holds the user's settings (or is no
// file at all): it is never replaced, reads give their defaults, and every
// write says why; a FIFO never blocks the start.
struct UnreadableCase {
    const char* label;
    // This creates the unreadable path at the given location.
    void (*make)(const fs::path&);
    // This is set where the case relies on permission bits, which root bypasses.
    bool needsNonRoot;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.label;
}

class PrefUnreadableTest : public PrefStoreTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PrefUnreadableTest, IsNeverReplaced) {
    const UnreadableCase& c = GetParam();
    if (c.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    c.make(file());
    // The kind is recorded before the init so the end can check that the path is still the same
    // kind of thing.
    const fs::file_type kind = fs::status(file()).type();
    // The init must return even for a FIFO, where opening for reading with no writer would block.
    store.InitPrefFile(kPrefsFileName);
    // Nothing can be read, so the default 75 comes back.
    EXPECT_EQ(store.GetPrefNumber("trans", 75), 75);
    store.SetPrefNumber("trans", 90);
    try {
        store.WritePrefsFile();
        ADD_FAILURE() << "the write must fail";
    } catch (const PrefWriteError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fs::status(file()).type(), kind) << "still what it was";
    if (c.needsNonRoot) {
        // Owner read and write are restored so the unchanged contents can be checked.
        fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(dir.read("tavrel.Prefs"), "trans\n40\n");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, PrefUnreadableTest, ::testing::Values(
    UnreadableCase{"Folder",       [](const fs::path& p) { fs::create_directory(p); },                 false},
    UnreadableCase{"Fifo",         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
    UnreadableCase{"NoPermission", [](const fs::path& p) {
                                       std::ofstream(p) << "trans\n40\n";
                                       // The file is left with no permission bits, so a non-root
                                       // process can neither read nor write it.
                                       fs::permissions(p, fs::perms::none);
                                   },                                                                   true}),
    [](const auto& info) { return std::string(info.param.label); });
// clang-format on

// The preferences window writes at every start; a write that would change
// nothing must not touch the disk (a flush each), yet a file removed behind
// the program's back is written again.
TEST_F(PrefStoreTest, WriteThatChangesNothingLeavesTheFileAlone) {
    dir.write("tavrel.Prefs", "trans\n40\n");
    store.InitPrefFile(kPrefsFileName);
    const ino_t before = inodeOf(file());
    // Setting the value already stored changes nothing, so the write must keep the same inode.
    store.SetPrefNumber("trans", 40);
    store.WritePrefsFile();
    EXPECT_EQ(inodeOf(file()), before) << "a real write renames a new file in";
    store.SetPrefNumber("trans", 41);
    store.WritePrefsFile();
    EXPECT_NE(inodeOf(file()), before);
    EXPECT_EQ(dir.read("tavrel.Prefs"), "trans\n41\n");
    // The file is removed behind the store's back. The next write has nothing new in memory, yet
    // it must recreate the file.
    fs::remove(file());
    store.WritePrefsFile();
    EXPECT_EQ(dir.read("tavrel.Prefs"), "trans\n41\n");
}

TEST_F(PrefStoreTest, WriteInterruptedHalfWayLeavesTheOldFile) {
    const std::string old = "transType\n2\ntrans\n40\n";
    dir.write("tavrel.Prefs", old);
    store.InitPrefFile(kPrefsFileName);
    // Two hundred pairs make the new contents far longer than the child's 100-byte limit.
    for (int i = 0; i < 200; ++i) store.SetPrefNumber("entry" + std::to_string(i), i);

    // A child process whose files may not grow past 100 bytes: the disk runs
    // full in the middle of the new contents.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Ignoring SIGXFSZ turns the over-limit write into a failed call instead of killing the
        // child, so the store sees an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // This sets soft and hard file-size limits of 100 bytes, in the child only.
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            store.WritePrefsFile();
        } catch (const PrefWriteError&) {
            // _exit leaves without running the exit handlers of the copied test process. Code 3
            // marks that PrefWriteError reached the caller.
            _exit(3);
        }
        // Exit code 0 means the write returned without throwing.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // This fails if a signal, not an exit, ended the child.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failure must reach the caller";
    // The old file survives byte for byte and ends up as the folder's only entry.
    EXPECT_EQ(dir.read("tavrel.Prefs"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

}  // namespace
}  // namespace tavrel::app
