/*
 * Runs Files and Settings on real temporary folders to check which file a name finds, what
 * survives a restart, and what failed or interrupted saves leave behind. A restart is played by
 * building a second Settings on the same files_, which reads what the first one flushed. The
 * faults are real too: a limit on file size, a plain file where a folder is needed, and drafts
 * written by hand.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "support/stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The limit holds for the whole process, so nothing else should write files while this object
    // lives.
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &usual_);
        // The hard limit is kept as it was, because an ordinary process that lowers it cannot
        // raise it again.
        const rlimit tiny{4, usual_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // The limit goes first. Were the signal handler restored before it, a write in between could
    // end the process.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    // Initialised before the constructor body lowers the limit. By default SIGXFSZ kills the
    // process; ignored, it lets the write fail with an error that the code under test can report.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    // The order of a directory_iterator is unspecified, so callers compare without regard to
    // order. Subfolders are listed but not entered.
    std::vector<std::string> savedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data_.path())) names.push_back(entry.path().filename());
        return names;
    }

    TemporaryFolder assets_;
    TemporaryFolder data_;
    Journal journal_;
    // Declared last because it is built from the three members above, and so it is also destroyed
    // before them.
    Files files_{assets_.path(), data_.path(), journal_};
};

TEST_F(StorageTest, NamesAreTakenLiterallyAndAssetsComeFirst) {
    const std::string name = "Wow! Tom's (big) day, & more....mp3";
    ASSERT_TRUE(files_.write(name, "saved"));
    EXPECT_EQ(files_.read(name), "saved");
    std::ofstream(assets_.path() / name) << "shipped";
    EXPECT_EQ(files_.read(name), "shipped");
    // The full path skips the search through the assets and reaches the saved file that the
    // shipped one now hides.
    EXPECT_EQ(files_.read(files_.writablePath(name)), "saved");
    for (const char* other : {"wow! tom's (big) day, & more....mp3", "", "."}) EXPECT_FALSE(files_.exists(other));
}

TEST_F(StorageTest, SettingsSurviveARestartAndOtherKindsReadAsTheFallback) {
    Settings before(files_);
    before.setBool("sound", true);
    before.setInt("level", -3);
    before.setFloat("size", 0.1f);
    before.setString("name", "\"Sumavi\"\n");
    ASSERT_TRUE(before.flush());

    const Settings after(files_);
    EXPECT_TRUE(after.getBool("sound"));
    EXPECT_EQ(after.getInt("level"), -3);
    // Compared exactly: a float has to come back from the text as the same float.
    EXPECT_EQ(after.getFloat("size"), 0.1f);
    EXPECT_EQ(after.getString("name"), "\"Sumavi\"\n");
    EXPECT_EQ(after.getInt("name", 7), 7);
}

TEST_F(StorageTest, AValueThatJsonCannotHoldDoesNotCostTheOtherSettings) {
    Settings before(files_);
    before.setInt("level", 4);
    // JSON has no way to write NaN, and the byte \xff below is not valid UTF-8. Neither may make
    // the whole save fail.
    before.setFloat("size", std::numeric_limits<float>::quiet_NaN());
    before.setString("name", "\xff");
    ASSERT_TRUE(before.flush());
    EXPECT_EQ(Settings(files_).getInt("level"), 4);
}

TEST_F(StorageTest, AFlushWithNothingChangedWritesNothing) {
    Settings settings(files_);
    settings.setInt("level", 4);
    ASSERT_TRUE(settings.flush());
    // With the file gone, a flush that wrote anything would bring it back. Setting the value it
    // already has must not count as a change.
    fs::remove(files_.writablePath("settings.json"));
    settings.setInt("level", 4);
    EXPECT_TRUE(settings.flush());
    EXPECT_THAT(savedFiles(), testing::IsEmpty());
}

TEST_F(StorageTest, DeferredFlushesAreSavedTogetherAtTheEnd) {
    Settings settings(files_);
    // The flush inside the function is held back, and the result tells of the one save made after
    // it returns.
    EXPECT_TRUE(settings.flushOnceAfter([&] {
        settings.setInt("level", 4);
        settings.flush();
        EXPECT_THAT(savedFiles(), testing::IsEmpty());
    }));
    EXPECT_EQ(Settings(files_).getInt("level"), 4);
}

TEST_F(StorageTest, EveryDamagedSettingsFileIsSetAside) {
    // In turn: text cut short, valid JSON with a list where a plain value belongs, an empty file,
    // and nesting deep enough to exhaust a reader that recursed without limit.
    const std::string damaged[] = {R"({"level": 4, "na)", R"({"level": 4, "list": []})", "", std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        ASSERT_TRUE(files_.write("settings.json", text));
        Settings settings(files_);
        EXPECT_EQ(settings.getInt("level", 1), 1);
        settings.setInt("level", 2);
        EXPECT_TRUE(settings.flush());
    }
    std::vector<std::string> contents;
    for (const std::string& name : savedFiles()) contents.push_back(*files_.read(name));
    // All four damaged texts must still be there, so a later one may not replace an earlier one.
    // It is a superset because the good settings.json is among the files.
    EXPECT_THAT(contents, testing::IsSupersetOf(damaged));
}

TEST_F(StorageTest, AFullDiskIsReportedKeepsTheOldFileAndIsTriedAgain) {
    Settings settings(files_);
    settings.setInt("level", 4);
    ASSERT_TRUE(settings.flush());
    settings.setInt("level", 5);
    // The comma keeps the temporary FullDisk alive until flush() has returned, and the limit is
    // lifted at the end of the statement, before the checks read and write files again.
    const bool saved = (FullDisk(), settings.flush());
    EXPECT_FALSE(saved);
    EXPECT_EQ(Settings(files_).getInt("level"), 4);
    // The failed save has left no draft behind.
    EXPECT_THAT(savedFiles(), UnorderedElementsAre("settings.json"));

    // No value is set in between, so the failed flush must have kept its change marked as unsaved.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(files_).getInt("level"), 5);
}

TEST_F(StorageTest, WithAnUnwritableFolderSettingsStillHoldForTheRunAndTheFaultIsToldOnce) {
    // A plain file stands where a parent folder is needed, which fails even for a user whom
    // permissions do not stop.
    ASSERT_TRUE(files_.write("file", ""));
    // Starts before Files is built, so a warning from its constructor is caught too. The pattern
    // must match the whole output, so a second warning would fail the test.
    testing::internal::CaptureStderr();
    const Files nowhere(assets_.path(), data_.path() / "file" / "folder", journal_);
    Settings settings(nowhere);
    for (const int level : {4, 5}) {
        settings.setInt("level", level);
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("warning: nothing will be saved: the data folder .*/file/folder cannot be made "
                                      "\\(Not a directory\\)\n"));
    EXPECT_EQ(settings.getInt("level"), 5);
}

