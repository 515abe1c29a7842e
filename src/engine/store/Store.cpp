#include "engine/store/Store.h"

#include <chrono>
#include <fstream>
#include <random>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/StartupError.h"
#include "engine/core/Strings.h"
#include "engine/store/Database.h"
#include "engine/store/SetAside.h"

namespace engine::Store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileName = "save.db";
constexpr std::string_view LogSuffix = "-wal";
/// Steps to let pass before trying again after a failed write, as on a full disk.
constexpr int RetryCommits = 120;
constexpr int OpenAttempts = 3;
/// Kept beside the save and given up for the write as the app is left on a full disk, which would otherwise lose what
/// was played since the disk filled: enough for a commit of every value.
constexpr std::string_view RoomName = "save.db-room";
constexpr uintmax_t RoomBytes = 256 << 10;

struct State {
    std::optional<Database> database;
    Values values;
    KeySet changed;
    bool isFlushRequested = false;
    int commitsToSkip = 0;
    WriteFault writeFault = WriteFault::None;
    fs::path room;
    std::vector<std::function<void()>> afterCommit;
};

// Not a Static: Open and Close say when it begins and ends.
State state;
std::function<void(std::string_view, const Value&)> readWatcher;

template <class T>
const T* Find(std::string_view key) {
    if (readWatcher) readWatcher(key, T());
    const auto present = state.values.find(key);
    return present == state.values.end() ? nullptr : std::get_if<T>(&present->second);
}

void Set(std::string_view key, Value value) {
    const auto present = state.values.find(key);
    if (present != state.values.end() && present->second == value) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

fs::path LogOf(fs::path database) {
    return database += LogSuffix;
}

/// Also a link that leads nowhere.
bool IsPresent(const fs::path& entry) {
    std::error_code error;
    return fs::exists(fs::symlink_status(entry, error));
}

void SetAside(const fs::path& file) {
    const fs::path aside = engine::SetAside(file);
    Log::Warning("The save is damaged and has been set aside as {}.", aside.string());
}

/// A folder, a pipe, a device or a link that leads nowhere cannot hold the save or its log, and would stop or hang
/// SQLite. It is renamed out of the way; a link to a file is followed.
void SetAsideWhatIsNoFile(const fs::path& file) {
    std::error_code error;
    const auto isNoFile = [&](const fs::path& entry) {
        return IsPresent(entry) && !fs::is_regular_file(fs::status(entry, error));
    };
    if (isNoFile(file)) return SetAside(file);
    if (!isNoFile(LogOf(file))) return;

    fs::path aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", LogOf(file).string(), ++number);
    } while (IsPresent(aside));
    fs::rename(LogOf(file), aside);
    Log::Warning("The save's log is no file, and has been set aside as {}.", aside.string());
}

void OpenOrReplace(const fs::path& file, Durability durability) {
    try {
        state.database.emplace(file, durability, state.values);
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::Damaged) throw;
        SetAside(file);
        state.database.emplace(file, durability, state.values);
    }
}

/// Two copies that start at the same moment can each hold the other back; the one that lets go and tries again finds
/// the file taken, or free.
void OpenOrWait(const fs::path& file, Durability durability) {
    for (int attempt = 1;; ++attempt) {
        try {
            return OpenOrReplace(file, durability);
        } catch (const DatabaseError& error) {
            state.database.reset();
            if (error.cause != DatabaseError::Cause::InUse || attempt == OpenAttempts) throw;
        }
        // Not the game's seeded numbers: two copies must not wait alike.
        std::random_device device;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(10, 50)(device)));
    }
}

/// Made at a start with space to spare, so that it never takes the last of it.
void KeepRoom(const fs::path& room) {
    std::error_code error;
    // Only a file of its own is made again: writing would follow a link to another file and overwrite it, and wait on a
    // pipe for a reader for ever.
    const fs::file_status found = fs::symlink_status(room, error);
    if (fs::exists(found) && !fs::is_regular_file(found)) return;
    if (fs::file_size(room, error) == RoomBytes) return;
    const fs::space_info space = fs::space(room.parent_path(), error);
    if (error || space.available < 4 * RoomBytes) return;
    // Bytes that do not compress, as zeros would to almost nothing on a file system that compresses what it stores,
    // which then gives back almost nothing for the last write.
    std::string bytes(RoomBytes, '\0');
    std::mt19937 draw(0x726f6f6d);
    for (char& byte : bytes) byte = static_cast<char>(draw());
    std::ofstream out(room, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) fs::remove(room, error);
}

