#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The values that outlive the process. Reads come from memory. The writes of one step reach the disk together at its
/// end, without the game asking. Main thread only.
namespace engine::Store {

using Value = std::variant<int, float, std::string>;

/// A key that is missing, or holds another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);
/// Kept on one key as the text "[1,0,1]". A key that is missing or holds anything else gives the fallback.
std::vector<int> GetIntList(std::string_view key, std::vector<int> fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetIntList(std::string_view key, std::span<const int> values);

bool Has(std::string_view key);
/// In alphabetical order.
std::vector<std::string> Keys();
void Delete(std::string_view key);
void DeleteAll();
/// Makes this step's writes safe against a power cut as well as against a killed process.
void Flush();
/// Why the latest commit could not write: the writes since stay in memory, and go with the next that can, which comes
/// about every two seconds and at each Flush, as when the app is left or quits.
enum class WriteFault { None, DiskFull, Refused };
/// None once a commit has landed again.
WriteFault LastWriteFault();
/// Frees the room that a start with space to spare keeps beside the save, for the last write before the app is left
/// on a full disk; false when there is none. The next start with space keeps it again.
bool GiveUpRoom();
/// Runs `then` once everything written so far has landed, after the commit that writes it; never, if the process
/// ends first. What is sent out of the game after it cannot hold writes that a kill takes back.
void AfterCommit(std::function<void()> then);

// For the host.

/// The worst that the save must survive. Waiting for the disk is slow, and tests need not.
enum class Durability { PowerCut, KilledProcess };

/// Throws StartupError when the folder cannot be written or another copy of the game is using it. A damaged database
/// is set aside under another name, and the store starts empty.
void Open(const std::filesystem::path& folder, Durability durability = Durability::PowerCut);
bool IsOpen();
/// Ends a step: everything written since the last commit lands, or none of it.
void Commit();
/// Writes since the last commit are lost, as they are when the process is killed.
void Close();

/// Tells a test of every key that is asked for, and the type that is wanted. It outlasts Close.
void WatchReads(std::function<void(std::string_view key, const Value& type)> watcher);

}  // namespace engine::Store
