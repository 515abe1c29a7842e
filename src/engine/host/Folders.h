#pragma once

#include <filesystem>
#include <string_view>

/// Where things are on this operating system.
namespace engine::Folders {

/// The installed data beside the installed program, else the nearest "assets" folder beside or above the program,
/// else the data under the prefix that the build was configured to install to, so that it runs from any folder.
std::filesystem::path Assets();
/// The user's own folder for the data of `program`.
std::filesystem::path UserData(std::string_view program);
/// Makes an empty folder that nobody else uses. The caller removes it.
std::filesystem::path MakeTemporary();

}  // namespace engine::Folders