TEST_F(StorageTest, AStartRemovesTheDraftsThatInterruptedSavesLeftAndNothingElse) {
    // No process has an id as large as these.
    const std::vector<std::string> left = {"settings.json.4194304.tmp", "Wow! Tom's (big) day..png.99999999999.tmp"};
    // Near misses, such as no number, no name before it, a letter or a sign in it, or another
    // ending. The last has the right form but carries the id of this running process.
    const std::vector<std::string> kept = {
        "settings.json",        "settings.json.tmp", ".12.tmp",
        "Shoes.png..tmp",       "Shoes.png.12a.tmp", "Shoes.png.-12.tmp",
        "Shoes.png.12.tmp.png", "Shoes.png.12.TMP",  fmt::format("Shoes.png.{}.tmp", ::getpid())};
    for (const auto& names : {left, kept}) {
        for (const std::string& name : names) std::ofstream(data_.path() / name) << "half";
    }
    fs::create_directories(data_.path() / "folder.12.tmp" / "inside.12.tmp");
    // The link leads to a regular file, so a check that followed it would take it for a draft.
    fs::create_symlink("settings.json", data_.path() / "link.12.tmp");
    std::vector<std::string> remaining = kept;
    remaining.insert(remaining.end(), {"folder.12.tmp", "link.12.tmp"});

    // The drafts were written after files_ was built; it is this second start that clears them.
    const Files again(assets_.path(), data_.path(), journal_);
    EXPECT_THAT(savedFiles(), UnorderedElementsAreArray(remaining));
    EXPECT_TRUE(fs::exists(data_.path() / "folder.12.tmp" / "inside.12.tmp"));
}

TEST_F(StorageTest, AFolderWhereAFileIsAskedForIsReportedAsAFolder) {
    fs::create_directory(assets_.path() / "shipped.png");
    fs::create_directory(data_.path() / "saved.png");
    testing::internal::CaptureStderr();
    for (const char* name : {"shipped.png", "saved.png", "missing.png"}) EXPECT_EQ(files_.read(name), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: cannot use \"shipped.png\": it is a folder, not a file\n"
              "error: cannot use \"saved.png\": it is a folder, not a file\n"
              "error: cannot use \"missing.png\": there is no such file\n");
}

}  // namespace
}  // namespace engine
