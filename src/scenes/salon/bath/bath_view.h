#pragma once

#include <optional>

#include "kit/holding_finger.h"
#include "kit/scene_frame.h"
#include "scenes/salon/bath/bath_bride.h"
#include "scenes/salon/bath/bath_panel.h"
#include "scenes/salon/bath/bath_tub.h"

namespace wedding {

/// The bride's bath. The child fills the tub, shampoos, soaps, rinses and dries her, and chooses petals and bubbles.
class BathView : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<BathView>(); }

private:
    enum class Mode { TubEmpty, Shampoo, Rubbing, HairFoamed, Soap, BodySoaped };
    enum class Tool { None, Shampoo, Hand, Soap, Shower, Towel };

    /// Petals or bubbles on the water.
    struct Topping {
        BathPanel::Row row;
        std::string_view name;
        /// What is said if it is chosen before the other.
        std::string_view askForOther;
        Sprite* sprite = nullptr;
        std::optional<int> column;
    };

    /// What has been done at least once.
    struct Steps {
        bool hairFoamed = false;
        bool bodySoaped = false;
        bool hairRinsed = false;
        bool bodyRinsed = false;
        bool dried = false;
    };

    // The scene, its choices and its hints: bath_view.cpp.

    void build() override;
    void addToppings();
    void addTools();
    void addHint();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    /// What a touch's end does unless another finger holds the tool.
    void letGo();
    void fillTub();
    bool tapTopping();
    void choose(Topping& topping, int column);
    void ShowHint(Point from, Point to);
    void HideHint();
    void hintNextStep();
    bool isComplete() const;
    void say(std::string_view line, Seconds delay = 1s);

    // The tools: bath_tools.cpp.

    bool pickToiletry();
    bool pickFromShelf(BathPanel::Row row, Tool tool, Mode mode);
    void pickShower();
    void pickTowel();
    void carry(Tool tool, std::string_view file);

    void moveShampoo();
    void pourShampoo();
    void bringHand();
    void rubHair();
    void rubSoap();
    void shower();
    void finishRinse(bool& rinsed, Point burst, std::string_view nextLine);
    void rubTowel();
    void finishDrying();
    /// Plays the sound while the finger moves over the area, and says whether it does.
    bool rubs(const Node* area, std::string_view sound, Seconds length);

    /// Returns the tool in hand to its place.
    void putDown();
    void hangShowerUp();
    void parkDragSprite();
    /// Lights the towel up if there is something to wipe.
    void isTowelEnabled();

    /// While it runs an action, a rubbing sound is playing.
    Sprite* background_ = nullptr;
    BathTub tub_;
    BathPanel* panel_ = nullptr;
    BathBride* bride_ = nullptr;
    Topping petals_;
    Topping bubbles_;
    Sprite* towel_ = nullptr;
    Sprite* shower_ = nullptr;
    ParticleSystem* showerWater_ = nullptr;
    /// Shows whatever small thing is in hand.
    Sprite* dragSprite_ = nullptr;
    Sprite* hint_ = nullptr;

    Mode mode_ = Mode::TubEmpty;
    Tool held_ = Tool::None;
    HoldingFinger carrier_;
    /// The column of the shampoo or soap taken last.
    int column_ = 0;
    Steps steps_;
    bool done_ = false;
};

}  // namespace wedding
