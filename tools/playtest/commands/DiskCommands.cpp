// A disk that takes no more: filled for real, or as SQLite meets one.

#include <fstream>

#include <sqlite3.h>

#include "playtest/Command.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// A file system with more room than this is no small one made for the test, and is never filled.
constexpr uintmax_t MostToFill = 64 << 20;
constexpr const char* FillerName = "disk-filler";

// SQLite's own files under a layer that passes everything on, and answers each write with `writeAnswer` while it is
// not SQLITE_OK. Made the default before any database opens, so that the save and the backend's store both use it.
int writeAnswer = SQLITE_OK;
sqlite3_vfs* systemFiles = nullptr;
sqlite3_vfs layer;
sqlite3_io_methods methods;

struct File {
    sqlite3_file base;
    /// The system's file, in the memory after this one.
    sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Inner();
}

/// Calls the system's own method of that name on the inner file.
template <auto Method>
struct Pass;
template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct Pass<Method> {
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        return (Inner(file)->pMethods->*Method)(Inner(file), arguments...);
    }
};

int Write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    if (writeAnswer != SQLITE_OK) return writeAnswer;
    return Pass<&sqlite3_io_methods::xWrite>::Call(file, from, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<File*>(file);
    own->base.pMethods = nullptr;
    const int opened = systemFiles->xOpen(systemFiles, name, own->Inner(), flags, outFlags);
    // SQLite closes no file whose methods are missing, so the inner one is closed or left by its own result.
    if (opened == SQLITE_OK && own->Inner()->pMethods) own->base.pMethods = &methods;
    return opened;
}

/// Passes on everything but opening.
sqlite3_vfs* MakeLayer() {
    systemFiles = sqlite3_vfs_find(nullptr);
    layer = *systemFiles;
    layer.szOsFile = static_cast<int>(sizeof(File)) + systemFiles->szOsFile;
    layer.zName = "playtest-disk";
    layer.pAppData = nullptr;
    layer.xOpen = Open;
    // A version that maps no file into memory, so that every write goes through Write.
    methods = {.iVersion = 2,
               .xClose = Pass<&sqlite3_io_methods::xClose>::Call,
               .xRead = Pass<&sqlite3_io_methods::xRead>::Call,
               .xWrite = Write,
               .xTruncate = Pass<&sqlite3_io_methods::xTruncate>::Call,
               .xSync = Pass<&sqlite3_io_methods::xSync>::Call,
               .xFileSize = Pass<&sqlite3_io_methods::xFileSize>::Call,
               .xLock = Pass<&sqlite3_io_methods::xLock>::Call,
               .xUnlock = Pass<&sqlite3_io_methods::xUnlock>::Call,
               .xCheckReservedLock = Pass<&sqlite3_io_methods::xCheckReservedLock>::Call,
               .xFileControl = Pass<&sqlite3_io_methods::xFileControl>::Call,
               .xSectorSize = Pass<&sqlite3_io_methods::xSectorSize>::Call,
               .xDeviceCharacteristics = Pass<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
               .xShmMap = Pass<&sqlite3_io_methods::xShmMap>::Call,
               .xShmLock = Pass<&sqlite3_io_methods::xShmLock>::Call,
               .xShmBarrier = Pass<&sqlite3_io_methods::xShmBarrier>::Call,
               .xShmUnmap = Pass<&sqlite3_io_methods::xShmUnmap>::Call};
    return &layer;
}

[[maybe_unused]] const int registered = sqlite3_vfs_register(MakeLayer(), 1);

/// Writes until the file system takes no more byte.
void Fill(const fs::path& filler) {
    std::ofstream out(filler, std::ios::binary | std::ios::trunc);
    const std::string block(1 << 16, 'x');
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (out.write(block.data(), static_cast<std::streamsize>(size)) && out.flush()) {
        }
        out.clear();
    }
}

// `disk full`: each write of SQLite's fails as on a full disk, wherever the data folder is; `disk refuse`: as on a
// disk that fails. `disk fill`: a file takes every free byte of the data folder's file system, which must be a small
// one. `disk free`: any of them is undone.
const Command disk("disk", [](Playtest& play, Args& args) {
    const fs::path folder = play.settings.dataDir;
    const fs::path filler = folder / FillerName;
    switch (args.Choice({"full", "refuse", "fill", "free"})) {
        case 0: writeAnswer = SQLITE_FULL; break;
        case 1: writeAnswer = SQLITE_IOERR_WRITE; break;
        case 2: {
            std::error_code error;
            fs::create_directories(folder, error);
            const fs::space_info space = fs::space(folder, error);
            if (error || space.available > MostToFill) {
                Fail("the data folder's file system has more than 64 MB free: give --data-dir a small one");
            }
            Fill(filler);
            break;
        }
        default: {
            writeAnswer = SQLITE_OK;
            std::error_code error;
            fs::remove(filler, error);
        }
    }
});

}  // namespace
}  // namespace playtest
