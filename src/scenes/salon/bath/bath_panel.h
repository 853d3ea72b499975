#pragma once

#include <array>

#include "kit/prelude.h"

namespace wedding {

/// The cabinet beside the bath: four shelves of three things each.
class BathPanel : public Layer {
public:
    enum Row { Shampoos, Soaps, Petals, BubbleBaths, kRows };
    /// Columns count from the right.
    static constexpr int kColumns = 3;

    void init();
    Sprite* item(Row row, int column) const { return items_[row][column]; }

private:
    std::array<std::array<Sprite*, kColumns>, kRows> items_{};
};

}  // namespace wedding
