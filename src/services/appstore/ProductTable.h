#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "services/appstore/IAppStore.h"

namespace appstore {

/// A product table that cannot be sold from: a file that does not read, or one id listed twice.
class ProductTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The store's side of what is for sale: the first half's products in `file`, and each later feature's in a file of
/// its own in `folder`, so that a feature prices its products without touching another's. The folder may be missing.
std::vector<Product> ReadProductTable(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace appstore
