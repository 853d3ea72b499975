#include "engine/render/coverage.h"

#include <algorithm>

#include "engine/render/image.h"

namespace engine {
namespace {

/// Finer cells would cost more in triangles than they save in pixels.
constexpr PixelSize kCell{16, 32};

/// Filtering lets a pixel reach its neighbours, so those around the cell count too.
bool showsIn(const Image& image, int column, int row) {
    const int first = std::max(column - 1, 0);
    const int count = std::min(column + kCell.width + 1, image.width()) - first;
    for (int y = std::max(row - 1, 0); y < std::min(row + kCell.height + 1, image.height()); ++y) {
        if (std::ranges::any_of(image.row(y).subspan(first, count), &Color::a)) return true;
    }
    return false;
}

/// A box that continues one above it only lengthens that.
void add(std::vector<Rect>& boxes, const Rect& box) {
    const auto above = std::ranges::find_if(boxes, [&](const Rect& other) {
        return other.bottom == box.top && other.left == box.left && other.right == box.right;
    });
    if (above == boxes.end()) return boxes.push_back(box);
    above->bottom = box.bottom;
}

}  // namespace

std::vector<Rect> coverageOf(const Image& image) {
    const Rect whole = Rect::from({0, 0}, image.size().toSize());
    std::vector<Rect> boxes;
    for (int row = 0; row < image.height(); row += kCell.height) {
        for (int column = 0; column < image.width(); column += kCell.width) {
            const int start = column;
            while (column < image.width() && showsIn(image, column, row)) column += kCell.width;
            if (column == start) continue;
            const PixelSize run{column - start, kCell.height};
            add(boxes, Rect::from({start, image.height() - row - kCell.height}, run.toSize()).intersection(whole));
        }
    }
    return boxes;
}

}  // namespace engine
