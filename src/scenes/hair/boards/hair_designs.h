#pragma once

#include "scenes/hair/board/hair_board.h"

namespace wedding {

/// The record of a style's board. Styles count from 1.
const BoardRecord& boardRecord(int style);
/// A new scene with a style's board.
std::shared_ptr<Scene> createBoardScene(int style);

/// Makes a class of a style's board, so that it has a name of its own in the catalog and in reports.
template <class Board, int Style>
class HairDesign : public HairBoard {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Board>(); }
    HairDesign() : HairBoard(Style, boardRecord(Style)) {}
};

class HairDesign1 : public HairDesign<HairDesign1, 1> {};
class HairDesign2 : public HairDesign<HairDesign2, 2> {};
class HairDesign3 : public HairDesign<HairDesign3, 3> {};
class HairDesign4 : public HairDesign<HairDesign4, 4> {};
class HairDesign5 : public HairDesign<HairDesign5, 5> {};
class HairDesign6 : public HairDesign<HairDesign6, 6> {};
class HairDesign7 : public HairDesign<HairDesign7, 7> {};
class HairDesign8 : public HairDesign<HairDesign8, 8> {};
class HairDesign9 : public HairDesign<HairDesign9, 9> {};
class HairDesign10 : public HairDesign<HairDesign10, 10> {};

}  // namespace wedding
