/*
 * Stamps each report with the UTC time, adds it as one line to the file of its kind and then tells
 * the listeners. They are told even when the write failed, and get the record with its date.
 */
#include "services/publisher/Journal.h"

#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace OlvendSDK::Journal {

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A report that cannot be written is dropped: it is never worth troubling the player.
void AppendLine(const std::string& name, const std::string& line) {
    const fs::path folder = Paths::Data() / "reports";
    const fs::path file = folder / (name + ".jsonl");
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    // An error normally means that there is no file yet.
    if (error) {
        fs::create_directories(folder, error);
    } else if (size + line.size() >= LargestFile) {
        // With 524,000 bytes on file, a line of 300 passes the limit of 524,288, so it starts a
        // new file.
        fs::rename(file, folder / (name + ".old.jsonl"), error);
    }
    std::ofstream(file, std::ios::app) << line << '\n';
}

}  // namespace

void Append(Kind kind, Json record) {
    record.Set("date", DateTime::UtcNow().ToIso());
    AppendLine(ToLower(EnumName(kind)), record.Dump());
    OnAppended.Raise(kind, record);
}

}  // namespace OlvendSDK::Journal
