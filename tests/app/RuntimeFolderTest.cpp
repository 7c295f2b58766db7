/*
 * Tests RuntimeFolder, which picks a folder. It uses the session's XDG_RUNTIME_DIR when others
 * cannot write to it. Otherwise it uses a 'runtime-<user>' folder under TMPDIR that ends with mode
 * 0700, and falls back to ZephCalc/tmp under XDG_DATA_HOME when an unfit thing already lies at
 * that name. Each case runs in its own temporary tree, with the three variables pointed into it.
 */
#include "app/RuntimeFolder.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the life of the object, or removes it (nullopt).
class TScopedVariable {
public:
    // The old value is saved first so the destructor can put it back, or remove the variable if it
    // was unset.
    TScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~TScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

unsigned Mode(const fs::path& path) {
    struct stat status {};
    // lstat looks at a link itself, not at its target; the mask keeps the permission bits, and a
    // failed lstat gives 0.
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

} // namespace

TEST(RuntimeFolder, NeverChangesAFolderItDidNotMakeAndNeverFollowsALink) {
    const std::string user = getpwuid(geteuid())->pw_name;
    // What each case finds: the runtime folder of the session (or none) and what lies at
    // the name in the temporary folder; and where the socket goes then.
    enum class TPlace { Session, Temporary, DataFolder };
    const struct {
        const char* name;
        std::optional<unsigned> sessionMode; // XDG_RUNTIME_DIR and its mode, or unset
        // Plants it; false where that is not possible here.
        std::function<bool(const fs::path& named, const fs::path& victim)> plant;
        TPlace place;
    } cases[] = {
        {"the session's folder, readable by others", 0755, nullptr, TPlace::Session},
        {"the session's folder, writable by others", 0777, nullptr, TPlace::Temporary},
        {"no session folder: made in the temporary folder", std::nullopt, nullptr,
         TPlace::Temporary},
        {"a link planted at the name", std::nullopt,
         [](const fs::path& named, const fs::path& victim) {
             // The link points at victim, so a folder made or changed through the name would show
             // up in victim.
             fs::create_directory_symlink(victim, named);
             return true;
         },
         TPlace::DataFolder},
        {"a folder of the user with another mode", std::nullopt,
         [](const fs::path& named, const fs::path&) {
             fs::create_directory(named);
             // The folder is the user's own but has 0755 rather than 0700, so it must not be used.
             return chmod(named.c_str(), 0755) == 0;
         },
         TPlace::DataFolder},
        {"a folder of another user", std::nullopt,
         [](const fs::path& named, const fs::path&) {
             fs::create_directory(named);
             // Only root can give a folder away.
             return chmod(named.c_str(), 0700) == 0 && chown(named.c_str(), 65534, 65534) == 0;
         },
         TPlace::DataFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const fs::path base = root.path().toStdString();
        const fs::path session = base / "session";
        const fs::path temp = base / "tmp";
        const fs::path victim = base / "victim";
        const fs::path data = base / "data";
        for (const fs::path& folder : {session, temp, victim, data}) {
            fs::create_directory(folder);
            // Each folder starts at 0755, the mode that victim must still have at the end.
            chmod(folder.c_str(), 0755);
        }
        chmod(session.c_str(), c.sessionMode.value_or(0755));
        const fs::path named = temp / ("runtime-" + user);
        // A plant that cannot be made here, such as the chown without root, skips the case instead
        // of failing it.
        if (c.plant && !c.plant(named, victim)) {
            continue;
        }
        // Set after planting and restored at the end of each iteration, so the next case starts
        // from the old environment.
        const TScopedVariable runtime("XDG_RUNTIME_DIR",
                                      c.sessionMode ? std::optional<std::string>(session.string())
                                                    : std::nullopt);
        const TScopedVariable tmpdir("TMPDIR", temp.string());
        const TScopedVariable dataHome("XDG_DATA_HOME", data.string());

        const std::string folder = RuntimeFolder();

        switch (c.place) {
        case TPlace::Session:
            EXPECT_EQ(folder, session.string());
            break;
        case TPlace::Temporary:
            EXPECT_EQ(folder, named.string());
            EXPECT_EQ(Mode(named), 0700u);
            break;
        case TPlace::DataFolder:
            EXPECT_EQ(folder, (data / "ZephCalc" / "tmp").string());
            break;
        }
        // Checked for every case: the session folder keeps its given mode, and victim stays 0755
        // and empty, so nothing was changed through a link.
        EXPECT_EQ(Mode(session), c.sessionMode.value_or(0755));
        EXPECT_EQ(Mode(victim), 0755u);
        EXPECT_TRUE(fs::is_empty(victim));
    }
}
