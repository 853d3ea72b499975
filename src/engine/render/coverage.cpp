#include "engine/render/coverage.h"

#include <algorithm>

#include "engine/render/image.h"

namespace engine {
namespace {

/// Finer cells would cost more in triangles than they save in pixels.
constexpr PixelSize kCell{16, 32};
/// Cells for the opaque boxes, which come in few large pieces.
constexpr PixelSize kHidingCell{16, 16};

/// Smaller boxes would hide too little to pay for the time spent cutting around them.
constexpr float kLeastHidingArea = 96 * 96;
constexpr std::size_t kMostHidingBoxes = 8;

/// Whether any pixel of the cell, or any one around it, passes. Filtering lets a pixel reach its neighbours.
bool anyInCell(const Image& image, int column, int row, PixelSize cell, const auto& passes) {
    const int first = std::max(column - 1, 0);
    const int count = std::min(column + cell.width + 1, image.width()) - first;
    for (int y = std::max(row - 1, 0); y < std::min(row + cell.height + 1, image.height()); ++y) {
        if (std::ranges::any_of(image.row(y).subspan(first, count), passes)) return true;
    }
    return false;
}

bool showsIn(const Image& image, int column, int row) {
    return anyInCell(image, column, row, kCell, [](Color pixel) { return pixel.a != 0; });
}

bool isOpaqueIn(const Image& image, int column, int row) {
    return column + kHidingCell.width <= image.width() && row + kHidingCell.height <= image.height() &&
           !anyInCell(image, column, row, kHidingCell, [](Color pixel) { return pixel.a != 255; });
}

/// A box that continues one above it only lengthens that.
void add(std::vector<Rect>& boxes, const Rect& box) {
    const auto above = std::ranges::find_if(boxes, [&](const Rect& other) {
        return other.bottom == box.top && other.left == box.left && other.right == box.right;
    });
    if (above == boxes.end()) return boxes.push_back(box);
    above->bottom = box.bottom;
}

/// Runs of cells along each row of cells, those of one column span that follow each other joined.
std::vector<Rect> runsOfCells(const Image& image, PixelSize cell, const auto& counts) {
    const Rect whole = Rect::from({0, 0}, image.size().toSize());
    std::vector<Rect> boxes;
    for (int row = 0; row < image.height(); row += cell.height) {
        for (int column = 0; column < image.width(); column += cell.width) {
            const int start = column;
            while (column < image.width() && counts(image, column, row)) column += cell.width;
            if (column == start) continue;
            const PixelSize run{column - start, cell.height};
            add(boxes, Rect::from({start, image.height() - row - cell.height}, run.toSize()).intersection(whole));
        }
    }
    return boxes;
}

}  // namespace

std::vector<Rect> coverageOf(const Image& image) {
    return runsOfCells(image, kCell, showsIn);
}

std::vector<Rect> opaqueBoxesOf(const Image& image) {
    std::vector<Rect> boxes = runsOfCells(image, kHidingCell, isOpaqueIn);
    const auto area = [](const Rect& box) { return box.width() * box.height(); };
    std::erase_if(boxes, [&](const Rect& box) { return area(box) < kLeastHidingArea; });
    std::ranges::sort(boxes, std::ranges::greater{}, area);
    if (boxes.size() > kMostHidingBoxes) boxes.resize(kMostHidingBoxes);
    return boxes;
}

}  // namespace engine