StartupError Unwritable(const fs::path& folder, std::string_view reason) {
    return StartupError(
        fmt::format("Cannot save in {} ({}). Make that folder writable, or name another with --data-dir.",
                    folder.string(), reason));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<int> GetIntList(std::string_view key, std::vector<int> fallback) {
    const std::string* text = Find<std::string>(key);
    if (!text || !text->starts_with('[') || !text->ends_with(']')) return fallback;
    const std::string_view inside = std::string_view(*text).substr(1, text->size() - 2);
    std::vector<int> values;
    if (inside.empty()) return values;
    for (const std::string& entry : Split(inside, ',')) {
        const std::optional<int> value = ParseInt(entry);
        if (!value || IsBlank(entry) || entry != Trim(entry)) return fallback;
        values.push_back(*value);
    }
    return values;
}

std::optional<Value> Get(std::string_view key) {
    const auto present = state.values.find(key);
    return present == state.values.end() ? std::nullopt : std::optional(present->second);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetIntList(std::string_view key, std::span<const int> values) {
    Set(key, fmt::format("[{}]", fmt::join(values, ",")));
}

bool Has(std::string_view key) {
    return state.values.contains(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.values) keys.push_back(key);
    return keys;
}

void Delete(std::string_view key) {
    if (state.values.erase(std::string(key)) > 0) state.changed.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) Delete(key);
}

void Flush() {
    state.isFlushRequested = true;
}

void AfterCommit(std::function<void()> then) {
    state.afterCommit.push_back(std::move(then));
}

void Open(const fs::path& folder, Durability durability) {
    Close();
    try {
        fs::create_directories(folder);
        SetAsideWhatIsNoFile(folder / FileName);
        OpenOrWait(folder / FileName, durability);
        state.room = folder / RoomName;
        KeepRoom(state.room);
    } catch (const fs::filesystem_error& error) {
        throw Unwritable(folder, error.code().message());
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::Full) {
            throw StartupError(fmt::format(
                "Cannot save in {} ({}). Free some space on its disk, or name another folder with --data-dir.",
                folder.string(), error.what()));
        }
        if (error.cause != DatabaseError::Cause::InUse) throw Unwritable(folder, error.what());
        throw StartupError(
            fmt::format("The game is already running with the data in {}. Close that copy first.", folder.string()));
    }
}

bool IsOpen() {
    return state.database.has_value();
}

void Commit() {
    if (!state.database) return;
    if (state.commitsToSkip > 0 && !state.isFlushRequested) {
        --state.commitsToSkip;
        return;
    }
    const bool flush = std::exchange(state.isFlushRequested, false);
    try {
        if (!state.changed.empty()) state.database->Write(state.values, state.changed);
        state.changed.clear();
        if (flush) state.database->Sync();
    } catch (const DatabaseError& error) {
        Log::Error("Could not save, and will try again: {}.", error.what());
        state.commitsToSkip = RetryCommits;
        state.writeFault = error.cause == DatabaseError::Cause::Full ? WriteFault::DiskFull : WriteFault::Refused;
        return;
    }
    state.writeFault = WriteFault::None;
    for (const auto& then : std::exchange(state.afterCommit, {})) then();
}

WriteFault LastWriteFault() {
    return state.writeFault;
}

bool GiveUpRoom() {
    std::error_code error;
    if (state.room.empty() || !fs::is_regular_file(fs::symlink_status(state.room, error)) ||
        !fs::remove(state.room, error)) {
        return false;
    }
    Log::Warning("The disk is full: the room kept beside the save is given up for its last write.");
    return true;
}

void Close() {
    state = {};
}

void WatchReads(std::function<void(std::string_view, const Value&)> watcher) {
    readWatcher = std::move(watcher);
}

}  // namespace engine::Store
