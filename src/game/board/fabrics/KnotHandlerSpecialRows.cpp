// A fabric's side of hidden, rainbow, layered, locked and garage rows.

#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/markers/QuestionMark.h"
#include "game/mechanics/markers/RainbowFabricParent.h"

namespace vintral {
namespace {

constexpr Vec3 RainbowCoverOffset{0.346f, 0.01f, 0.657f};
constexpr int MostLayers = 99;

/// The first entry for each row that has one, front row first.
template <class Entry>
std::vector<Entry*> OnePerRow(std::vector<Entry>& entries, int Entry::*rowIndex) {
    // Works on pointers, so the record keeps its order and its duplicates: entries for rows 4, 2,
    // 4 give two pointers, row 2 first. They stay valid only while `entries` does not grow.
    std::vector<Entry*> firsts;
    firsts.reserve(entries.size());
    for (Entry& entry : entries) firsts.push_back(&entry);
    const auto rowOf = [rowIndex](const Entry* entry) { return entry->*rowIndex; };
    SortBy(firsts, rowOf);
    firsts.erase(std::ranges::unique(firsts, {}, rowOf).begin(), firsts.end());
    return firsts;
}

}  // namespace

Ref<KnotsParent> KnotHandler::StoredRow(int index, std::string_view purpose) const {
    if (HasIndex(_activeKnotsParent, index)) return _activeKnotsParent[index];
    Log::Error("[KnotHandler] The fabric has no row {} for its {}; skipped.", index, purpose);
    return nullptr;
}

RowList KnotHandler::BlockAt(int firstRow, std::string_view purpose) const {
    // Checking the first and the last row covers those between. With blocks of three rows, a
    // fabric of ten allows a start at row 7 but not at 8.
    if (!StoredRow(firstRow, purpose) || !StoredRow(firstRow + KnotsParent::RowsInBlock - 1, purpose)) return {};
    const auto first = _activeKnotsParent.begin() + firstRow;
    return RowList(first, first + KnotsParent::RowsInBlock);
}

void KnotHandler::QuestionDataControl() {
    std::vector<int> rowNumbers = data->questionIndexes;
    std::ranges::sort(rowNumbers);
    // A repeated row would otherwise count twice towards a block.
    rowNumbers.erase(std::ranges::unique(rowNumbers).begin(), rowNumbers.end());

    Ref<QuestionMark> mark;
    int markedId = NoKnot;
    int rowsSeen = 0;
    for (const int rowNumber : rowNumbers) {
        const Ref<KnotsParent> row = StoredRow(rowNumber, "hidden colours");
        if (!row) continue;
        const KnotList& knots = row->GetKnots();
        // The knot that leaves first: the left end of an even row, the right end of an odd one.
        const int firstId = (rowNumber % 2 == 0 ? knots.front() : knots.back())->GetKnotId();
        // A mark serves at most RowsInBlock rows of one leading colour. With three, hidden rows 0
        // to 5 of one colour get marks at 0 and 3. The increment must stay left of the ||, or rows
        // that change colour would go uncounted.
        if (rowsSeen++ % KnotsParent::RowsInBlock == 0 || firstId != markedId) {
            mark = GetQuestionMark();
            mark->Open(rowNumber);
            AddActiveQuestionMark(mark);
            markedId = firstId;
        }
        row->isQuestion = true;
        for (const Ref<Knot>& knot : knots) knot->SetQuestionKnot(mark);
    }
}

Ref<QuestionMark> KnotHandler::GetQuestionMark() {
    const Ref<QuestionMark> mark = QuestionMark::Build(node);
    mark->Init(this);
    return mark;
}

void KnotHandler::CloseQuestionMark() {
    // Marks close in the order they were added; with none left nothing happens.
    if (!_activeQuestionMarks.empty()) TakeAt(_activeQuestionMarks, 0)->Close();
}

void KnotHandler::RemoveQuestionMark(Ref<QuestionMark> questionMark) {
    Remove(_activeQuestionMarks, questionMark);
}

void KnotHandler::QuestionKnotControl(int index) {
    if (!HasIndex(_listOfAllKnots, index)) return;
    KnotsParent& row = *_listOfAllKnots[index]->GetKnotsParent();
    if (row.isRainbowFabric) row.OpenRainbowFabric();

    // Whole blocks count: in a fabric 9 wide with blocks of three rows, 54 revealed knots close
    // two marks and 26 close none. Apply refuses a width of 0, which would divide by zero here.
    const int blocks = RevealRun(index) / (KnotsParent::RowsInBlock * data->gridWidth);
    for (int i = 0; i < blocks; ++i) CloseQuestionMark();
}

void KnotHandler::QuestionKnotControlForKnotParentsMove(int index) {
    if (!HasIndex(_listOfAllKnots, index)) return;
    // Needs an index of at least 1, because it reads the knot before it.
    const Knot& before = *_listOfAllKnots.at(index - 1);
    if (!before.GetIsAvailable() && before.GetKnotsParent()->isRainbowFabric) {
        before.GetKnotsParent()->OpenRainbowFabric();
    }
    // Knots in a row that is not free stay hidden. Unlike QuestionKnotControl, this step closes no
    // marks itself.
    if (_listOfAllKnots[index]->GetKnotsParent()->GetIsFree()) RevealRun(index);
}

/// Reveals the hidden knots of one colour from `index` on, and says how many showed themselves.
int KnotHandler::RevealRun(int index) {
    const int knotId = _listOfAllKnots[index]->GetKnotId();
    int revealed = 0;
    for (int i = index; i < Count(_listOfAllKnots); ++i) {
        Knot& knot = *_listOfAllKnots[i];
        if (!knot.GetIsQuestion() || knot.GetKnotId() != knotId) break;
        knot.DisableQuestionKnot();
        // The knot is asked again because it may still be hidden after the call; it counts once it
        // really shows.
        if (!knot.GetIsQuestion()) ++revealed;
    }
    return revealed;
}

void KnotHandler::CheckRainbowFabricIndexes(int spriteIndex, bool useQuestionKnotStyle) {
    std::vector<int> coveredRows;
    for (const int fromBack : data->rainbowFabricIndexes) {
        // Counted from the back: 3 in a fabric of twelve rows starts the block at row 9. A
        // negative number becomes 0, which points past the last row and is refused by BlockAt.
        const RowList block = BlockAt(Count(_activeKnotsParent) - std::max(fromBack, 0), "rainbow block");
        if (block.empty()) continue;
        const Ref<RainbowFabricParent> cover = PoolManager::Instance()->GetRainbowFabricParent();
        cover->SetSprite(spriteIndex, useQuestionKnotStyle, block.front());
        block.front()->Attach(cover->node, RainbowCoverOffset);
        block.front()->SetRainbowFabric(cover, block, useQuestionKnotStyle);
        for (const Ref<KnotsParent>& row : block) coveredRows.push_back(row->currentIndex);
    }
    if (!useQuestionKnotStyle || coveredRows.empty()) return;
    // In this style covered rows are hidden rows too: they join the record's list, already
    // numbered from the front, and get their marks from QuestionDataControl.
    data->AddQuestionDataForRainbowFabric(coveredRows);
    QuestionDataControl();
}

bool KnotHandler::ChangeColorForRainbowFabric(int targetCount, int knotId, int targetBobbinId) {
    int changed = 0;
    for (int i = Count(_listOfAllKnots) - 1; i >= 0 && changed < targetCount; --i) {
        Knot& knot = *_listOfAllKnots[i];
        // Reserved knots are skipped, since they are already on their way to a bobbin of their
        // present colour.
        if (!knot.GetIsAvailable() || knot.GetKnotId() != targetBobbinId) continue;
        knot.ChangeIdAndMaterial(knotId, false);
        ++changed;
    }
    // True even when fewer than targetCount were found.
    return changed > 0;
}

void KnotHandler::CheckLayeredFabricIndexes() {
    for (const fabric::LayeredFabricControl& entry : data->layeredFabricControlDataList) {
        if (entry.layerCount > MostLayers) {
            Log::Error("[KnotHandler] {} layers are too many; skipped.", entry.layerCount);
            continue;
        }
        const RowList block = BlockAt(entry.index, "layered block");
        if (block.empty()) continue;
        KnotsParent& first = *block.front();
        first.node.name = "LayeredFabricParent";
        // Noted on the first row, where AddKnotIds finds it on export.
        first.layeredFabricControl = {true, entry.layerCount};
        _layeredKnotsParents.push_back(first);
        first.SetLayeredFabric(block, entry.layerCount, this);
    }
}

void KnotHandler::KnotsParentDataControl() {
    LockAndKeyModeDataControl();
    GarageModeDataControl();
}

void KnotHandler::LockAndKeyModeDataControl() {
    for (const auto* entry : OnePerRow(data->lockAndKeyModes, &fabric::LockAndKeyMode::currentLockKnotsParentIndex)) {
        if (const Ref<KnotsParent> row = StoredRow(entry->currentLockKnotsParentIndex, "lock"))
            row->SetLockModel(*entry);
    }
}

void KnotHandler::GarageModeDataControl() {
    for (auto* entry : OnePerRow(data->garageModeControls, &fabric::GarageModeControl::currentKnotsParentIndex)) {
        if (const Ref<KnotsParent> row = StoredRow(entry->currentKnotsParentIndex, "garage")) row->SetGarage(*entry);
    }
}

void KnotHandler::RemoveActiveGarageParent(Ref<GarageParent> garageParent) {
    Remove(_activeGarageParents, garageParent);
}

void KnotHandler::AddKnotsParentForGarageMode(int index, const RowList& knotsParents, KnotList knots) {
    _garageIsActive = true;
    _activeKnotsParent.insert(_activeKnotsParent.begin() + index, knotsParents.begin(), knotsParents.end());
    // Rows behind the insertion have moved by as many places as were added, so their numbers are
    // renewed.
    RenumberRows();

    SortIntoTakingOrder(knots);
    // KnotsInRow turns a row number into a place in the knot list: at nine to a row, index 2 means
    // position 18. The limit keeps the insertion inside the list when fewer knots remain.
    const int position = std::min(index * KnotsParent::KnotsInRow, Count(_listOfAllKnots));
    _listOfAllKnots.insert(_listOfAllKnots.begin() + position, knots.begin(), knots.end());
}

}  // namespace vintral
