#include "game/foundation/slots/SlotTable.h"

#include <stdexcept>

#include <fmt/format.h>

namespace vintral {
namespace {

// Tables are globals of several files, so the list is made on first use, whatever the order of their construction.
std::vector<const detail::SlotTableInfo*>& Tables() {
    static std::vector<const detail::SlotTableInfo*> tables;
    return tables;
}

}  // namespace

void detail::RegisterSlotTable(const SlotTableInfo* info) {
    Tables().push_back(info);
}

void detail::UnregisterSlotTable(const SlotTableInfo* info) {
    std::erase(Tables(), info);
}

void detail::ThrowUnknownSlot(std::string_view table, std::string_view name) {
    throw std::invalid_argument(fmt::format("The table {} has no place named {}", table, name));
}

std::vector<const detail::SlotTableInfo*> AllSlotTables() {
    return Tables();
}

}  // namespace vintral
