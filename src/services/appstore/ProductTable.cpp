/*
 * Joins the products of one main file and of a folder's .json files into a single list, main file
 * first and the others in path order. ReadProductTable gets each file's products from ReadList and
 * remembers which file listed each id first. A file that does not read or an id that repeats
 * throws, so the caller gets the whole table or none of it.
 */
#include "services/appstore/ProductTable.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "engine/json/Record.h"

namespace appstore {

using namespace engine;

namespace {

/// Far beyond what a feature's products take.
constexpr std::uintmax_t MostBytes = 256 * 1024;

struct ListedProduct : Product {
    JSON_MEMBERS(id, title, priceText, usdValue, type)
};

std::vector<ListedProduct> ReadList(const std::filesystem::path& file) {
    const std::optional<std::string> text = Paths::ReadFile(file, MostBytes);
    if (!text) throw ProductTableError(fmt::format("The product table {} cannot be read.", file.string()));
    auto listed = TryFromJson<std::vector<ListedProduct>>(*text);
    if (!listed) throw ProductTableError(fmt::format("The product table {} is not a list of products.", file.string()));
    return std::move(*listed);
}

std::vector<std::filesystem::path> FeatureFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the product order the same everywhere.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<Product> ReadProductTable(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files{file};
    std::ranges::move(FeatureFiles(folder), std::back_inserter(files));

    std::vector<Product> products;
    std::map<std::string, std::filesystem::path, std::less<>> listedIn;
    for (const std::filesystem::path& each : files) {
        for (ListedProduct& product : ReadList(each)) {
            // The id is copied before the product is moved away. When it is already there, `first`
            // still points at the earlier file.
            const auto [first, isNew] = listedIn.emplace(product.id, each);
            if (!isNew) {
                throw ProductTableError(fmt::format("The product {} is listed both in {} and in {}.", product.id,
                                                    first->second.filename().string(), each.filename().string()));
            }
            products.push_back(std::move(product));
        }
    }
    return products;
}

}  // namespace appstore
