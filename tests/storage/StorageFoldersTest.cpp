/*
 * Tests GetStorageFolder, which maps a kind constant to a folder path ending in a separator and
 * creates the program's data folders on request. The fixture points HOME, the XDG folders and
 * APPDATA into a fresh temporary folder. APPDATA and XDG_DATA_HOME share the same data folder, so
 * one set of expected paths holds on Windows and on POSIX systems. Under builds those expected
 * paths with the platform's own separators.
 */
#include "storage/StorageFolders.h"

#include "PlantedFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Points HOME, the XDG folders and %APPDATA% into a fresh folder for one test.
class StorageFolders : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnvironment("HOME", (temp_.Path() / "home").string());
        SetEnvironment("XDG_DATA_HOME", (temp_.Path() / "data").string());
        SetEnvironment("XDG_CONFIG_HOME", (temp_.Path() / "config").string());
        SetEnvironment("APPDATA", (temp_.Path() / "data").string());
        // Only home exists at the start; the data folders must be made by GetStorageFolder itself.
        fs::create_directories(temp_.Path() / "home");
    }

    std::string Under(const std::string& relative) const {
        return (temp_.Path() / relative).make_preferred().string() +
               static_cast<char>(fs::path::preferred_separator);
    }

    TTempFolder temp_;
};

} // namespace

TEST_F(StorageFolders, ProductFoldersAreCreatedBelowTheDataHome) {
    const struct {
        int kind;
        const char* folder;
    } cases[] = {
        {sfAppData, "data/ZephCalc"},
        {sfSettings, "data/ZephCalc/Einstellungen"},
        {sfLists, "data/ZephCalc/Letzte Listen"},
        {sfAppTemp, "data/ZephCalc/tmp"},
        {sfUpdate, "data/ZephCalc/Update"},
    };
    for (const auto& c : cases) {
        const std::string folder = GetStorageFolder(c.kind);
        EXPECT_EQ(folder, Under(c.folder)) << c.kind;
        // Each folder exists once its path has been returned.
        EXPECT_TRUE(fs::is_directory(folder)) << c.kind;
    }
    // Deleted folders come back at the next request.
    fs::remove_all(temp_.Path() / "data");
    // After the data folder is deleted, one request makes the whole chain again.
    EXPECT_TRUE(fs::is_directory(GetStorageFolder(sfSettings)));
}

TEST_F(StorageFolders, WithoutAnXdgDataHomeTheHomeFolderServes) {
#ifdef _WIN32
    GTEST_SKIP() << "the XDG folders are those of POSIX systems; Windows has %APPDATA%";
#endif
    // An empty or a relative XDG_DATA_HOME is ignored, and HOME/.local/share serves instead.
    for (const char* value : {"", "relative/data"}) {
        SetEnvironment("XDG_DATA_HOME", value);
        EXPECT_EQ(GetStorageFolder(sfSettings), Under("home/.local/share/ZephCalc/Einstellungen"))
            << '"' << value << '"';
    }
}

TEST_F(StorageFolders, AFolderThatCannotBeMadeGivesNothing) {
    fs::create_directories(temp_.Path() / "data");
    // A plain file where the product folder belongs makes that folder impossible to create, so
    // both it and the folder below it come back empty.
    std::ofstream(temp_.Path() / "data" / "ZephCalc") << "a file in the way";
    EXPECT_EQ(GetStorageFolder(sfSettings), "");
    EXPECT_EQ(GetStorageFolder(sfAppData), "");
}

TEST_F(StorageFolders, UnknownKindsGiveNothingAndCreateNothing) {
    // None of these kinds gives a path, and none creates the data folder.
    for (int kind : {-1, 9, 100}) {
        EXPECT_EQ(GetStorageFolder(kind), "") << kind;
    }
    EXPECT_FALSE(fs::exists(temp_.Path() / "data"));
}

TEST_F(StorageFolders, DesktopAndDocumentsFollowTheUserFolders) {
#ifdef _WIN32
    GTEST_SKIP() << "the XDG user folders are those of POSIX systems; Windows asks its shell";
#endif
    // Without user-dirs.dirs, the desktop and documents are Desktop and Documents inside HOME.
    EXPECT_EQ(GetStorageFolder(sfDesktop), Under("home/Desktop"));
    EXPECT_EQ(GetStorageFolder(sfDocuments), Under("home/Documents"));

    fs::create_directories(temp_.Path() / "config");
    // The file gives the desktop relative to $HOME, which must be expanded, and the documents as
    // an absolute path, which is taken as it stands.
    std::ofstream(temp_.Path() / "config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\n"
        << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
        << "XDG_DOCUMENTS_DIR=\"" << (temp_.Path() / "Dokumente").string() << "\"\n";
    EXPECT_EQ(GetStorageFolder(sfDesktop), Under("home/Schreibtisch"));
    EXPECT_EQ(GetStorageFolder(sfDocuments), Under("Dokumente"));
}

TEST_F(StorageFolders, ProgramAndTempFolders) {
    const std::string program = GetStorageFolder(sfProgram);
#ifdef _WIN32
    // The program folder is the one holding the running test executable.
    EXPECT_TRUE(fs::exists(program + "test_storage.exe")) << program;
    const TEnvironmentValue temp("TMP", temp_.Path().string());
#else
    EXPECT_TRUE(fs::exists(program + "test_storage")) << program;
    const TEnvironmentValue temp("TMPDIR", temp_.Path().string());
#endif
    // The temp folder follows TMP on Windows and TMPDIR elsewhere, with preferred separators and a
    // trailing separator.
    EXPECT_EQ(GetStorageFolder(sfTemp), fs::path(temp_.Path()).make_preferred().string() +
                                            static_cast<char>(fs::path::preferred_separator));
}
