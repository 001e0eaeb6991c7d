/*
 * Places rectangles without overlap by trying a series of widths and keeping the cheapest result.
 * For each width packInto puts the cells one by one into the free rooms, and takeRoom updates
 * those rooms after every placement.
 */
#include "art/Packing.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace bake {
namespace {

constexpr int kWidthStep = 64;

int right(const Rect& rect) {
    return rect.x + rect.width;
}

int bottom(const Rect& rect) {
    return rect.y + rect.height;
}

// Edges that merely touch do not overlap, so cells may lie side by side.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(outer) >= right(inner) &&
           bottom(outer) >= bottom(inner);
}

// The free room is kept as all of its largest rectangles, which overlap each other.
void takeRoom(std::vector<Rect>& rooms, const Rect& cell) {
    std::vector<Rect> remains;
    for (const Rect& room : rooms) {
        if (!overlap(room, cell)) continue;
        // What is left of a room to the left, above, to the right and below the cell, each at the
        // room's full extent. A cell of 30 by 20 in the corner of a 100 by 100 room leaves 70 by
        // 100 to the right and 100 by 80 below; the other two are empty and dropped later.
        remains.push_back({room.x, room.y, cell.x - room.x, room.height});
        remains.push_back({room.x, room.y, room.width, cell.y - room.y});
        remains.push_back({right(cell), room.y, right(room) - right(cell), room.height});
        remains.push_back({room.x, bottom(cell), room.width, bottom(room) - bottom(cell)});
    }
    std::erase_if(rooms, [&](const Rect& room) { return overlap(room, cell); });
    for (const Rect& rest : remains) {
        if (rest.width <= 0 || rest.height <= 0) continue;
        // A rectangle also holds its equal, so this removes duplicates too and keeps the list to
        // the largest rooms.
        if (std::ranges::any_of(rooms, [&](const Rect& room) { return holds(room, rest); }))
            continue;
        std::erase_if(rooms, [&](const Rect& room) { return holds(rest, room); });
        rooms.push_back(rest);
    }
}

std::optional<Packing> packInto(const Rect& area, const std::vector<Rect>& cells,
                                const std::vector<size_t>& order) {
    // The cells are copied in the caller's order and only their positions are filled in, so an
    // index means the same in both lists.
    Packing packing{cells};
    std::vector<Rect> rooms{area};
    for (const size_t index : order) {
        Rect& cell = packing.cells[index];
        const Rect* best = nullptr;
        for (const Rect& room : rooms) {
            if (room.width < cell.width || room.height < cell.height) continue;
            // The highest room wins, and among equally high ones the leftmost.
            if (!best || std::tie(room.y, room.x) < std::tie(best->y, best->x)) best = &room;
        }
        if (!best) return std::nullopt;
        cell.x = best->x;
        cell.y = best->y;
        // This changes the rooms, after which best no longer points to anything valid; the
        // position has to be copied before.
        takeRoom(rooms, cell);
        packing.width = std::max(packing.width, right(cell));
        packing.height = std::max(packing.height, bottom(cell));
    }
    return packing;
}

// The area, with a nudge away from long thin strips.
double cost(const Packing& packing) {
    // 64 by 1024 and 256 by 256 have the same area, but cost 69632 and 66560, so the square wins.
    return double(packing.width) * packing.height + 4.0 * std::max(packing.width, packing.height);
}

}  // namespace

std::optional<Packing> Packing::tightest(const std::vector<Rect>& cells, int largestSide) {
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // The tallest cells go first, then the widest, and equal ones keep their order, so the same
    // input gives the same packing.
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(cells[i].height, cells[i].width); });
    std::optional<Packing> best;
    // A width too narrow for some cell yields nothing and is passed over. The height is limited
    // only by the largest side, as packInto reports the extent really used. On equal cost the
    // narrower width stays.
    for (int width = kWidthStep; width <= largestSide; width += kWidthStep) {
        auto packing = packInto({0, 0, width, largestSide}, cells, order);
        if (packing && (!best || cost(*packing) < cost(*best))) best = std::move(packing);
    }
    return best;
}

}  // namespace bake
