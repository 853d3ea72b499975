#pragma once

#include <memory>
#include <string>

#include "kit/prelude.h"

// The game's own steps for action sequences. `create` gives the step itself; an object is a recipe for one.
namespace wedding {

/// Swaps a sprite's picture after a delay. The swap is an action of its own, so it outlives the sequence around it.
class ZoImageChange {
public:
    static Action create(std::string file, Seconds delay = 0s);

    void init(std::string file, Seconds delay);
    void init(std::string file) { file_ = std::move(file); }
    const std::string& getFileName() const { return file_; }
    Action clone() const { return create(file_, delay_); }

private:
    std::string file_;
    Seconds delay_{0};
};

/// Plays a sound for exactly as long as the step lasts.
class ZoSoundAction {
public:
    static Action create(std::string file, Seconds duration, bool loop);

    void init(std::string file, Seconds duration, bool loop);
    const std::string& getFileName() const { return file_; }
    /// The effect that a step made by this object started last, or 0.
    SoundId getID() const { return *id_; }
    /// Whether the sound loops.
    bool getIDD() const { return loop_; }
    Action clone() const;
    Action reverse() const { return clone(); }

private:
    std::string file_;
    Seconds duration_{0};
    bool loop_ = false;
    std::shared_ptr<SoundId> id_ = std::make_shared<SoundId>(0);
};

/// Sets one number of the node, in no time.
template <auto setter, class Number>
class ZoValueChange {
public:
    static Action create(int value) {
        return callWithNode([value](Node& node) { (node.*setter)(static_cast<Number>(value)); });
    }

    void init(int value) { value_ = value; }
    /// The number that it sets.
    int getFileName() const { return value_; }
    Action clone() const { return create(value_); }

private:
    int value_ = 0;
};

using ZoTagChange = ZoValueChange<&Node::setTag, int>;
using ZoZorderLocal = ZoValueChange<&Node::setZ, int>;
using ZoZorderGlobal = ZoValueChange<&Node::setGlobalZ, float>;

}  // namespace wedding
